/*
 * Scores the lanes for threat and for attack, ranks them, and searches the board for targets and
 * free lanes. RefreshBoardView has to run before the rankings or unit counts are used, because it
 * fills the unit list that they rest on. That list and both rankings then stay as they are until
 * the next refresh, whereas questions about blocks and cells read the board at the time of the
 * call. Distances and scores are seen from the side given by the player index, except where a walk
 * is tied to player 0's half.
 */
#include "battle/ai/BoardView.h"

#include "battle/sim/GameManager.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "data/cards/CardDetails.h"
#include "foundation/random/fgRandom.h"

#include <algorithm>

namespace Stonefray {
namespace {

using LaneWeight = BoardView::LaneWeight;

/// This many enemies make a lane as threatening as it gets.
constexpr float FullThreatCount = 3;
/// A defender counts for the share of the enemy that it kills in this many seconds.
constexpr int DefenceSeconds = 3;

// Sorts by falling weight, shuffles the whole table if the best lane is at most a tenth above the
// average, and scales the weights so that the greatest is 1. One lane at 1 among nine at 0 has an
// average of 0.1 and keeps its lead; ten equal lanes are shuffled.
void Rank(BoardView::LaneTable& table, fgRandom& random) {
    std::ranges::stable_sort(table, std::greater(), &LaneWeight::m_Weight);
    const float highest = table.front().m_Weight;
    float sum = 0;
    for (const LaneWeight& entry : table)
        sum += entry.m_Weight;

    const float average = sum / static_cast<float>(table.size());
    if (highest <= average + average * 0.1f)
        for (int count = static_cast<int>(table.size()); count > 1; --count)
            std::swap(table[random.NextInt(count)], table[count - 1]);

    // If all weights are 0 they stay so, since there is nothing to divide by.
    if (std::abs(highest) >= 0.0001f)
        for (LaneWeight& entry : table)
            entry.m_Weight /= highest;
}

bool IsLivingOn(const Unit& unit, int lane) {
    return unit.m_CurrentLane == lane && unit.Health->IsAlive();
}

float DefenceOf(const Block* block) {
    return block ? block->m_AIDefenceFactor : 0;
}

// Caps a 64-bit score at the largest int, so a score can grow through many steps without wrapping
// round to a negative number.
int Saturated(std::int64_t score) {
    return static_cast<int>(std::min<std::int64_t>(score, std::numeric_limits<int>::max()));
}

} // namespace

// Skipping as many steps as the walk is long, or more, gives an empty list.
std::vector<int> BoardView::RowWalk::Rows(int skipped) const {
    std::vector<int> rows;
    for (int steps = skipped; steps < std::abs(end - start); ++steps)
        rows.push_back(start + steps * Step());
    return rows;
}

void BoardView::RefreshBoardView(Fixed64 deckAverageAttack, fgRandom& random) {
    m_AllUnits.clear();
    m_NumLiveUnits = 0;
    for (const Ref<UnitBehaviour>& behaviour : GameManager::Sim()->Units()) {
        m_AllUnits.push_back(behaviour->Unit);
        // Counts this side's units alone, although the list above takes in both sides.
        m_NumLiveUnits += IsOwn(*behaviour->Unit);
    }

    // During this loop the index is the lane. Rank then reorders the tables, so afterwards a lane
    // has to be read from `m_Lane`. The bound keeps a board with more than ten lanes from running
    // past the tables.
    for (int lane = 0; lane < std::min(Board().NumLanes(), static_cast<int>(m_LaneThreat.size())); ++lane) {
        m_LaneThreat[lane] = GetThreatOnLane(lane);
        m_LaneAttackPriority[lane] = {lane, GetAttackLanePriority(lane, deckAverageAttack)};
    }
    Rank(m_LaneThreat, random);
    Rank(m_LaneAttackPriority, random);
}

// Multiplies how many enemies there are, how near the first one is, and how little stands in its
// way. The nearest enemy may be one that cannot hurt a wall, while the count leaves such units
// out; a lane with only those weighs 0 but still names its nearest unit.
LaneWeight BoardView::GetThreatOnLane(int lane) const {
    Unit* nearest = GetNearestUnit(lane, GetEnemyPlayerIndex());
    if (!nearest)
        return {lane, 0};

    float unitDefence = 0;
    float blockDefence = 0;
    // One buffer for every cell: the AI looks at the board in every frame that it thinks.
    GameBoard::CellOccupancy cell;
    for (const int row : RowsInFrontOf(*nearest)) {
        Board().GetCellOccupancy(lane, row, cell);
        blockDefence += DefenceOf(cell.m_Block);
        for (const Unit* unit : cell.m_Units)
            if (IsOwn(*unit))
                unitDefence += (unit->DamagePerSecond() * DefenceSeconds / nearest->Health->HitPoints).ToFloat();
    }

    const float count = Clamp01(static_cast<float>(NumEnemiesOnLane(lane)) / FullThreatCount);
    const float boardLength = std::abs(RowZ(EnemyWallRow()) - RowZ(HomeRow()));
    // An enemy that has come a third of the way counts in full.
    const float proximity = Clamp01((1 - Clamp01(DistanceToWall(*nearest) / boardLength)) * 3);
    // Two enemies, the nearest still 80% of the board away, against a unit defence of 0.5 and no
    // blocks: 0.5 * (2/3 * 0.6) = 0.2 before ranking.
    return {lane, (1 - Clamp01(unitDefence)) * (count * proximity * (1 - Clamp01(blockDefence))), nearest};
}

// Gives 1 for an undefended lane and 0 for one that is fully held. Against an average attack of
// 100, an enemy with 40 hit points adds 0.4; with a block factor of 0.5 the lane is worth 0.6 *
// 0.5 = 0.3.
float BoardView::GetAttackLanePriority(int lane, Fixed64 deckAverageAttack) const {
    float unitDefence = 0;
    float blockDefence = 0;
    GameBoard::CellOccupancy cell;
    for (const int row : GetEnemyRows().Rows()) {
        Board().GetCellOccupancy(lane, row, cell);
        blockDefence += DefenceOf(cell.m_Block);
        for (const Unit* unit : cell.m_Units)
            if (!IsOwn(*unit)) // A deck that cannot attack gets past nobody.
                unitDefence += deckAverageAttack > 0 ? (unit->Health->HitPoints / deckAverageAttack).ToFloat() : 1;
    }
    return (1 - Clamp01(unitDefence)) * (1 - Clamp01(blockDefence));
}

// Searches for the lane because the table is in order of weight. A lane that is not in the table
// counts as not threatened.
bool BoardView::IsLaneThreatened(int lane) const {
    const auto entry = std::ranges::find(m_LaneThreat, lane, &LaneWeight::m_Lane);
    return entry != m_LaneThreat.end() && entry->m_Weight > 0;
}

// Both walks start at the player's own wall. With 8 rows per player, 2 between them and 18 in
// total, player 0 walks rows 0 to 6 and player 1 rows 17 down to 10.
BoardView::RowWalk BoardView::RowsOf(int playerIndex) const {
    if (playerIndex == 0)
        return {0, Board().RowsPerPlayer() - 1};
    return {Board().TotalRows() - 1, Board().RowsPerPlayer() + Board().NoMansDepth() - 1};
}

// Leaves out the unit's own row. Row 0 ends the walk without being listed, while the last row at
// the other end is listed.
std::vector<int> BoardView::RowsInFrontOf(const Unit& unit) const {
    std::vector<int> rows;
    const int direction = unit.GetDirection();
    for (int row = unit.m_CurrentRow + direction; row > 0 && row < Board().TotalRows(); row += direction)
        rows.push_back(row);
    return rows;
}

// Lane 0 stands for all lanes, which relies on the cells of a row sharing one depth.
float BoardView::RowZ(int row) const {
    return Board().GetCell(0, row)->Position().z.ToFloat();
}

bool BoardView::IsOwn(const Unit& unit) const {
    return unit.Team->OwnerPlayerIndex() == m_PlayerIndex;
}

// Measures to our wall for either side, so for our own units it finds the hindmost. On a tie the
// earlier unit in the list wins.
Unit* BoardView::GetNearestUnit(int lane, int ownerPlayerIndex) const {
    Unit* nearest = nullptr;
    for (Unit* unit : m_AllUnits)
        if (IsLivingOn(*unit, lane) && unit->Team->OwnerPlayerIndex() == ownerPlayerIndex &&
            (!nearest || DistanceToWall(*unit) < DistanceToWall(*nearest)))
            nearest = unit;
    return nearest;
}

// Includes units that cannot hurt a wall, so it can exceed the other overload's counts for both
// sides together.
int BoardView::NumUnitsOnLane(int lane) const {
    return static_cast<int>(
        std::ranges::count_if(m_AllUnits, [&](const Unit* unit) { return IsLivingOn(*unit, lane); }));
}

int BoardView::NumUnitsOnLane(int lane, int ownerPlayerIndex) const {
    return static_cast<int>(std::ranges::count_if(m_AllUnits, [&](const Unit* unit) {
        return IsLivingOn(*unit, lane) && unit->Team->OwnerPlayerIndex() == ownerPlayerIndex && unit->m_WallDamage != 0;
    }));
}

int BoardView::NumEnemyBlocksOnLane(int lane) const {
    int count = 0;
    for (int row = 0; row < Board().TotalRows(); ++row)
        if (const Block* block = Board().GetCell(lane, row)->m_Block)
            count += block->Team->OwnerPlayerIndex() != m_PlayerIndex;
    return count;
}

// In world units, whereas DistanceToEnemyWall counts rows; the two cannot be compared.
float BoardView::DistanceToWall(const Unit& unit) const {
    return std::abs(RowZ(HomeRow()) - unit.FixedTransform->m_Position.z.ToFloat());
}

int BoardView::DistanceToEnemyWall(const Unit& unit) const {
    return std::abs(EnemyWallRow() - unit.m_CurrentRow);
}

int BoardView::AvoidClippingEdgesOfBoard(int proposedLane) const {
    // On ten lanes, 0 becomes 1, 9 becomes 8 and the rest stay.
    return proposedLane == 0 ? 1 : std::min(proposedLane, Board().NumLanes() - 2);
}

int BoardView::RandomCellBehind(const Unit& unit, fgRandom& random) const {
    // The home row is the higher number for player 1 and the lower for player 0, so the bounds are
    // sorted first.
    return random.NextInt(std::min(HomeRow(), unit.m_CurrentRow), std::max(HomeRow(), unit.m_CurrentRow));
}

// If no lane is empty, the result holds the last lane's counts, so callers must check them before
// treating the lane as free.
BoardView::LaneOccupancy BoardView::GetLeastLaneOccupancy() const {
    LaneOccupancy found;
    for (int lane = 0; lane < Board().NumLanes(); ++lane) {
        found = {lane, NumUnitsOnLane(lane), NumEnemyBlocksOnLane(lane)};
        if (found.units == 0 && found.blocks == 0)
            break;
    }
    return found;
}

BoardView::LaneScore BoardView::GetMostPerforatedEnemyLane() const {
    LaneScore best;
    // A tie goes to the later lane, and a score of 0 is enough. The lane stays -1 only on a board
    // without lanes.
    for (int lane = 0; lane < Board().NumLanes(); ++lane)
        if (const int score = PerforationOf(lane); score >= best.score)
            best = {lane, score};
    return best;
}

/// Counts each run of blocks and each gap behind one, from the front row until a unit is met.
int BoardView::PerforationOf(int lane) const {
    int score = 0;
    bool inRun = false;
    GameBoard::CellOccupancy cell;
    for (int row = Board().RowsPerPlayer() - 1; row >= 0; --row) {
        Board().GetCellOccupancy(lane, row, cell);
        const bool hasBlock = static_cast<bool>(cell.m_Block);
        // The cell right behind a run is not tested for being occupied, so that gap counts even
        // with a unit standing in it.
        const bool endsRun = inRun && !hasBlock;
        if (!endsRun && cell.IsOccupied())
            break;
        // Adds 1 at each change between block and gap. Block, block, gap, block, gap gives 1 + 0 +
        // 1 + 1 + 1 = 4.
        score += std::exchange(inRun, hasBlock) != hasBlock;
    }
    return score;
}

// Tries centres two radii apart, not every cell: with radius 1, lanes 0, 2, 4 and so on. The
// radius must be at least 1, or the steps would never advance. The first of equal squares wins,
// and a result with `targetCount` 0 means that nothing was found; otherwise it is the compound
// score, not a number of targets.
BoardView::CellTargetInfo BoardView::BestSquare(int radius, bool unitsOnly) const {
    CellTargetInfo best;
    for (int x = 0; x < Board().NumLanes(); x += 2 * radius)
        for (int z = 0; z < Board().TotalRows(); z += 2 * radius) {
            const GameBoard::Cells area = Board().GetCellsInArea(x, z, radius);
            int score = 0;
            // Each cell counts once for every cell of the square, so costs compound: one dear unit outweighs a crowd.
            for (const BoardCell* cell : area)
                for (size_t pass = 0; pass < area.size(); ++pass)
                    score = AddTargets(score, *cell, unitsOnly);
            if (score > best.targetCount)
                best = {x, z, score};
        }
    return best;
}

// Carries the running score through the cell's enemies and returns it. A distant unit that costs 5
// turns 0 into (0 + 1) * 5 = 5, and the next pass makes that (5 + 1) * 5 = 30. Other enemy objects
// add 1 each unless only units are wanted.
int BoardView::AddTargets(int score, const BoardCell& cell, bool unitsOnly) const {
    for (const IFixedCollider* object : cell.m_Objects) {
        const auto* team = object ? object->GetComponent<TeamComponent>() : nullptr;
        if (!team || team->OwnerPlayerIndex() == m_PlayerIndex)
            continue;
        if (const auto* unit = object->GetComponent<Unit>()) {
            // At least 1, since a cost of 0 would wipe out the score gathered so far.
            const int cost = std::max(unit->CardDetails->m_Card->Details()->ManaCost(), 1);
            score = Saturated((std::int64_t{score} + 1) * cost + GaugeValueOfProximity(*unit));
        } else if (!unitsOnly) {
            score = Saturated(std::int64_t{score} + 1);
        }
    }
    return score;
}

int BoardView::GaugeValueOfProximity(const Unit& unit) const {
    // Closer than this counts the same, so that a unit right on the wall gives a number.
    constexpr float Closest = 0.01f;
    const float distance = DistanceToWall(unit);
    // Truncates before multiplying, so the value moves in steps of 100: a distance of 0.4 gives
    // 2.5, cut to 2, hence 200. Any distance above 1 gives 0.
    return distance < static_cast<float>(FrontLineRow()) ? TruncateToInt(1 / std::max(distance, Closest)) * 100 : 0;
}

} // namespace Stonefray
