#pragma once

#include "core/Vec3.hpp"
#include "host/physics/Joint.hpp"

namespace host {

// A joint that lets the connected body turn only about `axis` through
// `anchor` (both in this object's local space), within `minAngle` and
// `maxAngle` degrees of where it was connected when `useLimits` is set.
class HingeJoint : public Joint {
 public:
  const core::Vec3& anchor() const { return anchor_; }
  void setAnchor(const core::Vec3& anchor);
  const core::Vec3& axis() const { return axis_; }
  void setAxis(const core::Vec3& axis);
  bool useLimits() const { return useLimits_; }
  float minAngle() const { return minAngle_; }
  float maxAngle() const { return maxAngle_; }
  // Limits the turn to [minAngle, maxAngle] degrees (ordered if given the other way).
  void setLimits(float minAngle, float maxAngle);
  void clearLimits();

  // How far, in degrees, the connected body has turned about the axis (by
  // the host's turning sense) relative to this object since it was connected.
  float angle() const;

 private:
  core::Vec3 anchor_ = core::Vec3::zero();
  core::Vec3 axis_ = core::Vec3::right();
  bool useLimits_ = false;
  float minAngle_ = 0.f;
  float maxAngle_ = 0.f;
};

}  // namespace host
