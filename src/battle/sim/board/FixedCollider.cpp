/*
 * Keeps colliders listed in the cells that their boxes cover, and finds contacts through those
 * lists. ColliderUpdate moves the entries when the position changes, Contacts walks the cells and
 * leaves the exact test to IsColliding, and OnRemoved takes the entries out again. A collider's
 * list of cells and the cells' lists of objects mirror each other, so they must change together.
 */
#include "battle/sim/board/FixedCollider.h"

#include "battle/sim/board/GameBoard.h"
#include "engine/core/Lint.h"

namespace Stonefray {

FixedTransform& IFixedCollider::FixedTransform() const {
    if (!m_FixedTransform)
        m_FixedTransform = GetComponent<Stonefray::FixedTransform>();
    return *m_FixedTransform;
}

std::vector<FixedContact> IFixedCollider::Contacts() const {
    std::vector<FixedContact> contacts;
    Contacts(contacts);
    return contacts;
}

void IFixedCollider::Contacts(std::vector<FixedContact>& contacts) const {
    contacts.clear();
    for (const Ref<BoardCell>& cell : m_CurrentCells) {
        for (const Ref<IFixedCollider>& other : cell->m_Objects) {
            const auto isOther = [&](const FixedContact& contact) { return contact.m_Collider.Id() == other.Id(); };
            // Two boxes that share several cells meet in each of them, so one already found is
            // skipped. The box test comes last, after the cheaper comparisons of ids.
            if (other.Id() != InstanceId() && std::ranges::none_of(contacts, isOther) && IsColliding(*other))
                contacts.push_back({other});
        }
    }
}

void IFixedCollider::ColliderUpdate() {
    const FixVector3& position = Position();
    // Cells divide only x and z, so a collider that merely rises or falls keeps its entries.
    if (position.x == m_PreviousPosition.x && position.z == m_PreviousPosition.z)
        return;
    m_PreviousPosition = position;
    OnRemoved();

    GameBoard& board = *GameBoard::Instance();
    const GameBoard::CellCoord from = board.GetCellCoordForPosition({GetLeftPos(), 0, GetBackPos()});
    const GameBoard::CellCoord to = board.GetCellCoordForPosition({GetRightPos(), 0, GetForwardPos()});
    // With cell edges at whole numbers, a box from 2.1 to 2.9 enters lane 2 alone, while one from
    // 2.0 to 3.0 enters lanes 2 and 3. The limits cut off what hangs over the side of the board.
    for (int x = std::max(from.m_CellX, 0); x <= std::min(to.m_CellX, board.NumLanes() - 1); ++x) {
        for (int z = std::max(from.m_CellZ, 0); z <= std::min(to.m_CellZ, board.TotalRows() - 1); ++z) {
            BoardCell* cell = board.GetCell(x, z);
            cell->m_Objects.emplace_back(this);
            m_CurrentCells.emplace_back(cell);
        }
    }
}

void IFixedCollider::ReserveCells() {
    constexpr int MostCells = 64;
    const GameBoard& board = *GameBoard::Instance();
    // A box 1.5 cells wide can touch three cells, as from 2.8 to 4.3, and gets 1 + 2 = 3.
    const auto span = [](Fixed64 low, Fixed64 high, Fixed64 cell) { return ((high - low) / cell).ToInt() + 2; };
    const int cells =
        span(GetLeftPos(), GetRightPos(), board.CellWidth()) * span(GetBackPos(), GetForwardPos(), board.CellDepth());
    m_CurrentCells.reserve(std::clamp(cells, 1, MostCells));
}

void IFixedCollider::OnRemoved() {
    for (BoardCell* cell : m_CurrentCells)
        if (cell)
            std::erase_if(cell->m_Objects,
                          [&](const Ref<IFixedCollider>& entry) { return entry.Id() == InstanceId(); });
    m_CurrentCells.clear();
}

void IFixedCollider::Validate(Lint& lint) const {
    if (!GetComponent<Stonefray::FixedTransform>())
        lint.Error(*this, "a collider needs a FixedTransform on its own object");
}

bool FixedBoxCollider::IsColliding(const IFixedCollider& other) const {
    const FixedBoxCollider* box = other.BoxCollider();
    if (!box)
        return false;
    const auto overlap = [](Fixed64 a, Fixed64 halfA, Fixed64 b, Fixed64 halfB) {
        // With centres 1 apart, half extents of 0.5 touch (0.5 >= 0.5), while those of 0.4 do not
        // (0.4 < 0.6).
        return a + halfA >= b - halfB && b + halfB >= a - halfA;
    };
    const FixVector3 &a = Position(), &b = box->Position();
    return overlap(a.z, m_HalfDepth, b.z, box->m_HalfDepth) && overlap(a.x, m_HalfWidth, b.x, box->m_HalfWidth) &&
           overlap(a.y, m_HalfHeight, b.y, box->m_HalfHeight);
}

void FixedBoxCollider::Validate(Lint& lint) const {
    IFixedCollider::Validate(lint);
    if (std::min({m_HalfWidth, m_HalfDepth, m_HalfHeight}) < Fixed64::One / 10)
        lint.Error(*this, "each half extent must be at least 0.1");
}

} // namespace Stonefray
