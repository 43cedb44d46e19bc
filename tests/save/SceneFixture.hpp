#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "tests/save/SaveFixture.hpp"

namespace save_tests {

// Records every message the save system broadcasts, as "<scene>:<message>".
class MessageRecorder : public host::Component {
 public:
  std::vector<std::string>* record = nullptr;
  std::function<void(const std::string&)> onMessage;

  void OnBeginSaving() { note("OnBeginSaving"); }
  void OnSavingFinished() { note("OnSavingFinished"); }
  void OnSaved() { note("OnSaved"); }
  void OnLoadingBegin() { note("OnLoadingBegin"); }
  void TLK2_OnGlobalLoadingFinished() { note("TLK2_OnGlobalLoadingFinished"); }
  void OnLoadingFinished() { note("OnLoadingFinished"); }

  const host::Operations& operations() const override;

 private:
  void note(const std::string& message);
};

// A game component that answers information requests with the slot-scope
// value "Wood" = 7.
class WoodKeeper : public host::Component {
 public:
  void TLK2_AskForInformations();
  const host::Operations& operations() const override;
};

// Scenes "Game" and "Other", each with a save manager and a message recorder,
// and the template "Tree": a listened object with a renderer.
class SceneTest : public SaveTest {
 protected:
  SceneTest();

  // Loads a scene and steps one frame.
  void open(const std::string& scene);
  // A listened "Tree" at a position, with a colour.
  host::GameObject& plantTree(const core::Vec3& position, const core::RgbaF& colour = core::RgbaF::white());
  std::vector<std::string> messagesOf(const std::string& scene) const;
  void selectSlot(const std::string& name = "Slot1");
  pugi::xml_node slotRoot(pugi::xml_document& document) const;

  std::vector<std::string> messages;
  // Extra objects a scene builds, by scene name.
  std::map<std::string, std::function<void(host::World&)>> sceneExtras;
  std::function<void(const std::string&)> onMessage;
};

}  // namespace save_tests
