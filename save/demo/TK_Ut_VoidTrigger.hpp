#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace tlk2 {

// Broadcasts the message named `Void` to every active object, once each time
// `activate` is set (by a designer binding or an animation event).
class TK_Ut_VoidTrigger : public host::Component {
 public:
  std::string Void;
  bool activate = false;

  void update() override;
};

}  // namespace tlk2
