#include "battle/units/blocks/BlockLayout.h"

#include "battle/sim/board/GameBoard.h"

namespace Stonefray {

void BlockLayout::Configure(const Cells& formationData, bool rotate) {
    m_Blocks = formationData;
    if (rotate)
        std::ranges::reverse(m_Blocks);

    m_MinX = m_MinZ = 2 * Size;
    m_MaxX = m_MaxZ = -2 * Size;
    for (int cell = 0; cell < Size * Size; ++cell) {
        if (m_Blocks[cell] == Empty)
            continue;
        m_MinX = std::min(m_MinX, cell % Size - Pivot);
        m_MaxX = std::max(m_MaxX, cell % Size - Pivot);
        m_MinZ = std::min(m_MinZ, cell / Size - Pivot);
        m_MaxZ = std::max(m_MaxZ, cell / Size - Pivot);
    }
}

bool BlockLayout::CanPlaceAt(const BoardCell* pivotCell, int playerIndex) const {
    if (!pivotCell)
        return false;
    const GameBoard& board = *GameBoard::Instance();
    for (int cell = 0; cell < Size * Size; ++cell) {
        const BoardCell* target =
            board.GetCell(pivotCell->m_CellX + cell % Size - Pivot, pivotCell->m_CellZ + cell / Size - Pivot);
        if (m_Blocks[cell] != Empty && !board.CanPlaceBlockInCell(target, playerIndex))
            return false;
    }
    return true;
}

} // namespace Stonefray
