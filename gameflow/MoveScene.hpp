#pragma once

#include <string>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/CanvasGroup.hpp"

namespace gameflow {

// A level-change volume. When the player walks in it records the level
// reached ("activelevel"), fades a full-screen overlay to opaque over 2
// seconds, holds it 2 more seconds and loads the next scene by name.
class MoveScene : public host::Component {
 public:
  std::string loadlevel;
  host::Ref<host::ui::CanvasGroup> uiElement;
  host::Ref<host::GameObject> myObject;
  int levelIndex = 0;

  void onTriggerEnter(host::Collider& other) override;

  // Fades uiElement from its current alpha to opaque over 2 seconds.
  void fadeIn();
  host::Routine FadeCanvasGroup(host::Ref<host::ui::CanvasGroup> cg, float Start, float end, float lerptime);
  void ChangeLevel();
  // Runs ChangeLevel 2 seconds of game time later.
  void AdFunction();

  const host::Operations& operations() const override;
};

}  // namespace gameflow
