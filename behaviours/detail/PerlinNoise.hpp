#pragma once

#include <array>
#include <cstdint>

namespace behaviours::detail {

// Two-dimensional gradient noise: each lattice point gets one of eight unit
// gradients from a permutation table shuffled by the seed, and the four
// corners' contributions are blended with the quintic fade 6t^5 - 15t^4 + 10t^3.
// The field is smooth, repeats every 256 units, is exactly 0.5 at every
// lattice point and lies within 0..1.
class PerlinNoise {
 public:
  explicit PerlinNoise(std::uint32_t seed);

  // The noise at (x, y), in 0..1.
  float at(float x, float y) const;

  // The generator every noise source of the game shares.
  static const PerlinNoise& shared();

 private:
  // The signed noise, within +-sqrt(1/2).
  double signedAt(double x, double y) const;
  int hash(int x, int y) const;

  std::array<std::uint8_t, 512> permutation_{};
};

}  // namespace behaviours::detail
