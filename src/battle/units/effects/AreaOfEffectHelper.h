#pragma once

#include "battle/sim/board/FixedCollider.h"
#include "battle/sim/board/GameBoard.h"

#include <algorithm>

namespace Stonefray {

/// Visits what stands in the square of cells around a position, lane by lane, once for each cell that it covers.
void ForEachObjectInArea(const FixVector3& centre, int radius, auto&& action) {
    const GameBoard& board = *GameBoard::Instance();
    const auto [x, z] = board.GetCellCoordForPosition(centre);
    board.IterateCellsInArena(x, z, radius, [&](const BoardCell& cell) {
        for (const Ref<IFixedCollider>& collider : cell.m_Objects)
            action(collider->Owner());
    });
}

/// Keeps track of which components of one type are in a square of cells. One that has been removed from the battle
/// is forgotten without a call.
template <class T>
class AreaOfEffectHelper {
public:
    /// Within an update: first all that left, then all that entered, then all that are inside.
    std::function<void(T&)> OnLeaveArea, OnEnterArea, UpdateInArea;

    void Update(const FixVector3& centrePosition, int radius) {
        std::swap(m_objectsInArea, m_previous);
        m_objectsInArea.clear();
        ForEachObjectInArea(centrePosition, radius, [&](const GameObject& object) {
            if (T* found = object.GetComponent<T>(); found && !Contains(m_objectsInArea, found))
                m_objectsInArea.emplace_back(found);
        });
        CallForEach(m_previous, m_objectsInArea, OnLeaveArea);
        CallForEach(m_objectsInArea, m_previous, OnEnterArea);
        EachAffectedObject(UpdateInArea);
    }

    void EachAffectedObject(const std::function<void(T&)>& callback) const {
        CallForEach(m_objectsInArea, {}, callback);
    }
    void AllLeave() const { EachAffectedObject(OnLeaveArea); }

private:
    using List = std::vector<Ref<T>>;

    static bool Contains(const List& list, const T* object) {
        return std::ranges::find(list, object->InstanceId(), &Ref<T>::Id) != list.end();
    }

    static void CallForEach(const List& list, const List& except, const std::function<void(T&)>& callback) {
        if (!callback)
            return;
        for (T* object : list)
            if (object && !Contains(except, object))
                callback(*object);
    }

    /// In the order of discovery. The two take turns, so that an update allocates nothing.
    List m_objectsInArea, m_previous;
};

} // namespace Stonefray
