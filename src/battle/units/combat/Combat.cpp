/*
 * Finds targets by walking the board's cells, and measures distances and angles to them in
 * fixed-point numbers. GetNearestTargets collects candidates lane by lane; GetNearestTarget can
 * then reduce such a list to one by GetZDistance. Directions are 1 or -1 along the rows, as
 * TeamComponent::GetDirection gives them.
 */
#include "battle/units/combat/Combat.h"

#include "battle/sim/board/GameBoard.h"
#include "battle/units/combat/TeamComponent.h"
#include "foundation/MathFixed.h"

namespace Stonefray::Combat {

void GetNearestTargets(const BoardCell* startCell, int direction, int laneSkirt, int numRows,
                       const TargetFilter& filter, std::vector<GameObject*>& targets) {
    targets.clear();
    if (!startCell)
        return;
    const GameBoard& board = *GameBoard::Instance();
    // The end is exclusive and the start row counts as well: from row 3 in direction 1 with
    // numRows 2 it is 6, so rows 3, 4 and 5 are searched.
    const int endRow = Clamp(startCell->m_CellZ + direction * (numRows + 1), 0, board.TotalRows());
    const int endLane = std::min(startCell->m_CellX + laneSkirt + 1, board.NumLanes());
    for (int lane = std::max(startCell->m_CellX - laneSkirt, 0); lane < endLane; ++lane) {
        const size_t foundBefore = targets.size();
        // The count is taken anew for each lane, so a find ends the walk in its own lane only,
        // after that whole cell has been listed.
        for (int row = startCell->m_CellZ; (endRow - row) * direction > 0 && targets.size() == foundBefore;
             row += direction)
            for (const Ref<IFixedCollider>& collider : board.GetCell(lane, row)->m_Objects)
                if (!filter || filter(collider->Owner()))
                    targets.push_back(&collider->Owner());
    }
}

GameObject* GetNearestTarget(const FixedBoxCollider& collider, int forDirection, std::span<GameObject* const> targets) {
    if (targets.size() == 1)
        return targets.front();
    GameObject* nearest = nullptr;
    Fixed64 best = Fixed64::MaxValue;
    for (GameObject* target : targets) {
        // Targets without a box or a team have no distance and are passed over; if none has one,
        // the result is null.
        if (const auto distance = GetZDistance(collider, forDirection, *target); distance && *distance < best) {
            best = *distance;
            nearest = target;
        }
    }
    return nearest;
}

Fixed64 GetZDistance(const FixedBoxCollider& a, int aDirection, const FixedBoxCollider& b, int bDirection) {
    const Fixed64 aBack = aDirection > 0 ? a.GetBackPos() : a.GetForwardPos();
    const Fixed64 bBack = bDirection > 0 ? b.GetBackPos() : b.GetForwardPos();
    // Back to back, less both full depths: backs at 0 and 10 with half depths of 1 leave 10 - 2 -
    // 2 = 6.
    const Fixed64 gap =
        MathFixed::Max(0, Fixed64::Abs(aBack - bBack) - a.m_HalfDepth - a.m_HalfDepth - b.m_HalfDepth - b.m_HalfDepth);
    const bool behind = aDirection > 0 ? aBack > bBack : aBack < bBack;
    return behind ? -gap : gap;
}

std::optional<Fixed64> GetZDistance(const FixedBoxCollider& a, int aDirection, const GameObject& b) {
    const auto* box = b.GetComponent<FixedBoxCollider>();
    const auto* team = b.GetComponent<TeamComponent>();
    if (!box || !team)
        return std::nullopt;
    return GetZDistance(a, aDirection, *box, team->GetDirection());
}

Fixed64 GetAngle(const FixVector3& forward, const FixVector3& fromPos, const FixVector3& toPos) {
    const FixVector3 toTarget = (toPos - fromPos).normal();
    // At right angles to a level forward. For forward (0, 0, 1) this is (-1, 0, 0), so a target
    // towards positive x gets a negative angle. Forward must have length 1 for the ACos.
    const FixVector3 side(-forward.z, forward.y, forward.x);
    const Fixed64 angle = MathFixed::ACos(forward.Dot(toTarget));
    return side.Dot(toTarget) < 0 ? -angle : angle;
}

} // namespace Stonefray::Combat
