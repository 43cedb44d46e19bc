#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace behaviours {

// Turns its object every frame so that its forward axis points at the camera,
// keeping world up. The camera is found once, as the main camera, by the first
// billboard that sees one, and shared by all (again once it is destroyed).
class vr_billboard : public host::Component {
 public:
  static host::Ref<host::GameObject> tCam;

  void update() override;
};

}  // namespace behaviours
