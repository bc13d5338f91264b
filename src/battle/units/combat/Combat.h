#pragma once

// The targeting that units and the tower share.

#include "battle/sim/board/FixedCollider.h"

#include <span>

namespace Stonefray::Combat {

using TargetFilter = std::function<bool(const GameObject&)>;

/// For each lane within `laneSkirt` of the start, what passes the filter in the first cell that holds any such thing.
/// It refills a list that the caller keeps. An object that covers two lanes is listed twice. None as the start finds
/// nothing.
void GetNearestTargets(const BoardCell* startCell, int direction, int laneSkirt, int numRows,
                       const TargetFilter& filter, std::vector<GameObject*>& targets);
/// The earlier one on a tie. A list of one is not examined.
GameObject* GetNearestTarget(const FixedBoxCollider& collider, int forDirection, std::span<GameObject* const> targets);

/// For two boxes that face each other, the space between their fronts: 0 if they touch, negative if b is behind a.
Fixed64 GetZDistance(const FixedBoxCollider& a, int aDirection, const FixedBoxCollider& b, int bDirection);
/// The same for an object, which needs a box and a team of its own.
std::optional<Fixed64> GetZDistance(const FixedBoxCollider& a, int aDirection, const GameObject& b);
/// In degrees as MathFixed::ACos gives them, with the sign of the side on which the target lies.
Fixed64 GetAngle(const FixVector3& forward, const FixVector3& fromPos, const FixVector3& toPos);

} // namespace Stonefray::Combat
