/*
 * Turns commands into bits and back, and tells whether a command fits its wire format. Serialise,
 * Deserialise and IsEncodable each send a visitor of their own through VisitData, so writing,
 * reading and checking walk one field list in one order. The type goes ahead of that list, because
 * the reader must build the right class before it can know which fields follow.
 */
#include "battle/sim/commands/UserCommand.h"

#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "engine/core/Log.h"
#include "foundation/serialisers/IBinarySerialiser.h"

namespace Stonefray {
namespace {

// The default arguments are only placeholders that the Reader overwrites. Taunt has no class here,
// so its value 7, though it fits the three type bits, gives null like an unknown type.
std::shared_ptr<UserCommand> MakeCommand(UserCommand::Type type) {
    using enum UserCommand::Type;
    switch (type) {
    case SpawnUnit: return std::make_shared<UserCommandSpawnUnit>();
    case SpawnBlock: return std::make_shared<UserCommandSpawnBlock>();
    case ChargeMana: return std::make_shared<UserCommandChargeMana>();
    case ChargeBlockTime: return std::make_shared<UserCommandChargeBlockTime>();
    case DrawUnitCard: return std::make_shared<UserCommandDrawUnitCard>();
    case DrawBlockCard: return std::make_shared<UserCommandDrawBlockCard>();
    case SelectedCard: return std::make_shared<UserCommandSelectCard>();
    default: return nullptr;
    }
}

} // namespace

class UserCommand::Writer : public FieldVisitor {
public:
    explicit Writer(IBinarySerialiser& serialiser) : m_Out(serialiser) {}

    void Packed(int& value, int bits, int base) override {
        m_Out.Serialise(static_cast<std::uint32_t>(value) - base, bits);
    }
    void Whole(int& value) override { m_Out.Serialise(value); }

private:
    IBinarySerialiser& m_Out;
};

class UserCommand::Reader : public FieldVisitor {
public:
    bool succeeded = true;

    explicit Reader(IBinarySerialiser& serialiser) : m_In(serialiser) {}

    void Packed(int& value, int bits, int base) override {
        std::uint32_t packed = 0;
        // After one failed read the later fields are not read at all, and Deserialise drops the
        // half-filled command.
        succeeded = succeeded && m_In.Deserialise(packed, bits);
        value = static_cast<int>(packed + base);
    }
    void Whole(int& value) override { succeeded = succeeded && m_In.Deserialise(value); }

private:
    IBinarySerialiser& m_In;
};

class UserCommand::Checker : public FieldVisitor {
public:
    bool fits = true;

    // The range is half open: with 4 bits and base 0, 15 fits and 16 does not. A player index of
    // -1, the constructors' default, fails as well.
    void Packed(int& value, int bits, int base) override { fits = fits && value >= base && value < base + (1 << bits); }
    void Whole(int& value) override {}
};

void UserCommand::Serialise(const UserCommand& command, IBinarySerialiser& serialiser) {
    serialiser.Serialise(static_cast<std::uint32_t>(command.m_Type), TypeBits);
    Writer writer(serialiser);
    // Visitors take a mutable int for the Reader's sake; the Writer only reads through it, so the
    // command stays unchanged.
    const_cast<UserCommand&>(command).VisitData(writer);
}

UserCommandPtr UserCommand::Deserialise(IBinarySerialiser& serialiser) {
    std::uint32_t type = 0;
    if (!serialiser.Deserialise(type, TypeBits)) {
        Log::Error("Failed to deserialise type for userCommand");
        return nullptr;
    }
    const std::shared_ptr<UserCommand> command = MakeCommand(static_cast<Type>(type));
    if (!command) {
        Log::Error("Unknown UserCommand type: {}", type);
        return nullptr;
    }
    Reader reader(serialiser);
    command->VisitData(reader);
    if (!reader.succeeded) {
        Log::Error("Failed to deserialise userCommand of type {}", type);
        return nullptr;
    }
    return command;
}

bool UserCommand::IsEncodable() const {
    Checker checker;
    const_cast<UserCommand&>(*this).VisitData(checker);
    return checker.fits;
}

std::string UserCommand::Describe() const {
    // Must keep the order of the enum, shifted by one because Invalid is -1: SpawnBlock, value 1,
    // stands at index 2.
    constexpr std::string_view Names[] = {"Invalid",       "SpawnUnit",       "SpawnBlock",
                                          "ChargeMana",    "ChargeBlockTime", "DrawUnitCard",
                                          "DrawBlockCard", "SelectedCard",    "Taunt"};
    return fmt::format("Type: {}", Names[static_cast<int>(m_Type) + 1]);
}

void UserCommand::VisitData(FieldVisitor& visitor) {
    visitor.Packed(m_PlayerIndex, PlayerIndexBits);
    VisitFields(visitor);
}

} // namespace Stonefray
