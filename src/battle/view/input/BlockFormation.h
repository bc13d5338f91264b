#pragma once

#include "battle/units/blocks/BlockLayout.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

/// A picture of a formation, made of block previews: on the board during a drag, and for the dock's button.
class BlockFormation : public Component {
public:
    struct Style {
        bool flipFormation = false;
        bool haveCannotPlaceIndicators = false;
        bool usePreviewVisual = false;
        bool setupForSpawnAnim = false;
        bool rotateForPlayer = false;
    };

    static inline thread_local Event<const BlockFormation&> OnFormationChanged;

    /// Replaces all its children. It works while hidden, too.
    void Configure(const BlockLayout::Cells& formationData, const Style& style);
    /// Shows the blocks if the formation can be placed there now, and crosses if not.
    bool UpdatePlacement(const BoardCell* pivotCell);
    void TurnBlocks(Quaternion turn);

    const BlockLayout& Layout() const { return m_Layout; }

private:
    struct Piece {
        /// From the pivot.
        int lane, row;
        Ref<GameObject> preview, cross;
    };

    GameObject* AddChild(const GameObject* original, int lane, int row);

    BlockLayout m_Layout;
    std::vector<Piece> m_Pieces;

    DESCRIBE(BlockFormation, Component);
};

/// Keeps the middle of the latest formation in front of the camera that photographs it.
class BlockFormationPositioner : public Component {
public:
    void Awake() override;

private:
    void OnFormationChanged(const BlockFormation& formation);

    DESCRIBE(BlockFormationPositioner, Component);
};

} // namespace Stonefray
