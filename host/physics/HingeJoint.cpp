/*
 * Stores the hinge's settings and measures its angle. Each setter calls changed() so the joint's
 * version moves on, while angle() compares the present rotations with the one recorded on
 * connection.
 */
#include "host/physics/HingeJoint.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Quat.hpp"
#include "host/core/Transform.hpp"
#include "host/physics/Rigidbody.hpp"

namespace host {

void HingeJoint::setAnchor(const core::Vec3& anchor) {
  anchor_ = anchor;
  changed();
}

void HingeJoint::setAxis(const core::Vec3& axis) {
  axis_ = axis;
  changed();
}

void HingeJoint::setLimits(float minAngle, float maxAngle) {
  useLimits_ = true;
  // Either order works: limits of 30 and -10 are kept as -10 to 30.
  minAngle_ = std::min(minAngle, maxAngle);
  maxAngle_ = std::max(minAngle, maxAngle);
  changed();
}

void HingeJoint::clearLimits() {
  useLimits_ = false;
  changed();
}

// Reads 0 when no body is connected.
float HingeJoint::angle() const {
  const Rigidbody* connected = connectedBody();
  if (connected == nullptr) return 0.f;
  // The connected body's turn since connection, in this object's frame; its
  // twist about the hinge axis is the angle.
  const core::Quat now = transform().rotation().inverse() * connected->transform().rotation();
  const core::Quat turn = now * connectedRotation().inverse();
  const core::Vec3 unit = axis_.normalized();
  // The part of the rotation's vector along the hinge; any tilt off the axis is left out.
  const float along = core::Vec3::dot(core::Vec3{turn.x, turn.y, turn.z}, unit);
  const float radians = 2.f * std::atan2(along, turn.w);
  float degrees = radians * 180.f / std::numbers::pi_v<float>;
  // Doubling the arctangent can reach 360 degrees either way, so a turn of 270 is reported as -90.
  if (degrees > 180.f) degrees -= 360.f;
  if (degrees < -180.f) degrees += 360.f;
  return degrees;
}

}  // namespace host
