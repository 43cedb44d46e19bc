/*
 * Chooses templates, rotation and lifetime by isFatal, then spawn() creates one random entry in
 * the world and schedules its removal at once.
 */
#include "impact/BloodySpurtSFX.hpp"

#include "core/InvariantText.hpp"
#include "core/VectorText.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "impact/detail/NoRepeatChoice.hpp"

namespace impact {

void BloodySpurtSFX::ImpactHandler(core::Vec3 pos, core::Vec3 hitDirection, core::Vec3, bool isFatal) {
  if (isFatal) {
    spawn(spurtImpacts, pos, core::Quat::identity(), spurtSFX_lifetime);
  } else {
    // The effect looks against the shot: a hit travelling along (0, 0, 1) gives a forward axis of
    // (0, 0, -1).
    spawn(bulletImpacts, pos, core::Quat::lookRotation(-hitDirection, core::Vec3::up()), bulletSFX_lifetime);
  }
}

std::int32_t BloodySpurtSFX::getRandom(std::int32_t min, std::int32_t max) {
  return detail::drawOtherThan(randomPrev, min, max, world().random());
}

void BloodySpurtSFX::spawn(const std::vector<std::string>& templates, const core::Vec3& pos,
                           const core::Quat& rotation, float lifetime) {
  if (templates.empty()) return;
  const std::string& chosen =
      templates[static_cast<std::size_t>(getRandom(0, static_cast<std::int32_t>(templates.size())))];
  host::GameObject* effect = world().instantiate(chosen, pos, rotation);
  // The drawn index stays in randomPrev even when nothing was created.
  if (effect == nullptr) return;
  // The world does the waiting, so this component keeps no track of live effects.
  world().destroy(*effect, lifetime);
  host::Log::info("Spawned " + effect->name() + " at " + core::vectorText(pos) + " for " +
                  core::formatFloat(lifetime) + " s");
}

}  // namespace impact
