#pragma once

#include "engine/core/Describe.h"

// One decision of a player, and the simulation's only input.
//
// Spawn commands change the shared world, so they run when their turn comes, on both devices. The others are
// "instant": they change only their own player's books (mana, hand, formation), which are not hashed. They run at
// once on the device that adds them, and from their turn only when a match is rebuilt by catching up. What of them
// the shared world does see, mana as of its turn, each runs from its turn on every device at any speed.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Stonefray {

/// What a command throws when the world that both devices share does not allow it. Both devices refuse it alike, so
/// the match goes on without it; anything else that a command throws is a fault of the simulation.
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
    /// Its turn is running, on every device, caught up or not.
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

} // namespace Stonefray
