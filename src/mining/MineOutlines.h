#pragma once

// The mine's outlines. `MiningEdges` trims a cell along the walls beside it, with one piece in each corner of the
// cell; `ShroudedCell` is the fog over a cell not yet explored, whose four quarters take corner, edge or solid pieces
// so that the fog's border follows the explored floor, with a lid over the walls beneath.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>

namespace Stonefray {

class Model;
class ModelRenderer;
class MiningMapView;

class MiningEdges : public Component {
public:
    enum class PieceType { None, StraightRight, StraightLeft, InnerCorner, OuterCorner };
    static constexpr int LeftMask = 1, RightMask = 2, LRMask = 3, DiagonalMask = 4;

    using IsFull = std::function<bool(int x, int z)>;

    /// Piece 0 sits at the corner towards (x - 1, z + 1); each next one a quarter turn clockwise, seen from above.
    static PieceType PieceTypeAt(int piece, int x, int z, const IsFull& isFull);
    static Vector2Int Rotate90(Vector2Int offset, int times);

    /// Trims the cell for the walls around it in the current map.
    void RefreshContent(int newX, int newZ);
    void Refresh(int newX, int newZ, const IsFull& isFull);
    PieceType GetPieceType(int index) const { return m_types.at(index); }

private:
    void SetModel(ModelRenderer* holder, PieceType type) const;

    int m_cellX = 0, m_cellZ = 0;
    std::array<Ref<ModelRenderer>, 4> m_edgePieces;
    Ref<Model> StraightLeft, StraightRight, InnerCorner, OuterCorner;
    std::array<PieceType, 4> m_types{};

    DESCRIBE(MiningEdges, Component, m_edgePieces, StraightLeft, StraightRight, InnerCorner, OuterCorner);
};

class ShroudedCell : public Component {
public:
    enum Neighbour {
        None = 0,
        Up = 1,
        UpRight = 2,
        Right = 4,
        DownRight = 8,
        Down = 16,
        DownLeft = 32,
        Left = 64,
        UpLeft = 128,
    };
    enum class Quarter { TopLeft, TopRight, BottomRight, BottomLeft };
    enum class Piece { Solid, InsideCorner, OutsideCorner, Edge };
    struct Look {
        Piece piece = Piece::Solid;
        float rotation = 0;
        bool operator==(const Look&) const = default;
    };

    using IsHidden = std::function<bool(int x, int z)>;

    /// The neighbours of (x, z) that are not explored.
    static int HiddenNeighbours(int x, int z, const IsHidden& isHidden);
    static Look QuarterLook(Quarter quarter, int hiddenNeighbours);

    void SetupShroud(int worldCellX, int worldCellZ, bool isWall, const IsHidden& isHidden);
    void SetupShroud(int worldCellX, int worldCellZ, const MiningMapView& mapView);

private:
    /// Turns are clockwise as seen from above, with +z at the top.
    void SetPiece(ModelRenderer* renderer, Look look) const;

    /// Flat pieces of fog for one quarter, as they lie in the quarter at the bottom right with no turn. They are
    /// models rather than pictures so that the blocks standing in the fog hide it.
    Ref<Model> Solid, InsideCorner, OutsideCorner, Edge;
    Ref<GameObject> OutOfBoundsLid;
    Ref<ModelRenderer> TopLeft, TopRight, BottomRight, BottomLeft;

    DESCRIBE(ShroudedCell, Component, Solid, InsideCorner, OutsideCorner, Edge, OutOfBoundsLid, TopLeft, TopRight,
             BottomRight, BottomLeft);
};

} // namespace Stonefray
