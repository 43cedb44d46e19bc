#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Quat.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace impact {

// Spawns a short-lived blood effect at a hit point: a bullet impact facing
// back towards the shooter for an ordinary hit, an unrotated blood spurt for a
// hit that damaged or destroyed a part. The effects are object templates; they
// are not attached to the character.
class BloodySpurtSFX : public host::Component {
 public:
  std::vector<std::string> bulletImpacts;
  float bulletSFX_lifetime = 2.f;
  std::vector<std::string> spurtImpacts;
  float spurtSFX_lifetime = 4.f;
  // The index last chosen, from either list.
  std::int32_t randomPrev = 0;

  // `hitNormal` is not used.
  void ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal);

  // A uniform index in [min, max) other than randomPrev, stored there; with a
  // single index, that one.
  std::int32_t getRandom(std::int32_t min, std::int32_t max);

 private:
  void spawn(const std::vector<std::string>& templates, const core::Vec3& pos, const core::Quat& rotation,
             float lifetime);
};

}  // namespace impact
