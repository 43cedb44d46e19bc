#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace behaviours {

// Turns the object about its own axes at `Axis` degrees per second, times `smooth`.
class AxisRotator : public host::Component {
 public:
  core::Vec3 Axis = core::Vec3::zero();
  float smooth = 1.f;

  void update() override;
};

}  // namespace behaviours
