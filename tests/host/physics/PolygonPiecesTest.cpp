/*
 * Checks the splitting of a polygon into convex pieces by properties that hold for whatever cut is
 * chosen: number of pieces, corners per piece, turning direction and total area. Each named case
 * supplies a ring of corners, a corner limit and the expected count. Degenerate rings must give no
 * pieces at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <vector>

#include "host/physics/detail/PolygonPieces.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using core::Vec2;
using host::detail::Corners2D;

// `mostCorners` limits each piece, not the input, and `pieces` is the exact count expected.
struct PiecesCase {
  const char* name;
  Corners2D corners;
  std::size_t mostCorners;
  std::size_t pieces;
};
// Lets the test framework print a failing case by name instead of as raw bytes.
void PrintTo(const PiecesCase& c, std::ostream* os) { *os << c.name; }

// Corners run counterclockwise from (radius, 0), with ten of them 36 degrees apart. The first is
// not repeated at the end.
Corners2D regular(int corners, float radius) {
  Corners2D ring;
  for (int i = 0; i < corners; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
    ring.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return ring;
}

class PolygonPieces : public testing::TestWithParam<PiecesCase> {};

// The pieces are convex, run counterclockwise and cover the polygon's area exactly.
TEST_P(PolygonPieces, ConvexPiecesCoverThePolygon) {
  const PiecesCase& c = GetParam();
  const std::vector<Corners2D> pieces = host::detail::convexPieces(c.corners, c.mostCorners);
  ASSERT_EQ(pieces.size(), c.pieces);
  float covered = 0.f;
  for (const Corners2D& piece : pieces) {
    ASSERT_LE(piece.size(), c.mostCorners);
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Vec2& a = piece[i];
      const Vec2& b = piece[(i + 1) % piece.size()];
      const Vec2& d = piece[(i + 2) % piece.size()];
      // Cross product of a to b with a to d: positive for a left turn, zero for corners on one
      // line, which is allowed.
      EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), 0.f) << "turns left at every corner";
    }
    // Added without abs, so a clockwise piece would reduce the sum.
    covered += host::detail::doubledArea(piece);
  }
  // The input may run clockwise and give a negative area: the clockwise unit square has -2, its
  // piece +2.
  EXPECT_NEAR(covered, std::abs(host::detail::doubledArea(c.corners)), 1e-4f);
}

// A convex ring within the limit stays whole. The U and the ten-corner ring are expected as
// corners minus two pieces, 8 - 2 = 6 and 10 - 2 = 8, which is the count of a plain triangulation.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonPieces,
    testing::Values(PiecesCase{"ConvexSquare", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 8, 1},
                    PiecesCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 8, 1},
                    PiecesCase{"ConcaveU", {{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 1}, {-1.5f, 1}, {-1.5f, 3}, {-2, 3}},
                               8, 6},
                    PiecesCase{"ConvexButTooManyCorners", regular(10, 1.f), 8, 8},
                    PiecesCase{"CornersOnOneLine", {{0, 0}, {1, 0}, {2, 0}}, 8, 0},
                    PiecesCase{"TooFewCorners", {{0, 0}, {1, 0}}, 8, 0}),
    testing_support::CaseName());

}  // namespace
