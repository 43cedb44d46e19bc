#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace behaviours {

// A slow sway: after every frame's work the object's world rotation is its
// starting rotation swung back and forth about x and z (triangle waves of
// rotLengthX and rotLengthZ seconds each way) and turned steadily about y.
class Rotation : public host::Component {
 public:
  float rotSpeedX = 0.5f;   // degrees per second of the x swing
  float rotLengthX = 40.f;  // seconds each way of the x swing
  float rotSpeedY = 2.5f;   // degrees per second about y
  float rotSpeedZ = 0.4f;
  float rotLengthZ = 80.f;
  host::Transform* tr = nullptr;  // own placement, set when created
  core::Vec3 rotationStart;       // world Euler angles when created

  // The triangle wave rising from 0 to `length` over `length` seconds and
  // falling back over the next `length`; 0 for a length of 0.
  static float pingPong(float time, float length);

  void awake() override;
  void lateUpdate() override;
};

}  // namespace behaviours
