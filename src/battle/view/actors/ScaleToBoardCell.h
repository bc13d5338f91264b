#pragma once

#include "battle/sim/board/GameBoard.h"

namespace Stonefray {

/// Makes something that is drawn one unit wide as large as a cell.
class ScaleToBoardCell : public Component {
public:
    void Start() override {
        if (const GameBoard* board = GameBoard::Instance())
            Owner().SetLocalScale(Vector3(board->m_CellSize.ToFloat()));
    }

    DESCRIBE(ScaleToBoardCell, Component);
};

} // namespace Stonefray
