#include "host/physics/detail/PolygonPieces.hpp"

#include <algorithm>
#include <cmath>

namespace host::detail {

namespace {

// Areas below this (doubled, square units) count as none.
constexpr float noArea = 1e-9f;

float cross(const core::Vec2& o, const core::Vec2& a, const core::Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether every turn goes the same way round (counterclockwise corners).
bool convex(const Corners2D& ccw) {
  const std::size_t n = ccw.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0.f) return false;
  }
  return true;
}

bool inside(const core::Vec2& p, const core::Vec2& a, const core::Vec2& b, const core::Vec2& c) {
  return cross(a, b, p) >= 0.f && cross(b, c, p) >= 0.f && cross(c, a, p) >= 0.f;
}

// Whether the corner at `at` of the remaining (counterclockwise) polygon is an
// ear: it turns left and no other corner lies in the triangle it cuts off.
bool isEar(const Corners2D& ring, std::size_t at) {
  const std::size_t n = ring.size();
  const core::Vec2& a = ring[(at + n - 1) % n];
  const core::Vec2& b = ring[at];
  const core::Vec2& c = ring[(at + 1) % n];
  if (cross(a, b, c) <= noArea) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (i == at || i == (at + 1) % n || i == (at + n - 1) % n) continue;
    if (inside(ring[i], a, b, c)) return false;
  }
  return true;
}

std::vector<Corners2D> earTriangles(Corners2D ring) {
  std::vector<Corners2D> triangles;
  while (ring.size() > 3) {
    std::size_t ear = 0;
    while (ear < ring.size() && !isEar(ring, ear)) ++ear;
    // A ring with no ear left (corners on one line, or crossing edges):
    // the corner cut off adds no area worth keeping.
    if (ear == ring.size()) ear = 0;
    const std::size_t n = ring.size();
    Corners2D triangle{ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]};
    if (doubledArea(triangle) > noArea) triangles.push_back(std::move(triangle));
    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  if (doubledArea(ring) > noArea) triangles.push_back(std::move(ring));
  return triangles;
}

}  // namespace

float doubledArea(const Corners2D& corners) {
  float sum = 0.f;
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const core::Vec2& a = corners[i];
    const core::Vec2& b = corners[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

std::vector<Corners2D> convexPieces(const Corners2D& corners, std::size_t mostCorners) {
  if (corners.size() < 3) return {};
  Corners2D ring = corners;
  const float area = doubledArea(ring);
  if (std::abs(area) <= noArea) return {};
  if (area < 0.f) std::reverse(ring.begin(), ring.end());
  if (ring.size() <= mostCorners && convex(ring)) return {ring};
  return earTriangles(std::move(ring));
}

}  // namespace host::detail
