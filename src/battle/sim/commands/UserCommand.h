#pragma once

#include "engine/core/Describe.h"

// One decision of a player, and the simulation's only input.
//
// Spawn commands change the shared world, so they run when their turn comes, on both devices. The others are
// "instant": they change only their own player's books (mana, hand, formation), which are not hashed. They run at
// once on the device that adds them, and from their turn only when a match is rebuilt by catching up.
//
// Every command is also judged at its turn, on every device and in a check of the record alike, by the books that
// the turns alone have kept (Player's turn mana, turn hand and turn formation timer): a command whose player is not
// the side that sent it, a spawn that the turn hand does not hold at that level, that costs more mana than the turn
// reckoning has or stands where its side may not place it, is refused everywhere at the same turn.

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Stonefray {

/// What a command throws when the world that both devices share does not allow it. Both devices refuse it alike, so
/// the match goes on without it. Anything else that a command throws is an error: it is logged, and the command is
/// skipped from there on, alike on every device.
class CommandRefused : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class IBinarySerialiser;

class UserCommand {
public:
    /// The values are part of the wire format.
    enum class Type {
        Invalid = -1,
        SpawnUnit,
        SpawnBlock,
        ChargeMana,
        ChargeBlockTime,
        DrawUnitCard,
        DrawBlockCard,
        SelectedCard,
        Taunt
    };
    DESCRIBE_NESTED_ENUM(Type, Invalid, SpawnUnit, SpawnBlock, ChargeMana, ChargeBlockTime, DrawUnitCard, DrawBlockCard,
                         SelectedCard, Taunt);
    static constexpr int TypeBits = 3;
    static constexpr int PlayerIndexBits = 2;

    Type m_Type;
    int m_PlayerIndex;
    /// Not sent. Added by this device's own script (the tutorial, the developer console, a test) where no other
    /// device plays the match: such a command is placed as it stands, for no mana and from no hand. Read from a turn
    /// stream, a command is never scripted.
    bool m_IsScripted = false;

    virtual ~UserCommand() = default;

    static void Serialise(const UserCommand& command, IBinarySerialiser& serialiser);
    /// None, with an error logged, for an unknown type or too few bits.
    static std::shared_ptr<const UserCommand> Deserialise(IBinarySerialiser& serialiser);

    bool IsInstantUserCommand() const { return m_Type >= Type::ChargeMana; }
    /// Whether every field fits its width on the wire, so that the other device would execute the same command.
    bool IsEncodable() const;

    virtual std::string Describe() const;
    /// Throws CommandRefused if the shared world does not allow it.
    virtual void Execute() const {}
    /// Its turn is running, on every device, caught up or not: an instant command keeps the turn books here. Throws
    /// CommandRefused if the turn books do not allow it, and the command is then not executed either.
    virtual void OnTurn() const {}
    /// The command will never get a turn: undoes what adding it did on this device.
    virtual void OnDiscarded() const {}

protected:
    /// Visits a command's fields in wire order: writing, reading and checking are all built on one list.
    class FieldVisitor {
    public:
        virtual ~FieldVisitor() = default;
        /// A field sent as `value - base` in so many bits.
        virtual void Packed(int& value, int bits, int base = 0) = 0;
        virtual void Whole(int& value) = 0;
    };

    UserCommand(Type type, int playerIndex) : m_Type(type), m_PlayerIndex(playerIndex) {}
    virtual void VisitFields(FieldVisitor& visitor) {}

private:
    class Writer;
    class Reader;
    class Checker;

    void VisitData(FieldVisitor& visitor);
};

using UserCommandPtr = std::shared_ptr<const UserCommand>;

/// The command as this device's own script gives it, to be run outside the rules (see `m_IsScripted`).
template <std::derived_from<UserCommand> T>
T Scripted(T command) {
    command.m_IsScripted = true;
    return command;
}

} // namespace Stonefray
