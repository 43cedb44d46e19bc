#pragma once

#include <cstddef>
#include <vector>

#include "core/Vec2.hpp"

namespace host::detail {

using Corners2D = std::vector<core::Vec2>;

// Twice the signed area of the polygon with these corners (positive when they
// run counterclockwise).
float doubledArea(const Corners2D& corners);

// The polygon with these corners (in order round it, either way; it may be
// concave) as convex pieces of at most `mostCorners` corners that cover it
// without overlapping: the polygon itself when it is convex and small enough,
// else triangles cut from it ear by ear. Pieces without area are left out.
std::vector<Corners2D> convexPieces(const Corners2D& corners, std::size_t mostCorners);

}  // namespace host::detail
