#pragma once

#include <cstdint>
#include <vector>

#include "core/Vec3.hpp"
#include "host/audio/AudioClip.hpp"
#include "host/core/Component.hpp"

namespace impact {

// Plays a flesh-impact sound once at a hit point, a heavier one for a hit
// that damaged or destroyed a part.
class BloodySoundSFX : public host::Component {
 public:
  std::vector<host::AudioClip::Ref> fleshImpacts;
  std::vector<host::AudioClip::Ref> fatalImpacts;
  // The index last chosen, from either list.
  std::int32_t randomPrev = 0;

  // `hitDirection` and `hitNormal` are not used.
  void ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3 hitNormal, bool isFatal);

  // A uniform index in [min, max) other than randomPrev, stored there; with a
  // single index, that one.
  std::int32_t getRandom(std::int32_t min, std::int32_t max);
};

}  // namespace impact
