/*
 * Registers the scenes "Game" and "Other" and the template "Tree" with the test world, and passes
 * the save system's messages on to the tests. Loading a scene runs its builder, which points
 * `manager` at that scene's new manager and ties a recorder to the fixture's `messages` and
 * `onMessage`. selectSlot and slotRoot go through `manager`, so a scene is opened before they are
 * used.
 */
#include "tests/save/SceneFixture.hpp"

#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/World.hpp"
#include "host/render/Renderer.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"

namespace save_tests {

void WoodKeeper::TLK2_AskForInformations() { tlk2::Tallykeep2::Manager()->setIntGlobal("Wood", 7); }

const host::Operations& WoodKeeper::operations() const {
  static const host::OperationTable<WoodKeeper> table{
      {{"TLK2_AskForInformations", &WoodKeeper::TLK2_AskForInformations}}};
  return table;
}

const host::Operations& MessageRecorder::operations() const {
  // Built once, on the first call, and shared by all recorders, so the returned reference stays
  // valid. These names and the strings given to note() are written separately, and a rename has to
  // change both.
  static const host::OperationTable<MessageRecorder> table{{
      {"OnBeginSaving", &MessageRecorder::OnBeginSaving},
      {"OnSavingFinished", &MessageRecorder::OnSavingFinished},
      {"OnSaved", &MessageRecorder::OnSaved},
      {"OnLoadingBegin", &MessageRecorder::OnLoadingBegin},
      {"TLK2_OnGlobalLoadingFinished", &MessageRecorder::TLK2_OnGlobalLoadingFinished},
      {"OnLoadingFinished", &MessageRecorder::OnLoadingFinished},
  }};
  return table;
}

// The list gets the message with the scene active at that moment, as in "Game:OnSaved", while the
// hook gets the bare message. The list is filled first, so a hook already finds the message there.
// Either target may be unset.
void MessageRecorder::note(const std::string& message) {
  if (record != nullptr) record->push_back(world().activeSceneName() + ":" + message);
  if (onMessage) onMessage(message);
}

SceneTest::SceneTest() {
  for (const char* scene : {"Game", "Other"}) {
    // Only stores the builder; no object exists until open(). The captured `scene` points to a
    // string literal, so it remains valid after the loop.
    world.scenes().add(scene, [this, scene](host::World& w) {
      manager = &w.createObject("SaveManager").addComponent<tlk2::TLK2_Manager>();
      MessageRecorder& recorder = w.createObject("Recorder").addComponent<MessageRecorder>();
      recorder.record = &messages;
      // Reads the fixture's hook at each call instead of copying it, so a test may set or change
      // it after the scene is open.
      recorder.onMessage = [this](const std::string& message) {
        if (onMessage) onMessage(message);
      };
      // Extras run last and can rely on `manager` and the recorder being in place.
      if (auto extra = sceneExtras.find(scene); extra != sceneExtras.end()) extra->second(w);
    });
  }
  world.templates().add("Tree", [](host::World& w) -> host::GameObject& {
    host::GameObject& tree = w.createObject("Tree");
    tree.addComponent<tlk2::TLK2_GameObjectListener>().ResourceName = "Tree";
    tree.addComponent<host::Renderer>().sharedMaterials.push_back(
        std::make_shared<host::Material>("Bark", core::RgbaF{0.5f, 0.25f, 0.f, 1.f}));
    return tree;
  });
}

void SceneTest::open(const std::string& scene) {
  world.loadScene(scene);
  step();
}

host::GameObject& SceneTest::plantTree(const core::Vec3& position, const core::RgbaF& colour) {
  host::GameObject& tree = *world.instantiate("Tree");
  tree.transform().setPosition(position);
  tree.getComponent<host::Renderer>()->material()->setColor(colour);
  return tree;
}

std::vector<std::string> SceneTest::messagesOf(const std::string& scene) const {
  std::vector<std::string> found;
  for (const std::string& message : messages) {
    // The colon belongs to the match, so a scene whose name merely begins the same is not taken.
    // For "Game:OnSaved" the cut at 5 leaves "OnSaved".
    if (message.starts_with(scene + ":")) found.push_back(message.substr(scene.size() + 1));
  }
  return found;
}

void SceneTest::selectSlot(const std::string& name) { manager->SelectOrCreateFile(name); }

// The returned node refers into the caller's document and is valid only as long as that lives.
pugi::xml_node SceneTest::slotRoot(pugi::xml_document& document) const {
  parse(manager->SelectedFilePath, document);
  return document.document_element();
}

}  // namespace save_tests
