/*
 * Chooses the model for each corner of a cell from the state of the cells around it. Both classes
 * reduce the neighbours to bits, pick a piece from them and put its model on a renderer, which may
 * be unset. MiningEdges turns the offsets it asks about and leaves the models unturned;
 * ShroudedCell turns the models instead. The callbacks are asked without a bounds check, so they
 * must answer for cells outside the map too.
 */
#include "mining/MineOutlines.h"

#include "engine/core/GameObject.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/ModelRenderer.h"

namespace Stonefray {

// One turn is clockwise with y up: (-1, 0) goes to (0, 1), then (1, 0), then (0, -1).
Vector2Int MiningEdges::Rotate90(Vector2Int offset, int times) {
    for (int i = 0; i < times; ++i)
        offset = {offset.y, -offset.x};
    return offset;
}

// Offsets are given for piece 0 and turned for the others. For piece 1 the pair left and up
// becomes up and right, so a lone wall at (x + 1, z) sets RightMask and gives StraightLeft.
MiningEdges::PieceType MiningEdges::PieceTypeAt(int piece, int x, int z, const IsFull& isFull) {
    const auto full = [&](Vector2Int offset) {
        const Vector2Int turned = Rotate90(offset, piece);
        return isFull(x + turned.x, z + turned.y);
    };
    const int mask = (full({-1, 0}) ? LeftMask : 0) | (full({0, 1}) ? RightMask : 0);
    switch (mask) {
    case LeftMask: return PieceType::StraightRight;
    case RightMask: return PieceType::StraightLeft;
    case LRMask: return PieceType::InnerCorner;
    // The diagonal matters only when both sides are open.
    default: return full({-1, 1}) ? PieceType::OuterCorner : PieceType::None;
    }
}

void MiningEdges::Refresh(int newX, int newZ, const IsFull& isFull) {
    m_cellX = newX;
    m_cellZ = newZ;
    for (int piece = 0; piece < 4; ++piece) {
        m_types[piece] = PieceTypeAt(piece, newX, newZ, isFull);
        SetModel(m_edgePieces[piece].Get(), m_types[piece]);
    }
}

void MiningEdges::SetModel(ModelRenderer* holder, PieceType type) const {
    if (!holder)
        return;
    holder->Owner().SetActive(type != PieceType::None);
    switch (type) {
    case PieceType::StraightRight: holder->m_Model = StraightRight; break;
    case PieceType::StraightLeft: holder->m_Model = StraightLeft; break;
    case PieceType::InnerCorner: holder->m_Model = InnerCorner; break;
    case PieceType::OuterCorner: holder->m_Model = OuterCorner; break;
    case PieceType::None: break;
    }
}

int ShroudedCell::HiddenNeighbours(int x, int z, const IsHidden& isHidden) {
    const struct {
        int bit, dx, dz;
    } neighbours[] = {
        {Up, 0, 1},    {UpRight, 1, 1},    {Right, 1, 0}, {DownRight, 1, -1},
        {Down, 0, -1}, {DownLeft, -1, -1}, {Left, -1, 0}, {UpLeft, -1, 1},
    };
    int bits = None;
    // Hidden cells above and to the right alone give 1 | 4 = 5.
    for (const auto& [bit, dx, dz] : neighbours)
        if (isHidden(x + dx, z + dz))
            bits |= bit;
    return bits;
}

ShroudedCell::Look ShroudedCell::QuarterLook(Quarter quarter, int hidden) {
    // For each quarter: its two sides, the corner between them, and the turn of each piece.
    struct Rule {
        int first, second, diagonal;
        float outside, firstOnly, secondOnly, inside;
    };
    // Indexed by the value of Quarter, so the rows must keep its order.
    static constexpr Rule rules[] = {
        {Up, Left, UpLeft, 180, 90, 180, 180},
        {Up, Right, UpRight, 270, 270, 180, 270},
        {Right, Down, DownRight, 0, 0, 270, 0},
        {Down, Left, DownLeft, 90, 90, 0, 90},
    };
    const Rule& rule = rules[static_cast<int>(quarter)];
    // For TopRight with only the right neighbour hidden (4), first is false and second true, which
    // gives an Edge turned by 180. The diagonal counts only when both sides are hidden.
    const bool first = hidden & rule.first, second = hidden & rule.second, diagonal = hidden & rule.diagonal;
    if (!first && !second)
        return {Piece::OutsideCorner, rule.outside};
    if (!second)
        return {Piece::Edge, rule.firstOnly};
    if (!first)
        return {Piece::Edge, rule.secondOnly};
    return diagonal ? Look{Piece::Solid, 0} : Look{Piece::InsideCorner, rule.inside};
}

void ShroudedCell::SetupShroud(int worldCellX, int worldCellZ, bool isWall, const IsHidden& isHidden) {
    if (OutOfBoundsLid)
        OutOfBoundsLid->SetActive(isWall);
    const int hidden = HiddenNeighbours(worldCellX, worldCellZ, isHidden);
    SetPiece(TopLeft.Get(), QuarterLook(Quarter::TopLeft, hidden));
    SetPiece(TopRight.Get(), QuarterLook(Quarter::TopRight, hidden));
    SetPiece(BottomRight.Get(), QuarterLook(Quarter::BottomRight, hidden));
    SetPiece(BottomLeft.Get(), QuarterLook(Quarter::BottomLeft, hidden));
}

void ShroudedCell::SetPiece(ModelRenderer* renderer, Look look) const {
    if (!renderer)
        return;
    renderer->Owner().SetLocalEuler({0, look.rotation, 0});
    switch (look.piece) {
    case Piece::Solid: renderer->m_Model = Solid; break;
    case Piece::InsideCorner: renderer->m_Model = InsideCorner; break;
    case Piece::OutsideCorner: renderer->m_Model = OutsideCorner; break;
    case Piece::Edge: renderer->m_Model = Edge; break;
    }
}

} // namespace Stonefray
