#include "battle/sim/commands/SpawnCommands.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/BlockControl.h"
#include "battle/units/combat/TeamComponent.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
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
    GameManager::Instance()->RemoveDeployMarker(m_PlayerIndex, m_MarkerId, 0);
    const Deck::Card card = CheckedCard(m_UnitCardId);
    const BoardCell* cell = GameBoard::Instance()->GetCell(m_CellX, m_CellZ);
    if (!cell)
        throw CommandRefused(fmt::format("No unit can be placed at {},{}", m_CellX, m_CellZ));
    // Checked on the template, before anything is queued: a half-made unit would join the world all the same.
    const GameObject* original = GlobalConfig::Instance()->CardSceneObject(m_UnitCardId);
    if (!original || !original->GetComponentInChildren<CardDetailsComponent>() ||
        !original->GetComponentInChildren<TeamComponent>())
        throw CommandRefused("The card has no template with a card and a team");
    GameObject* spawned = GameManager::Sim()->Spawn(original, cell->Position());
    if (!spawned)
        throw CommandRefused("The card has no template");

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

void UserCommandSpawnBlock::Execute() const {
    GameManager::Instance()->RemoveDeployMarker(m_PlayerIndex, m_MarkerId, 0);
    const Deck::Card card = CheckedCard(m_BlockCardId);
    GameBoard& board = *GameBoard::Instance();
    const int type = BlockControl::GetBlockTypeFromCardId(m_BlockCardId);
    const GameObject* block = board.SpawnBlock(card, type, m_CellX, m_CellZ, m_PlayerIndex);
    if (!block)
        throw CommandRefused(fmt::format("No such block can be placed at {},{}", m_CellX, m_CellZ));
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
