/*
 * Settles on a target and a fixed offset at start, then places the object from both every frame.
 */
#include "behaviours/FollowTarget.hpp"

#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Camera.hpp"

namespace behaviours {

void FollowTarget::start() {
  if (!target) {
    host::Camera* camera = host::Camera::main(world());
    if (camera == nullptr) {
      host::Log::info("FollowTarget needs a target to be assigned");
      enable = false;
      return;
    }
    target = camera->gameObject();
  } else {
    enable = true;
  }
  // With the target at x = 10 and the object at 4 the offset is 6; a target moved to 12 puts the
  // object at 6.
  if (enable) playerOffset = target->transform().position() - transform().position();
}

void FollowTarget::update() {
  // A target destroyed later leaves the object where it is.
  if (!enable || !target) return;
  transform().setPosition(target->transform().position() - playerOffset);
}

}  // namespace behaviours
