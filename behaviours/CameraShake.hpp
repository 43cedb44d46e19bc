#pragma once

#include <optional>

#include "behaviours/Noise.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace behaviours {

// Shakes the object in its world x-y plane around where it stood before its
// first frame: a slow wide wander plus a quick small tremble, each from two
// noise sources. Nothing else can move the object while it shakes.
class CameraShake : public host::Component {
 public:
  host::Transform* myTransform = nullptr;  // own placement, set before the first frame
  core::Vec3 initPos;
  float bigRadius = 3.f;
  float bigSpeed = 0.5f;
  float smallRadius = 0.5f;
  float smallSpeed = 2.f;
  // Created before the first frame.
  std::optional<Noise> noiseBigX;
  std::optional<Noise> noiseBigY;
  std::optional<Noise> noiseSmallX;
  std::optional<Noise> noiseSmallY;

  void start() override;
  void update() override;
};

}  // namespace behaviours
