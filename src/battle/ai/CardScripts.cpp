/*
 * Decides for single cards where the computer opponent would play them, in defence or in attack.
 * Each script asks the BoardView for lanes, units or squares and answers with a lane, a row and a
 * value, or with an empty move if it sees no use for the card. The scripts keep no state of their
 * own: the board comes from the view and chance from the generator passed in. They rely on a view
 * that has been refreshed, since they read its unit list and threat ranking.
 */
#include "battle/ai/CardScripts.h"

#include "battle/ai/BoardView.h"
#include "battle/units/Unit.h"
#include "battle/units/blocks/Block.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "foundation/random/fgRandom.h"

namespace Stonefray {
namespace {

using Move = BaseAICardScript::Move;
using LaneScore = BoardView::LaneScore;

// Converts before multiplying, because target scores can reach the largest int and their square
// would overflow it.
float Squared(int score) {
    return static_cast<float>(score) * static_cast<float>(score);
}

/// The lowest of the lanes with the highest score; lane 0 if none scores.
LaneScore BestLane(const BoardView& view, auto scoreOf) {
    // Starts from lane 0's own score rather than 0, so that negative scores compare properly;
    // AI_FromTheGrave depends on this.
    LaneScore best{0, scoreOf(0)};
    for (int lane = 1; lane < view.Board().NumLanes(); ++lane)
        if (const int score = scoreOf(lane); score > best.score)
            best = {lane, score};
    return best;
}

LaneScore LaneWithMostFriends(const BoardView& view) {
    return BestLane(view, [&](int lane) { return view.NumUnitsOnLane(lane, view.PlayerIndex()); });
}

/// Joins in behind the hindmost friend in a lane. Two friends are as good a reason as any more.
Move BehindFriends(const BoardView& view, int lane, int friends, fgRandom& random) {
    // The unit nearest to our own wall is the hindmost friend.
    const Unit* last = friends > 0 ? view.GetNearestUnit(lane, view.PlayerIndex()) : nullptr;
    if (!last)
        return {};
    // One friend gives a value of 0.5, two or more give 1.
    return AIMove{lane, view.RandomCellBehind(*last, random), Clamp01(static_cast<float>(friends) * 0.5f)};
}

// Counts units of both sides plus weighted enemy blocks. Four blocks and two units score 4 + 2 = 6
// at a worth of 1, for a value of 36; at 0.5 they score 2 + 2 = 4, for 16. An empty board still
// gives a move, in lane 0 with value 0.
Move BackOfBusiestLane(const BoardView& view, double blockWorth) {
    const LaneScore best = BestLane(view, [&](int lane) {
        return RoundToInt(view.NumEnemyBlocksOnLane(lane) * blockWorth) + view.NumUnitsOnLane(lane);
    });
    return AIMove{best.lane, view.HomeRow(), Squared(best.score)};
}

// Units and blocks of either side bar the way. A unit with no rows left ahead of it has a clear
// run.
bool HasClearRun(const BoardView& view, const Unit& unit) {
    GameBoard::CellOccupancy cell;
    return std::ranges::none_of(view.RowsInFrontOf(unit), [&](int row) {
        view.Board().GetCellOccupancy(unit.m_CurrentLane, row, cell);
        return cell.m_Block || !cell.m_Units.empty();
    });
}

int TargetsInRow(const BoardView& view, int row) {
    constexpr int ManaBlockWorth = 1000;
    int score = 0;
    GameBoard::CellOccupancy cell;
    for (int lane = 0; lane < view.Board().NumLanes(); ++lane) {
        view.Board().GetCellOccupancy(lane, row, cell);
        // One mana block outweighs any ordinary row: with two other blocks and an enemy unit
        // beside it, the row scores 1003.
        if (cell.m_Block)
            score += cell.m_Block->CardDetails->Id() == Constants::ManaBlockId ? ManaBlockWorth : 1;
        for (const Unit* unit : cell.m_Units)
            score += !view.IsOwn(*unit);
    }
    return score;
}

} // namespace

Move AI_Angel::GetBestAttackingMove(const BoardView& view, fgRandom& random) const {
    const LaneScore friends = LaneWithMostFriends(view);
    return BehindFriends(view, friends.lane, friends.score, random);
}

Move AI_BazookaTroopa::GetBestDefensiveMove(const BoardView& view, fgRandom&) const {
    return BackOfBusiestLane(view, 1);
}

Move AI_BazookaTroopa::GetBestAttackingMove(const BoardView& view, fgRandom&) const {
    return BackOfBusiestLane(view, 0.5);
}

Move AI_Boulder::GetBestDefensiveMove(const BoardView& view, fgRandom&) const {
    // The lanes come in order of threat, so the first with an enemy decides. The target lies two
    // rows ahead of that enemy in its walking direction: from row 6 heading up, row 8. The lane is
    // kept off both edges of a ten-lane board.
    for (const BoardView::LaneWeight& threat : view.LaneThreat())
        if (const Unit* enemy = threat.m_NearestUnit)
            return AIMove{std::clamp(threat.m_Lane, 1, 8), enemy->m_CurrentRow + 2 * enemy->GetDirection(),
                          threat.m_Weight};
    return {};
}

Move AI_ColdSnap::GetBestDefensiveMove(const BoardView& view, fgRandom&) const {
    const LaneScore enemies = BestLane(view, [&](int lane) { return view.NumEnemiesOnLane(lane); });
    if (enemies.score == 0)
        return {};
    // The lane is moved in from the edge only after scoring, so the value still reflects the lane
    // with the most enemies: three of them give 9.
    return AIMove{view.AvoidClippingEdgesOfBoard(enemies.lane), view.EnemyWallRow(), Squared(enemies.score)};
}

Move AI_ColdSnap::GetBestAttackingMove(const BoardView& view, fgRandom&) const {
    const LaneScore friends = BestLane(view, [&](int lane) {
        // Friends count only where there are enemies too; a lane without any scores 0 however many
        // friends walk in it.
        return view.NumEnemiesOnLane(lane) > 0 ? view.NumUnitsOnLane(lane, view.PlayerIndex()) : 0;
    });
    if (friends.score == 0)
        return {};
    return AIMove{view.AvoidClippingEdgesOfBoard(friends.lane), view.HomeRow(), Squared(friends.score)};
}

Move AI_Devil::GetBestDefensiveMove(const BoardView& view, fgRandom&) const {
    const BoardView::LaneOccupancy least = view.GetLeastLaneOccupancy();
    // GetLeastLaneOccupancy also answers when no lane is free, so the counts are checked here. The
    // card is held back unless a lane has no units and no enemy blocks.
    if (least.units > 0 || least.blocks > 0)
        return {};
    return AIMove{least.lane, view.FrontLineRow(), 99};
}

Move AI_Fireball::GetBestDefensiveMove(const BoardView& view, fgRandom&) const {
    // Blocks count as targets here, unlike in AI_SpikedRoller, which looks for units alone.
    const BoardView::CellTargetInfo best = view.GetBestRadiusOfEnemyTargets(1);
    if (best.targetCount <= 0)
        return {};
    // A row further on, since its targets are walking.
    return AIMove{best.cellX, best.cellZ + 1, Squared(best.targetCount)};
}

Move AI_FromTheGrave::GetBestDefensiveMove(const BoardView& view, fgRandom&) const {
    // Negated so that the highest score means the fewest blocks; the next line turns it back into
    // a count. The value drops from 20 with no block to 1 with one block and 0 with more.
    const LaneScore clearest = BestLane(view, [&](int lane) { return -view.NumEnemyBlocksOnLane(lane); });
    const int blocks = -clearest.score;
    const float value = blocks == 0 ? 20 : blocks == 1 ? 1 : 0;
    return AIMove{view.AvoidClippingEdgesOfBoard(clearest.lane), view.FrontLineRow() + 3, value};
}

Move AI_Koala::GetBestAttackingMove(const BoardView& view, fgRandom&) const {
    const LaneScore best = view.GetMostPerforatedEnemyLane();
    // Guards against an answer without a lane. A lane with no blocks at all still passes, with a
    // value of 0.
    if (best.lane < 0)
        return {};
    return AIMove{best.lane, view.FrontLineRow(), Squared(best.score)};
}

Move AI_NoCastArea::GetBestAttackingMove(const BoardView& view, fgRandom& random) const {
    constexpr int RowsFromScoring = 4;
    // Takes the first of our units in list order that is within four rows of the enemy wall and
    // has a clear run, without comparing it to later ones.
    for (const Unit* unit : view.AllUnits()) {
        if (!view.IsOwn(*unit) || view.DistanceToEnemyWall(*unit) > RowsFromScoring || !HasClearRun(view, *unit))
            continue;
        // Draws of 51 to 99 out of 0 to 99 allow a sideways shift, a little under half of them.
        // Otherwise the second draw is not made and the unit's own lane is kept.
        const int drift = random.NextInt(100) > 50 ? random.NextInt(-1, 1) : 0;
        const int ahead = random.NextInt(1, 3);
        return AIMove{unit->m_CurrentLane + drift, unit->m_CurrentRow + unit->GetDirection() * ahead, 0.5f};
    }
    return {};
}

Move AI_RowLaser::GetBestAttackingMove(const BoardView& view, fgRandom&) const {
    const int lanes = view.Board().NumLanes();
    Move best;
    int bestScore = 0;
    for (const int row : view.GetEnemyRows().Rows())
        if (const int score = TargetsInRow(view, row); score > bestScore) {
            bestScore = score;
            // Aims at the middle lane, as the score covers the whole row. On ten lanes a lone mana
            // block is worth 1000 / 10 * 0.05 = 5, four ordinary blocks just 0.02.
            best = {lanes / 2, row, static_cast<float>(score) / static_cast<float>(lanes) * 0.05f};
        }
    return best;
}

Move AI_SpikedRoller::GetBestDefensiveMove(const BoardView& view, fgRandom&) const {
    const BoardView::CellTargetInfo best = view.GetBestRadiusOfEnemyUnits(1);
    if (best.targetCount <= 0)
        return {};
    // Aims three rows beyond the centre of the best square, with the lane moved in from the edge.
    return AIMove{view.AvoidClippingEdgesOfBoard(best.cellX), best.cellZ + 3, Squared(best.targetCount)};
}

Move AI_SpikedRoller::GetBestAttackingMove(const BoardView& view, fgRandom& random) const {
    const LaneScore friends = LaneWithMostFriends(view);
    // The friend to follow is looked for in the shifted lane, so if that lane holds none there is
    // no move, even though the original lane had friends.
    const int lane = view.AvoidClippingEdgesOfBoard(friends.lane);
    Move move = BehindFriends(view, lane, friends.score, random);
    if (move)
        move->m_Value *= static_cast<float>(3 * view.Board().NumLanes() * view.NumEnemiesOnLane(lane));
    return move;
}

Move AI_UpgradeBlock::GetBestDefensiveMove(const BoardView& view, fgRandom& random) const {
    const int wood = BlockControl::Instance()->GetBlockType("WoodBlock");
    // Looks at a random few of the most threatened lanes, so the choice does not always reach
    // equally far down the ranking.
    for (const BoardView::LaneWeight& threat : std::span(view.LaneThreat()).first(random.NextInt(1, 4))) {
        if (!threat.m_NearestUnit)
            continue;
        // Walks from the enemy in the direction it is heading, so the first wooden block found is
        // the one it would reach soonest.
        for (const int row : view.RowsInFrontOf(*threat.m_NearestUnit))
            if (const Block* block = view.Board().GetCell(threat.m_Lane, row)->m_Block; block && block->m_Type == wood)
                return AIMove{threat.m_Lane, row, 0.5f};
    }
    return {};
}

} // namespace Stonefray
