/*
 * Adds scaled mouse movement to the object's Euler angles each frame, leaving z as it was.
 */
#include "behaviours/RoatateCamera.hpp"

#include "host/core/World.hpp"
#include "host/input/Input.hpp"

namespace behaviours {

void RoatateCamera::update() {
  const host::Input& input = world().input();
  const core::Vec3 e = transform().eulerAngles();
  // Mouse Y is subtracted, so a positive value lowers the x angle.
  transform().setEulerAngles(
      {e.x - input.getAxis("Mouse Y") * senstivity, e.y + input.getAxis("Mouse X") * senstivity, e.z});
}

}  // namespace behaviours
