#pragma once

#include <string>
#include <string_view>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace host::ui {

class Selectable;

// Keeps the user interface's current selection, the widget that keyboard and
// gamepad navigation act on, and hands the user's input to widgets. Every
// frame the scene's event system (the first active one; others stay idle):
//  - delivers the input's widget clicks, in order, to the named objects;
//  - passes the text typed this frame to the selected widget;
//  - sends a move to the selected widget for each arrow key that went down;
//  - sends a submit to the selected widget when `submitButton` went down.
class EventSystem : public Component {
 public:
  std::string submitButton = "Submit";

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // The widget selected before, if another, hears that its selection ended.
  void setSelectedGameObject(GameObject* selected);

  // A pointer click on `target`, or on empty space when it is nullptr. The
  // click goes to the nearest widget in `target` or its ancestors: that widget
  // is selected and answers the click. With no widget, `target` is selected.
  // Under a canvas group that does not block raycasts the click passes
  // through, as on empty space; a widget that takes no actions (not
  // interactable, or under a group that turns interaction off) stops the
  // click, and nothing is selected.
  void pointerClick(GameObject* target);
  // The pointer came to rest over `target`: its event trigger, if any, hears it.
  void pointerEnter(GameObject& target);

  void update() override;

 private:
  // The first enabled event system on an active object serves the scene.
  bool servesTheScene() const;
  void deliverClick(std::string_view objectName);
  void deliverMoves(Selectable& widget) const;
  Selectable* selectedWidget() const;

  Ref<GameObject> selected_;
};

}  // namespace host::ui
