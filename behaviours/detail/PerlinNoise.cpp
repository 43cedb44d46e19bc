/*
 * Shuffles a table of 0..255 once from a seed, then evaluates noise from it without changing any
 * state. at() calls signedAt(), which hashes the four corners of the cell and blends their
 * gradient contributions, and at() rescales the signed result.
 */
#include "behaviours/detail/PerlinNoise.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace behaviours::detail {
namespace {

constexpr double kHalfSqrt2 = 0.70710678118654752;
// Unit gradients at every eighth of a turn.
constexpr double kGradients[8][2] = {{1, 0},  {kHalfSqrt2, kHalfSqrt2},   {0, 1},  {-kHalfSqrt2, kHalfSqrt2},
                                     {-1, 0}, {-kHalfSqrt2, -kHalfSqrt2}, {0, -1}, {kHalfSqrt2, -kHalfSqrt2}};
// With unit gradients two-dimensional gradient noise stays within this bound.
constexpr double kBound = kHalfSqrt2;

// Its first and second derivatives are zero at 0 and 1, which keeps the joins between cells
// smooth.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// A small, fully specified generator, so a seed gives the same table everywhere.
std::uint32_t nextSplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

PerlinNoise::PerlinNoise(std::uint32_t seed) {
  std::array<std::uint8_t, 256> table{};
  std::iota(table.begin(), table.end(), std::uint8_t{0});
  std::uint64_t state = seed;
  // A Fisher-Yates shuffle: j is drawn from 0..i and entries are only swapped, so each value stays
  // in the table exactly once.
  for (std::size_t i = table.size() - 1; i > 0; --i) {
    const std::size_t j = nextSplitMix(state) % (i + 1);
    std::swap(table[i], table[j]);
  }
  std::copy(table.begin(), table.end(), permutation_.begin());
  // The second copy lets hash() add y to a table value without wrapping, as the largest index is
  // 255 + 255 = 510.
  std::copy(table.begin(), table.end(), permutation_.begin() + 256);
}

const PerlinNoise& PerlinNoise::shared() {
  // Built on the first call, and only once even when threads arrive together.
  static const PerlinNoise noise(0u);
  return noise;
}

int PerlinNoise::hash(int x, int y) const {
  // The masks also wrap a right-hand corner at 256 back to 0, which joins the edges of the
  // repeating field.
  return permutation_[static_cast<std::size_t>(permutation_[static_cast<std::size_t>(x & 255)] + (y & 255))];
}

double PerlinNoise::signedAt(double x, double y) const {
  const double cellX = std::floor(x);
  const double cellY = std::floor(y);
  // Wrapping the cell keeps the int conversion defined for any finite input.
  const int ix = static_cast<int>(std::fmod(cellX, 256.0) + 256.0) & 255;
  // fmod keeps the sign of its input: cell -1 gives 255, while cell 3 gives 259, which the mask
  // returns to 3.
  const int iy = static_cast<int>(std::fmod(cellY, 256.0) + 256.0) & 255;
  const double fx = x - cellX;
  const double fy = y - cellY;
  auto corner = [&](int dx, int dy) {
    const double* g = kGradients[hash(ix + dx, iy + dy) & 7];
    // The dot product of the gradient and the offset from this corner, so a corner contributes
    // nothing at its own position.
    return g[0] * (fx - dx) + g[1] * (fy - dy);
  };
  const double u = fade(fx);
  const double v = fade(fy);
  return lerp(lerp(corner(0, 0), corner(1, 0), u), lerp(corner(0, 1), corner(1, 1), u), v);
}

float PerlinNoise::at(float x, float y) const {
  // Maps -kBound, 0 and +kBound to 0, 0.5 and 1; the clamp then catches rounding past either end.
  const double scaled = 0.5 + 0.5 * signedAt(x, y) / kBound;
  return static_cast<float>(std::clamp(scaled, 0.0, 1.0));
}

}  // namespace behaviours::detail
