/*
 * Walks a point through shared Perlin noise and rescales what it reads to a signed signal.
 */
#include "behaviours/Noise.hpp"

#include "behaviours/detail/PerlinNoise.hpp"
#include "host/platform/Random.hpp"

namespace behaviours {

Noise::Noise(float pointSpeed, host::Random& random) : speed(pointSpeed) {
  seed.x = random.value();
  seed.y = random.value();
}

float Noise::next(float frameTime) {
  seed += core::Vec2::one() * (speed * frameTime);
  // Stretches 0..1 to -1..1, so 0.75 becomes 0.5.
  return 2.f * detail::PerlinNoise::shared().at(seed.x, seed.y) - 1.f;
}

}  // namespace behaviours
