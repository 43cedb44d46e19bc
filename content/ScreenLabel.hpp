#pragma once

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace host {
class GameObject;
}

namespace content {

// Keeps a label of a canvas over an object of the scene: each frame, after
// the objects have moved, the label's rectangle (anchored to the canvas's
// lower-left corner) is placed where the main camera sees the point `offset`
// above the target; the label is hidden while that point is behind the camera.
class ScreenLabel : public host::Component {
 public:
  host::Ref<host::GameObject> target;
  host::Ref<host::GameObject> label;
  core::Vec3 offset{0.f, 1.f, 0.f};

  void lateUpdate() override;
};

}  // namespace content
