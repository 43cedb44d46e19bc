#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace Voxtale {

// Spins its object: local Euler angles grow by `rate` degrees per second.
class ObjRotate : public host::Component {
 public:
  core::Vec3 rate{20.f, 30.f, 40.f};

  void update() override;
};

}  // namespace Voxtale
