#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"

namespace Voxtale {

// Moves its object by `moveBy` over `duration` seconds once enabled, then
// disables itself. The move happens once: enabled again, it puts the object
// straight at the end position and disables itself again.
class SimpleTranslate : public host::Component {
 public:
  core::Vec3 moveBy = core::Vec3::zero();
  float duration = 0.f;  // 0 or less becomes 0.5 when created
  core::Vec3 startPos = core::Vec3::zero();
  float timer = 0.f;
  bool active = false;

  void awake() override;
  void onEnable() override { active = true; }
  void update() override;
};

}  // namespace Voxtale
