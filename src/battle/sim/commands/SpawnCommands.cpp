#include "battle/sim/commands/SpawnCommands.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/units/combat/TeamComponent.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "foundation/Translation.h"

namespace Stonefray {

void UserCommandSpawn::OnDiscarded() const {
    constexpr float MarkerLingerSeconds = 1;
    GameManager::Instance()->RemoveDeployMarker(m_PlayerIndex, m_MarkerId, MarkerLingerSeconds);
}

void UserCommandSpawn::VisitFields(FieldVisitor& visitor) {
    visitor.Packed(m_CellX, CellBits);
    visitor.Packed(m_CellZ, CellBits);
    visitor.Whole(m_MarkerId);
}

namespace {

/// The sides of the board on which a card may be placed, as the input clamps its drop: a card for one side only is
/// refused on the other, and one for either or neither side goes anywhere but no man's land, which takes only cards
/// for both.
bool AllowsUnitInCell(const BoardCell& cell, int playerIndex, const UnitPlacementOptions& options) {
    if (cell.HasAttribute(BoardCell::Attributes::DisablePlacingUnits))
        return false;
    if (cell.m_OwnerPlayerIndex == -1 || cell.m_Type == BoardCell::Type::NoMansLand)
        return options.m_CanPlaceOnOwnSide && options.m_CanPlaceOnEnemySide;
    const bool ownSide = cell.m_OwnerPlayerIndex == playerIndex;
    return ownSide ? options.m_CanPlaceOnOwnSide || !options.m_CanPlaceOnEnemySide
                   : options.m_CanPlaceOnEnemySide || !options.m_CanPlaceOnOwnSide;
}

} // namespace

Player& UserCommandSpawn::CheckedPlayer() const {
    const Ref<Player> player = Player::GetPlayerForPlayerIndex(m_PlayerIndex);
    if (!player)
        throw CommandRefused(fmt::format("There is no player {}", m_PlayerIndex));
    return *player;
}

Deck::Card UserCommandSpawn::CheckedCard(int cardId) const {
    // Hidden cards too: who may see a card differs between the devices.
    CardDetails* details = GlobalConfig::Instance()->GetAnyCardDetails(cardId);
    if (!details || m_CardLevel < 1 || m_PlayerIndex < 0 || m_PlayerIndex >= Simulation::MaxPeers)
        throw CommandRefused(fmt::format("Player {} cannot play that card at level {}", m_PlayerIndex, m_CardLevel));
    return {details, m_CardLevel};
}

std::string UserCommandSpawnUnit::Describe() const {
    return fmt::format("SpawnUnit - CardId: {}", m_UnitCardId);
}

void UserCommandSpawnUnit::Execute() const {
    // The marker goes first, so that a refused command leaves none standing on the board.
    GameManager::Instance()->RemoveDeployMarker(m_PlayerIndex, m_MarkerId, 0);
    const Deck::Card card = CheckedCard(m_UnitCardId);
    const BoardCell* cell = GameBoard::Instance()->GetCell(m_CellX, m_CellZ);
    if (!cell)
        throw CommandRefused(fmt::format("No unit can be placed at {},{}", m_CellX, m_CellZ));
    Player& player = CheckedPlayer();
    int slot = -1;
    const int cost = card.Details()->ManaCost();
    if (!m_IsScripted) {
        slot = player.FindTurnCard(m_UnitCardId, m_CardLevel);
        if (slot < 0)
            throw CommandRefused(
                fmt::format("Player {} holds no card {} at level {}", m_PlayerIndex, m_UnitCardId, m_CardLevel));
        if (player.TurnMana() < cost)
            throw CommandRefused(fmt::format("Player {} has {} mana for a card that costs {}", m_PlayerIndex,
                                             player.TurnMana().ToFloat(), cost));
        if (!AllowsUnitInCell(*cell, m_PlayerIndex, card.Details()->PlacementOptions()))
            throw CommandRefused(
                fmt::format("Player {} cannot place that card at {},{}", m_PlayerIndex, m_CellX, m_CellZ));
    }
    // Checked on the template, before anything is queued: a half-made unit would join the world all the same.
    const GameObject* original = GlobalConfig::Instance()->CardSceneObject(m_UnitCardId);
    if (!original || !original->GetComponentInChildren<CardDetailsComponent>() ||
        !original->GetComponentInChildren<TeamComponent>())
        throw CommandRefused("The card has no template with a card and a team");
    GameObject* spawned = GameManager::Sim()->Spawn(original, cell->Position());
    if (!spawned)
        throw CommandRefused("The card has no template");
    // The spawn pays for itself: a charge of mana that travels beside it keeps only the immediate books. A card that
    // the match's script dealt is played from no hand, but it is paid for all the same, or its charge would stay on
    // its way and hold the shown mana down for the rest of the match.
    if (!m_IsScripted) {
        player.ChargeTurnMana(cost);
        player.SpendTurnSlot(slot);
    } else if (player.HandIsScripted) {
        player.ChargeTurnMana(cost);
    }

    spawned->SetName("Unit (" + GetTranslationIfAvailable(card.CardDisplayNameTerm()) + ")");
    if (Unit* unit = spawned->GetComponent<Unit>())
        unit->Init(m_CellX, m_CellZ, m_PlayerIndex, card);
    const Ref<CardDetailsComponent> cardComponent = spawned->GetComponentInChildren<CardDetailsComponent>();
    const Ref<TeamComponent> team = spawned->GetComponentInChildren<TeamComponent>();
    cardComponent->m_Card = card;
    team->SetOwnerPlayerIndex(m_PlayerIndex);
    OnUnitSpawned(*team, *cardComponent);
}

void UserCommandSpawnUnit::VisitFields(FieldVisitor& visitor) {
    UserCommandSpawn::VisitFields(visitor);
    visitor.Packed(m_UnitCardId, CardIdBits, Identifiers::UnitCardLevelId_Begin);
    visitor.Packed(m_CardLevel, CardLevelBits);
}

std::string UserCommandSpawnBlock::Describe() const {
    return fmt::format("SpawnBlock - BlockCardId: {}", m_BlockCardId);
}

int UserCommandSpawnBlock::RuledLevel(const Player& player, int blockCardId) {
    if (blockCardId == Constants::NormalBlockId)
        return BlockControl::PlainBlockLevel(player.PlayerIndex());
    const Deck::Card* owned = player.CurrentDeck ? player.CurrentDeck->GetCardWithId(blockCardId) : nullptr;
    return owned ? owned->Level() : 1;
}

void UserCommandSpawnBlock::Execute() const {
    // As for a unit, the marker goes before anything can refuse the block.
    GameManager::Instance()->RemoveDeployMarker(m_PlayerIndex, m_MarkerId, 0);
    const Deck::Card card = CheckedCard(m_BlockCardId);
    GameBoard& board = *GameBoard::Instance();
    const int type = BlockControl::GetBlockTypeFromCardId(m_BlockCardId);
    if (!m_IsScripted) {
        Player& player = CheckedPlayer();
        if (!player.MayPlaceBlock(m_BlockCardId))
            throw CommandRefused(fmt::format("No formation of player {} holds block {}", m_PlayerIndex, m_BlockCardId));
        if (m_CardLevel != RuledLevel(player, m_BlockCardId))
            throw CommandRefused(
                fmt::format("Player {} has no block {} at level {}", m_PlayerIndex, m_BlockCardId, m_CardLevel));
        if (!board.CanPlaceBlockInCell(board.GetCell(m_CellX, m_CellZ), m_PlayerIndex))
            throw CommandRefused(
                fmt::format("Player {} cannot place a block at {},{}", m_PlayerIndex, m_CellX, m_CellZ));
        player.CheckTurnBlock(GameManager::Sim()->LocalSimulationFrame());
    }
    const GameObject* block = board.SpawnBlock(card, type, m_CellX, m_CellZ, m_PlayerIndex);
    // Without a new block no line can have been completed.
    if (!block)
        throw CommandRefused(fmt::format("No such block can be placed at {},{}", m_CellX, m_CellZ));
    if (!m_IsScripted)
        CheckedPlayer().TakeTurnBlock(GameManager::Sim()->LocalSimulationFrame());
    board.CheckFullLines(m_PlayerIndex);
    OnBlockSpawned(*block->GetComponentInChildren<TeamComponent>(),
                   *block->GetComponentInChildren<CardDetailsComponent>());
}

void UserCommandSpawnBlock::VisitFields(FieldVisitor& visitor) {
    UserCommandSpawn::VisitFields(visitor);
    visitor.Packed(m_BlockCardId, CardIdBits, Identifiers::BlockCardLevelId_Begin);
    visitor.Packed(m_CardLevel, CardLevelBits);
}

} // namespace Stonefray
