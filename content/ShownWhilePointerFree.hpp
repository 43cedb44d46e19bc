#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace content {

// Shows `target` while the pointer moves freely (not held by the first-person
// view), so buttons appear only when the player can reach them.
class ShownWhilePointerFree : public host::Component {
 public:
  host::Ref<host::GameObject> target;

  void update() override;
};

}  // namespace content
