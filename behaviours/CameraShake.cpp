/*
 * Places the object each frame at its starting position plus an offset mixed from slow and quick
 * noise. start() must come first, because update() dereferences the noise sources created there.
 */
#include "behaviours/CameraShake.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Random.hpp"

namespace behaviours {

void CameraShake::start() {
  myTransform = &transform();
  initPos = myTransform->position();
  host::Random& random = world().random();
  noiseBigX.emplace(bigSpeed, random);
  noiseBigY.emplace(bigSpeed, random);
  noiseSmallX.emplace(smallSpeed, random);
  noiseSmallY.emplace(smallSpeed, random);
}

void CameraShake::update() {
  const float frameTime = world().time().deltaTime();
  const float bigX = noiseBigX->next(frameTime);
  const float smallX = noiseSmallX->next(frameTime);
  const float bigY = noiseBigY->next(frameTime);
  const float smallY = noiseSmallY->next(frameTime);
  // Offsets count from `initPos`, not the current position, so they never add up: bigX 1 and
  // smallX -1 give 3 - 0.5 = 2.5 with the default radii.
  myTransform->setPosition(initPos + core::Vec3{bigX * bigRadius + smallX * smallRadius,
                                                bigY * bigRadius + smallY * smallRadius, 0.f});
}

}  // namespace behaviours
