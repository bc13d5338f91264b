#pragma once

#include "battle/sim/commands/UserCommand.h"
#include "engine/core/Event.h"

namespace Stonefray {

class CardDetailsComponent;
class LevelledCard;
class Player;
class TeamComponent;

/// Puts something on a cell. It may come from the other device, so it is checked before it runs; both devices skip
/// a bad one alike.
class UserCommandSpawn : public UserCommand {
public:
    static constexpr int CellBits = 5;
    static constexpr int CardIdBits = 5;
    static constexpr int NoMarker = -1;

    int m_CellX;
    int m_CellZ;
    /// The marker that the input shows on the board until this command has run.
    int m_MarkerId;
    int m_CardLevel;

    void OnDiscarded() const override;

protected:
    UserCommandSpawn(Type type, int playerIndex, int cellX, int cellZ, int cardLevel, int markerId)
        : UserCommand(type, playerIndex), m_CellX(cellX), m_CellZ(cellZ), m_MarkerId(markerId), m_CardLevel(cardLevel) {
    }

    void VisitFields(FieldVisitor& visitor) override;
    /// Throws if the player, the card or its level does not exist.
    LevelledCard CheckedCard(int cardId) const;
    /// The side that plays it; throws if there is none.
    Player& CheckedPlayer() const;
};

class UserCommandSpawnUnit : public UserCommandSpawn {
public:
    static constexpr int CardLevelBits = 4;
    static inline thread_local Event<TeamComponent&, CardDetailsComponent&> OnUnitSpawned;

    int m_UnitCardId;

    explicit UserCommandSpawnUnit(int playerIndex = -1, int cardId = 0, int cardLevel = 1, int cellX = 0, int cellZ = 0,
                                  int markerId = NoMarker)
        : UserCommandSpawn(Type::SpawnUnit, playerIndex, cellX, cellZ, cardLevel, markerId), m_UnitCardId(cardId) {}

    std::string Describe() const override;
    void Execute() const override;

private:
    void VisitFields(FieldVisitor& visitor) override;
};

class UserCommandSpawnBlock : public UserCommandSpawn {
public:
    static constexpr int CardLevelBits = 16;
    static inline thread_local Event<TeamComponent&, CardDetailsComponent&> OnBlockSpawned;

    int m_BlockCardId;

    explicit UserCommandSpawnBlock(int playerIndex = -1, int cardId = 0, int cardLevel = 1, int cellX = 0,
                                   int cellZ = 0, int markerId = NoMarker)
        : UserCommandSpawn(Type::SpawnBlock, playerIndex, cellX, cellZ, cardLevel, markerId), m_BlockCardId(cardId) {}

    std::string Describe() const override;
    void Execute() const override;
    /// The level that the rules give the player's block: plain blocks grow with their owner, the others are the
    /// deck's.
    static int RuledLevel(const Player& player, int blockCardId);

private:
    void VisitFields(FieldVisitor& visitor) override;
};

} // namespace Stonefray
