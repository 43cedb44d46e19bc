#pragma once

#include <cstdint>

namespace tlk2 {

// Numbers drawn from the operating system's entropy: unpredictable from one
// process to the next (unlike the game's seeded random source).
class Entropy {
 public:
  // Uniform in [lowest, limit); lowest < limit.
  static std::uint32_t between(std::uint32_t lowest, std::uint32_t limit);
};

}  // namespace tlk2
