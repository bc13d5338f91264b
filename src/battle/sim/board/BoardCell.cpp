/*
 * Answers what a cell forbids and whether a position lies in it. Attribute components enter
 * themselves in the list of the cell under them at SimStart and leave it at SimOnDestroy;
 * HasAttribute reads that list.
 */
#include "battle/sim/board/BoardCell.h"

#include "battle/sim/board/GameBoard.h"

namespace Stonefray {

void BoardCell::Awake() {
    constexpr size_t ACrowd = 8;
    FixedTransform = GetComponent<Stonefray::FixedTransform>();
    m_Objects.reserve(ACrowd);
}

// Asking for None gives false, since no bit can match.
bool BoardCell::HasAttribute(Attributes attributes) const {
    return std::ranges::any_of(m_Attributes, [&](const CellAttributeComponent* component) {
        return component && (static_cast<int>(component->Attributes) & static_cast<int>(attributes)) != 0;
    });
}

bool BoardCell::Contains(const FixVector3& position) const {
    constexpr Fixed64 Tenth = Fixed64::One / 10;
    const Fixed64 half = GameBoard::Instance()->m_CellSize / 2;
    // With a cell size of 1 the reach is 0.5 from the cell's position, but 0.05 in an end zone.
    const Fixed64 reach = m_Type == Type::EndZone ? half * Tenth : half;
    const FixVector3 offset = position - Position();
    return Fixed64::Abs(offset.x) < reach && Fixed64::Abs(offset.z) < reach;
}

void CellAttributeComponent::SimStart(const SimulationTick& tick) {
    const Ref<FixedTransform> transform = GetComponentInChildren<FixedTransform>();
    m_Cell = GameBoard::Instance()->GetCellForPosition(transform->m_Position);
    // Off the board there is no cell, and the attribute then forbids nothing.
    if (m_Cell)
        m_Cell->m_Attributes.emplace_back(this);
}

void CellAttributeComponent::SimOnDestroy() {
    if (m_Cell)
        std::erase_if(m_Cell->m_Attributes, [this](const CellAttributeComponent* entry) { return entry == this; });
}

} // namespace Stonefray
