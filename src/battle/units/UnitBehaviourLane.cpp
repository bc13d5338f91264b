// What a unit can see: its own lane, a few rows ahead. The order of cells and colliders decides ties on both devices.

#include "battle/sim/board/GameBoard.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/combat/Combat.h"

namespace Stonefray {

// Tries the unit's own cell, then walks its lane in the team's direction until a row holds a match
// or the board ends. Off the board the unit finds nothing.
GameObject* UnitBehaviour::GetNearest(Fixed64 rangeCells, std::string_view withTag,
                                      const GetNearestFilter& filter) const {
    const auto passes = [&](const GameObject& object) {
        return &object != &Owner() && (withTag.empty() || object.Tag() == withTag) && filter(object);
    };
    const GameBoard& board = *GameBoard::Instance();
    const BoardCell* start = board.GetCellForPosition(Position());
    if (!start)
        return nullptr;

    // Whatever shares its cell is near enough without measuring.
    const bool isShared = start->m_Objects.size() >= 2;
    if (isShared)
        for (const Ref<IFixedCollider>& collider : start->m_Objects)
            if (passes(collider->Owner()))
                return &collider->Owner();

    const int direction = Team->GetDirection();
    // The range only sets how many rows are searched: 2.5 rounds up to 3 and gives 5 rows, offsets
    // 0 to 4. No match is dropped for its measured distance, so a result can lie beyond
    // rangeCells.
    const int rows = Fixed64::Ceiling(rangeCells).ToInt() + 2;
    // A shared cell has been searched already, so the walk begins one row ahead.
    for (int ahead = isShared ? 1 : 0; ahead < rows; ++ahead) {
        const BoardCell* cell = board.GetCell(start->m_CellX, start->m_CellZ + ahead * direction);
        if (!cell)
            break;
        GameObject* nearest = nullptr;
        Fixed64 best = Fixed64::MaxValue;
        for (const Ref<IFixedCollider>& collider : cell->m_Objects) {
            GameObject& object = collider->Owner();
            // An object without a distance is skipped. The strict comparison keeps the first of
            // two equally near objects, so the cell's order settles the tie.
            if (const auto distance = passes(object) ? DistanceTo(object) : std::nullopt;
                distance && *distance < best) {
                best = *distance;
                nearest = &object;
            }
        }
        if (nearest)
            return nearest;
    }
    return nullptr;
}

GameObject* UnitBehaviour::GetNearestFriendly(Fixed64 rangeCells) const {
    return GetNearest(rangeCells, Tag, [this](const GameObject& object) {
        const auto* other = object.GetComponent<UnitBehaviour>();
        return other && other->Enabled() && other->IsAlive() &&
               TeamComponent::AreSameTeam(Team.Get(), other->Team.Get());
    });
}

bool UnitBehaviour::ShouldQueueBehind(const GameObject* other) const {
    if (!other || other->Tag() != Tag)
        return false;
    // Multiplying by the direction makes "ahead" positive for both sides. With direction -1, a
    // unit at 10 and another at 9.5 give (9.5 - 10) * -1 = 0.5, so it queues. Units exactly level
    // give 0 and never wait for each other.
    const Fixed64 ahead =
        (other->GetComponent<Stonefray::FixedTransform>()->m_Position.z - Position().z) * Team->GetDirection();
    return ahead > 0 && ahead <= 1;
}

std::optional<Fixed64> UnitBehaviour::DistanceTo(const GameObject& other) const {
    return Combat::GetZDistance(*FixedCollider, Team->GetDirection(), other);
}

} // namespace Stonefray
