/*
 * Brings further objects into the battle. A SkellySpawner times the releases and picks a marker
 * for each, then has its MinionSpawner turn that marker's position into a unit with a cell, an
 * owner and a card. A GridSpawner works alone and fills its rectangle in one go. Random waits and
 * choices are drawn from the simulation, so the order of the draws is part of the outcome.
 */
#include "battle/units/spells/Summoners.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/Effects.h"
#include "battle/units/Unit.h"
#include "battle/units/effects/AutoDestroy.h"
#include "data/GlobalConfig.h"
#include "data/cards/Deck.h"
#include "engine/core/Lint.h"

namespace Stonefray {
namespace {

constexpr int MillisPerSecond = 1000;

/// None, drawing nothing, from an empty list.
template <class T>
const T* PickOne(const std::vector<T>& choices, Simulation& sim) {
    if (choices.empty())
        return nullptr;
    return &choices[sim.RandomRange(0, static_cast<int>(choices.size()))];
}

} // namespace

// The id reads 0 until GetCardTemplate has looked it up.
std::string MinionSpawner::SimName() const {
    return fmt::format("{}|MinionSpawner-{}", Owner().Name(), m_minionId);
}

void MinionSpawner::SpawnMinion(Simulation& sim, const FixVector3& position, Quaternion rotation) {
    const BoardCell* cell = GameBoard::Instance()->GetCellForPosition(position);
    // The template is looked up here if SimStart has not done so yet, which also sets the
    // m_minionId used for the card below.
    if (!cell || !GetCardTemplate())
        return;
    if (!m_minionTemplate->GetComponent<TeamComponent>())
        return Log::Error("Minion must have a team component");
    const Deck::Card card(GlobalConfig::Instance()->GetAnyCardDetails(m_minionId), CardDetails->Level());
    GameObject* spawned = sim.Spawn(m_minionTemplate, position, rotation);
    const Ref<Unit> minion = spawned ? spawned->GetComponent<Unit>() : nullptr;
    if (minion)
        minion->Init(cell->m_CellX, cell->m_CellZ, Team->OwnerPlayerIndex(), card);
}

const GameObject* MinionSpawner::GetCardTemplate() {
    if (m_minionTemplate)
        return m_minionTemplate;
    m_minionId = CardDetails->Stat("minion_id").ToInt();
    m_minionTemplate = GlobalConfig::Instance()->CardSceneObject(m_minionId);
    // A failed lookup is not kept, so each later call tries and logs again.
    if (!m_minionTemplate)
        Log::Error("No card with id {}", m_minionId);
    return m_minionTemplate;
}

void SkellySpawner::SimStart(const SimulationTick& tick) {
    m_minionCount = CardDetails->Stat("minion_count", 1).ToInt();
    // Returns before the division by the count below. The first update then finds 0 of 0 released
    // and ends the spawner.
    if (m_minionCount <= 0)
        return;
    m_minSpawnTimeMillis = (CardDetails->Stat("min_spawn_time", 1) * MillisPerSecond).ToInt();
    // The longest wait is an even share of the duration: 6 seconds for 4 minions gives 1500, so
    // that four waits fit into it.
    m_maxSpawnTimeMillis = (CardDetails->Stat("duration", 1) / m_minionCount * MillisPerSecond).ToInt();
    m_spawnTimer = GetNextSpawnTime(*tick.m_Simulation);
    Owner().SetRotation(Effects::FacingOf(Team->OwnerPlayerIndex()));
}

void SkellySpawner::SimUpdate(const SimulationTick& tick) {
    if (m_currentSpawnCount < m_minionCount && (m_spawnTimer -= tick.m_FixedDeltaTime) <= 0) {
        SpawnSkelly(*tick.m_Simulation);
        m_spawnTimer = GetNextSpawnTime(*tick.m_Simulation);
    }
    if (m_currentSpawnCount >= m_minionCount) {
        // Before LeaveBattle, while the markers are still there to be moved out from under the
        // spawner.
        DestroySpawns(tick);
        LeaveBattle();
    }
}

void SkellySpawner::Validate(Lint& lint) const {
    CardBehaviour::Validate(lint);
    const auto isEmpty = [](const SpawnList& list) { return list.SpawnLocations.empty(); };
    if (!Spawner || SpawnLists.empty() || std::ranges::any_of(SpawnLists, isEmpty))
        lint.Error(*this, "this needs a Spawner, and markers in each of its lists");
}

Fixed64 SkellySpawner::GetNextSpawnTime(Simulation& sim) const {
    // Drawn in whole milliseconds and turned back into seconds: 1250 becomes 1.25.
    return Fixed64(sim.RandomRange(m_minSpawnTimeMillis, m_maxSpawnTimeMillis)) / MillisPerSecond;
}

void SkellySpawner::SpawnSkelly(Simulation& sim) {
    // Counted even if no minion appears, so that the spawner still comes to its end.
    ++m_currentSpawnCount;
    // A list is drawn first, then a marker in it. With lists of 1 and 3 markers, the lone one gets
    // about half the minions.
    const SpawnList* list = PickOne(SpawnLists, sim);
    const Ref<AutoDestroy>* place = list ? PickOne(list->SpawnLocations, sim) : nullptr;
    if (place && *place && Spawner)
        Spawner->SpawnMinion(sim, FixVector3::FromVector3((*place)->Owner().Position()));
}

void SkellySpawner::DestroySpawns(const SimulationTick& tick) const {
    for (const SpawnList& list : SpawnLists) {
        for (const Ref<AutoDestroy>& place : list.SpawnLocations) {
            if (!place)
                continue;
            // It shrinks away after the spawner has gone.
            place->Owner().SetParent(tick.m_GameManager->m_DynamicObjectsRoot);
            place->DestroyNow(tick);
        }
    }
}

void GridSpawner::SimStart(const SimulationTick& tick) {
    if (!Enabled())
        return;
    const GameBoard& board = *GameBoard::Instance();
    const auto [centreX, centreZ] = board.GetCellCoordForPosition(Position());
    // Division drops the fraction towards zero, so 3 runs from -1 to 1, and 4 from -2 to 2. Cells
    // off the board are skipped.
    for (int x = -m_WidthInCells / 2; x <= m_WidthInCells / 2; ++x)
        for (int z = -m_DepthInCells / 2; z <= m_DepthInCells / 2; ++z)
            if (const BoardCell* cell = board.GetCell(centreX + x, centreZ + z))
                if (GameObject* tile = tick.m_Simulation->Spawn(m_Template, cell->Position()))
                    tile->SetParent(&Owner());
    // With the check at the top, this keeps a second SimStart from laying the grid again.
    SetEnabled(false);
}

} // namespace Stonefray
