#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

#include <vector>

namespace Stonefray {

/// Each fills a box of the shape's size, centred on its position; round ones stand on the y axis.
enum class ShapeKind {
    Box,
    Sphere,
    /// The top half of a sphere, with a flat base.
    Dome,
    Cylinder,
    Cone,
    /// Lies flat; its tube is as thick as it is high.
    Ring,
    /// `points` are (radius, height), from bottom to top, times the size.
    Lathe,
    /// `points` are an outline in x and y, times the size. With no depth it is a decal that faces +z.
    Prism,
    /// Prisms that need no points: a regular polygon, and a star whose inner radius is `taper`.
    Disc,
    Star,
};
DESCRIBE_ENUM(ShapeKind, Box, Sphere, Dome, Cylinder, Cone, Ring, Lathe, Prism, Disc, Star);

/// Seen from close by, round shapes get twice their sides and bevels are rounded.
enum class Fineness { Normal, CloseUp };

/// One primitive of a model, as content writes it.
struct Shape {
    ShapeKind is = ShapeKind::Box;
    Vector3 size{1};
    Vector3 at;
    Vector3 turn;
    /// How much is cut off the edges of a box or a cylinder.
    float bevel = 0;
    /// The width of a box's or a cylinder's top, as a share of its base.
    float taper = 1;
    int sides = 10;
    std::vector<Vector2> points;
    /// Shows its facets instead of shading as if round.
    bool flat = false;

    Color colour;
    /// The colour that it fades to at its lowest point, if not clear.
    Color under = Color::Clear();
    /// Multiplies the colour by the renderer's team colour.
    bool team = false;
    /// Takes no shade.
    bool glow = false;
    /// The width of its dark outline, as a share of the camera's. 0 has none.
    float line = 1;
    /// In place of the dark outline, a hairline of its own colour that smooths its edge.
    bool soft = false;

    /// Adds its reflection in x.
    bool mirror = false;
    /// Each copy is the one before, turned by `spin` about the piece's origin and then moved by `step`.
    int copies = 1;
    Vector3 step;
    Vector3 spin;

    /// The renderer's stages, both included, in which it shows.
    Vector2Int stages{0, 99};
    /// If not negative, the renderer's tile on which alone it shows.
    Vector2Int tile{-1, -1};

    DESCRIBE_RECORD(Shape, is, size, at, turn, bevel, taper, sides, points, flat, colour, under, team, glow, line, soft,
                    mirror, copies, step, spin, stages, tile);
};

} // namespace Stonefray
