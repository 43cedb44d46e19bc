#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace host::ui {

// Keeps the user interface's current selection: the entry that keyboard and
// gamepad navigation act on.
class EventSystem : public Component {
 public:
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void setSelectedGameObject(GameObject* selected) { selected_.reset(selected); }

  // A pointer click on `target`, or on empty space when it is nullptr: the
  // click selects what it hit (nothing, on empty space) and clicks its button.
  void pointerClick(GameObject* target);
  // The pointer came to rest over `target`: its event trigger, if any, hears it.
  void pointerEnter(GameObject& target);

 private:
  Ref<GameObject> selected_;
};

}  // namespace host::ui
