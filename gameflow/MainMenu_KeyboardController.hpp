#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/EventSystem.hpp"

namespace gameflow {

// Keeps a menu entry selected for keyboard and gamepad navigation: when the
// selection is lost (a click on empty space) the last entry is selected again.
class MainMenu_KeyboardController : public host::Component {
 public:
  host::Ref<host::ui::EventSystem> eventSystem;
  host::Ref<host::GameObject> currentSelectedGameobject;

  void start() override;
  void update() override;
  // An absent object is ignored.
  void SetNextSelectedGameobject(host::GameObject* next);

 private:
  bool requireEventSystem();
};

}  // namespace gameflow
