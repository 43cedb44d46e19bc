/*
 * Computes the rotation afresh from game time and the angles captured in awake(), so no error
 * builds up between frames.
 */
#include "behaviours/Rotation.hpp"

#include <cmath>

#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace behaviours {

float Rotation::pingPong(float time, float length) {
  if (length == 0.f) return 0.f;  // no swing rather than a rotation of NaN
  // For length 40, time 10 gives 40 - |10 - 40| = 10 and time 60 gives 40 - |60 - 40| = 20.
  return length - std::fabs(std::fmod(time, 2.f * length) - length);
}

void Rotation::awake() {
  tr = &transform();
  rotationStart = tr->eulerAngles();
}

void Rotation::lateUpdate() {
  const float t = world().time().time();
  // With the defaults x starts 10 degrees above its captured angle and is 10 below it after 40 s.
  tr->setEulerAngles({rotationStart.x + (rotLengthX * 0.5f - pingPong(t, rotLengthX)) * rotSpeedX,
                      rotationStart.y + t * rotSpeedY,
                      rotationStart.z + (rotLengthZ * 0.5f - pingPong(t, rotLengthZ)) * rotSpeedZ});
}

}  // namespace behaviours
