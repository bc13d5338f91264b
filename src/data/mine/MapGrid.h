#pragma once

// The mine is a grid of cells, x across and z down. The same grid of booleans holds the cave's walls, the view's
// occupancy and what the path finder may walk on; outside the grid every cell counts as occupied.

#include <array>
#include <cstddef>
#include <vector>

namespace Stonefray::MapGenerator {

struct GridNode {
    int x = 0;
    int z = 0;
    bool operator==(const GridNode&) const = default;
};

class IMapView {
public:
    /// The four moves the avatar can make, in the order in which searches try them. There are no diagonals.
    static constexpr std::array<GridNode, 4> Neighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

    virtual ~IMapView() = default;
    virtual int Width() const = 0;
    virtual int Depth() const = 0;
    /// Neither tests the bounds.
    virtual bool IsCellOccupiedFast(int x, int z) const = 0;
    virtual void SetCellOccupiedFast(int x, int z, bool occupied) = 0;

    bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < Width() && z < Depth(); }
    bool IsCellOccupied(int x, int z) const { return !Contains(x, z) || IsCellOccupiedFast(x, z); }
    /// Does nothing outside the grid.
    void SetCellOccupied(int x, int z, bool occupied) {
        if (Contains(x, z))
            SetCellOccupiedFast(x, z, occupied);
    }
    int OccupiedCount() const;

    /// Every step between neighbours costs 1.
    static float MoveCost(GridNode start, GridNode end);
    /// The free neighbours, in the order of `Neighbours`.
    std::vector<GridNode> GetReachableNeighbours(GridNode start) const;

protected:
    IMapView() = default;
    IMapView(const IMapView&) = default;
    IMapView& operator=(const IMapView&) = default;
};

/// A grid that owns its cells. As a wall map, true is solid rock.
class Map final : public IMapView {
public:
    Map() = default;
    /// Every cell starts free.
    Map(int width, int depth);

    int Width() const override { return m_Width; }
    int Depth() const override { return m_Depth; }
    bool IsCellOccupiedFast(int x, int z) const override { return m_Cells[Index(x, z)] != 0; }
    void SetCellOccupiedFast(int x, int z, bool occupied) override { m_Cells[Index(x, z)] = occupied; }

    bool operator==(const Map& other) const {
        return m_Width == other.m_Width && m_Depth == other.m_Depth && m_Cells == other.m_Cells;
    }

private:
    std::size_t Index(int x, int z) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * static_cast<std::size_t>(m_Width);
    }

    int m_Width = 0;
    int m_Depth = 0;
    std::vector<unsigned char> m_Cells;
};

} // namespace Stonefray::MapGenerator
