#pragma once

#include "engine/core/Asset.h"

#include <optional>

namespace Stonefray {

class BoardView;
class fgRandom;

/// Where the computer opponent could play a card. Of its cards' moves it makes the most valuable.
struct AIMove {
    int m_CellX = -1;
    int m_CellZ = -1;
    float m_Value = 0;
};

/// How the computer opponent plays one card. The card's properties hold it. Without a move, the card stays in hand.
class BaseAICardScript : public Asset {
public:
    using Move = std::optional<AIMove>;

    virtual Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const { return {}; }
    virtual Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const { return {}; }

    DESCRIBE(BaseAICardScript, Asset);
};

} // namespace Stonefray
