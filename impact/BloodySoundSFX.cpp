/*
 * Picks a clip list by isFatal, draws an index from it and plays that clip at the hit point.
 */
#include "impact/BloodySoundSFX.hpp"

#include "core/VectorText.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "impact/detail/NoRepeatChoice.hpp"

namespace impact {

void BloodySoundSFX::ImpactHandler(core::Vec3 pos, core::Vec3, core::Vec3, bool isFatal) {
  const auto& clips = isFatal ? fatalImpacts : fleshImpacts;
  // Leaves before the draw, as [0, 0) holds no index.
  if (clips.empty()) return;
  const auto& clip = clips[static_cast<std::size_t>(getRandom(0, static_cast<std::int32_t>(clips.size())))];
  if (!clip) return;
  host::AudioSource::playClipAtPoint(world(), clip, pos);
  host::Log::info("Playing " + clip->name() + " at " + core::vectorText(pos));
}

// Both lists share randomPrev, so an index used for one is also avoided in the next draw from the
// other.
std::int32_t BloodySoundSFX::getRandom(std::int32_t min, std::int32_t max) {
  return detail::drawOtherThan(randomPrev, min, max, world().random());
}

}  // namespace impact
