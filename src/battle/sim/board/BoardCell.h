#pragma once

#include "battle/sim/SimBehaviour.h"
#include "battle/sim/board/FixedTransform.h"

namespace Stonefray {

class Block;
class CellAttributeComponent;
class IFixedCollider;

/// One square of the board, and what stands on it.
class BoardCell : public Component {
public:
    enum class Type { Player, NoMansLand, EndZone };
    /// Flags.
    enum class Attributes {
        None = 0,
        DisablePlacingUnits = 2,
        DisablePlacingBlocks = 4,
        DisablePlacingAnythingInCell = 6
    };
    DESCRIBE_NESTED_ENUM(Attributes, None, DisablePlacingUnits, DisablePlacingBlocks, DisablePlacingAnythingInCell);

    Ref<Stonefray::FixedTransform> FixedTransform;
    /// -1 in no-man's land.
    int m_OwnerPlayerIndex = 0;
    Type m_Type = Type::Player;
    int m_CellX = -1;
    int m_CellZ = -1;
    std::vector<Ref<CellAttributeComponent>> m_Attributes;
    /// The colliders that cover it; they keep this list themselves.
    std::vector<Ref<IFixedCollider>> m_Objects;
    Ref<Block> m_Block;

    void Awake() override;

    const FixVector3& Position() const { return FixedTransform->m_Position; }
    /// Whether it has any of these.
    bool HasAttribute(Attributes attributes) const;
    /// Edges are outside. A wall cell contains only its very middle, so that a unit walks in before it scores.
    bool Contains(const FixVector3& position) const;

    DESCRIBE(BoardCell, Component);
};

/// Forbids placing things on the cell where it starts, for as long as it lasts.
class CellAttributeComponent : public SimBehaviour {
public:
    BoardCell::Attributes Attributes = BoardCell::Attributes::None;

    std::string SimName() const override { return Owner().Name() + "|CellAttributes"; }
    void SimStart(const SimulationTick& tick) override;
    void SimOnDestroy() override;

private:
    Ref<BoardCell> m_Cell;

    DESCRIBE(CellAttributeComponent, SimBehaviour, Attributes);
};

} // namespace Stonefray
