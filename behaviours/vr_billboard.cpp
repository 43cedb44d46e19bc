/*
 * Looks up the main camera only while the shared reference tests empty, then aims at its current
 * position; with no main camera, rotation stays untouched until a later update.
 */
#include "behaviours/vr_billboard.hpp"

#include "host/core/StaticState.hpp"
#include "host/render/Camera.hpp"

namespace behaviours {

host::Ref<host::GameObject> vr_billboard::tCam;

namespace {
const host::StaticReset cameraReset(vr_billboard::tCam);
}  // namespace

void vr_billboard::update() {
  if (!tCam) {
    host::Camera* camera = host::Camera::main(world());
    if (camera == nullptr) return;
    tCam = camera->gameObject();
  }
  transform().lookAt(tCam->transform().position(), core::Vec3::up());
}

}  // namespace behaviours
