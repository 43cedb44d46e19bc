#include "host/platform/RandomDirection.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/platform/Random.hpp"

namespace host {

core::Vec3 onUnitSphere(Random& random) {
  // Equal heights cut equal areas off a sphere, so a uniform height and a
  // uniform turn give a uniform direction.
  const float height = random.range(-1.f, 1.f);
  const float turn = random.range(0.f, 2.f * std::numbers::pi_v<float>);
  const float ring = std::sqrt(std::max(0.f, 1.f - height * height));
  return {ring * std::cos(turn), height, ring * std::sin(turn)};
}

}  // namespace host
