/*
 * Drives a whole session of the example game from a recorded input script and judges it by what
 * can be observed after each frame. play() feeds the script to the world, steps it, updates the
 * scene history and then moves `next` past the milestones that hold. The predicates lean on that
 * shared history, so the history has to be updated before they are asked. The test reads the
 * results only after the loop: the first milestone left over, the order of scenes, the script's
 * end and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/core/World.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Paths.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/Tallykeep2.hpp"
#include "save/game/TLK2_CG_Game_CultureSquare.hpp"
#include "save/game/TLK2_CG_Player.hpp"
#include "save/game/TLK2_CG_Scenes.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using tlk2::TLK2_CG_Scenes;

// Has to match the name the script gives its new slot: the save file, the current file name and
// the menu row are all compared with it.
constexpr const char* kSlot = "Meadow";
// Logged on a restore from the slot. Its count tells a restored scene from one opened as designed:
// 0 on the first visit to the rock world, 1 after the way back, 2 after playing the slot again.
constexpr const char* kLoadedFromSlot = "Loaded in a new scene";

// Plays the example game by the script that `make run` plays, frame by frame
// as the runner does, and checks its milestones in order: each one only
// after the one before it has been reached.
class CompleteGamePlaythroughTest : public testing_support::WorldTest {
 protected:
  struct Milestone {
    const char* name;
    // Asked after each frame while this milestone is the next one, and not again once it has
    // returned true.
    std::function<bool()> reached;
  };

  CompleteGamePlaythroughTest() {
    frameTime = 1.f / 60.f;
    content::registerAll(world);
  }

  // Stops when the game quits or, if the script gets stuck, after 300 s of game time: at 1/60 s a
  // frame that is about 18,000 frames.
  void play(const std::vector<Milestone>& milestones) {
    host::InputScript script =
        host::InputScript::load(world.paths().content / "scripts" / "CompleteGame.input");
    world.loadScene(TLK2_CG_Scenes::kMenuScene);
    const int lastFrame = static_cast<int>(300.f / frameTime);
    for (int frame = 0; frame < lastFrame && !world.application().quitRequested(); ++frame) {
      // Input goes in before the step so that this frame already sees it. The clock runs one frame
      // ahead of the index: frame 0 is played at 1/60 s, not at 0.
      script.apply(world.input(), static_cast<double>(frame + 1) * frameTime);
      step();
      // Comes after the step, which may have changed the scene, and before the milestones, which
      // read the visit count. The loop below can pass several milestones in one frame.
      noteSceneVisits();
      while (next < milestones.size() && milestones[next].reached()) ++next;
    }
    finished = script.finished();
  }

  // A visit is a change of the active scene's name, so returning to the World from the rock world
  // counts as a new visit, while reloading the same scene would not.
  void noteSceneVisits() {
    if (visits.empty() || visits.back() != world.activeSceneName()) {
      visits.push_back(world.activeSceneName());
      framesInScene = 0;
    }
    ++framesInScene;
  }

  // In its `visit`th scene (counted from 1), settled: the restore done and
  // felled trees gone at the end of the scene's first frame.
  bool settledIn(std::size_t visit, const char* scene) const {
    // The visit number must match exactly and the history only grows, so a milestone not met
    // during its visit can't be met later.
    return visits.size() == visit && visits.back() == scene && framesInScene >= 3;
  }

  tlk2::TLK2_CG_Player* player() const { return world.findObjectOfType<tlk2::TLK2_CG_Player>(); }

  // Holds only if the screen agrees with the counters, so a frame whose texts lag behind does not
  // pass. The plain function pointer means the lambdas given here can't capture anything.
  bool playerCounts(bool (*enough)(const tlk2::TLK2_CG_Player&)) const {
    const tlk2::TLK2_CG_Player* found = player();
    return found != nullptr && enough(*found) && found->woodText->text() == std::to_string(found->wood) &&
           found->rockText->text() == std::to_string(found->rock);
  }

  // The player component sits on a child object; it is the parent that walks, so its position is
  // compared. Height is ignored.
  bool standsNear(float x, float z) const {
    const tlk2::TLK2_CG_Player* found = player();
    if (found == nullptr) return false;
    const core::Vec3 at =
        testing_support::required(found->gameObject().parent(), "the player's body").transform().position();
    return std::abs(at.x - x) < 0.01f && std::abs(at.z - z) < 0.01f;
  }

  // The World as the player left it: felled trees gone, the one behind the
  // path standing, the culture built and the replanted wheat in its square.
  bool worldAsLeft() const {
    const host::GameObject* square = world.find("CultureSquare_01");
    const auto* soil = square != nullptr ? square->getComponent<tlk2::TLK2_CG_Game_CultureSquare>() : nullptr;
    return world.find("Tree_01") == nullptr && world.find("Rock_06") == nullptr &&
           world.find("Tree_07") != nullptr && world.find("Culture 1") != nullptr && soil != nullptr &&
           soil->Wheat;
  }

  bool slotHasMap(const char* map) const {
    // Selection is tested first, so the map lookup is not made while no slot is selected.
    return tlk2::TLK2::fileSelected() && tlk2::TLK2::CheckIfMapExists(map);
  }

  std::string slotFile() const { return (dataDir.path() / "Saves" / (std::string(kSlot) + ".sav")).string(); }

  // Returns false while the row is absent, so the milestone simply waits. The row's text and
  // sprite are checked first, then the slot's own record and the picture file on disk.
  bool menuListsTheSlotWithItsThumbnail() const {
    const host::GameObject* row = world.find("SaveItem");
    if (row == nullptr) return false;
    const auto& name = testing_support::componentOf<host::ui::Text>(
        testing_support::required(row->findChild("Name"), "the row's name"));
    const auto& thumbnail = testing_support::componentOf<host::ui::Image>(
        testing_support::required(row->findChild("ThumbMask/Thumbnail"), "the row's thumbnail"));
    if (name.text() != kSlot || thumbnail.sprite == nullptr) return false;
    for (const tlk2::TLK2_Save& slot : tlk2::TLK2::getSaves()) {
      if (slot.name == kSlot) return slot.hasThumbnail && std::filesystem::exists(slot.pathToThumbnail);
    }
    return false;
  }

  // Index of the first milestone not yet reached; equals the list's size when all are done.
  std::size_t next = 0;
  std::vector<std::string> visits;
  int framesInScene = 0;
  bool finished = false;
};

TEST_F(CompleteGamePlaythroughTest, TheScriptedPlaythroughReachesEveryMilestoneInOrder) {
  const std::vector<Milestone> milestones = {
      {"the new slot is created and selected in the World",
       [&] {
         return settledIn(2, TLK2_CG_Scenes::kWorldScene) && std::filesystem::exists(slotFile()) &&
                tlk2::TLK2::currentFileName() == std::string(kSlot) + ".sav";
       }},
      {"wood and rock for a culture are counted on the screen",
       [&] {
         // 20 wood and 30 rock are exactly what one culture costs.
         return playerCounts([](const tlk2::TLK2_CG_Player& p) { return p.wood >= 20 && p.rock >= 30; });
       }},
      {"wheat is planted, grown and harvested",
       [&] { return playerCounts([](const tlk2::TLK2_CG_Player& p) { return p.Wheat == 1; }); }},
      {"a culture is built", [&] { return world.find("Culture 1") != nullptr; }},
      {"the map World is saved in the slot", [&] { return slotHasMap(TLK2_CG_Scenes::kWorldMap); }},
      {"the rock world opens directly, at its spawn point",
       [&] {
         // The rock world has no map in the slot yet, so nothing may have been restored.
         return settledIn(3, TLK2_CG_Scenes::kRockWorldScene) && log.count(kLoadedFromSlot) == 0 &&
                !slotHasMap(TLK2_CG_Scenes::kRockWorldMap) && standsNear(0.f, 0.f);
       }},
      {"back through the portal, the World is restored as left, the player at its spawn point",
       [&] {
         // The rock world's map exists by now, because leaving through the portal saved it.
         return settledIn(4, TLK2_CG_Scenes::kWorldScene) && log.count(kLoadedFromSlot) == 1 &&
                worldAsLeft() && standsNear(40.f, 0.f) && slotHasMap(TLK2_CG_Scenes::kRockWorldMap);
       }},
      {"the menu lists the slot with its thumbnail",
       [&] { return settledIn(5, TLK2_CG_Scenes::kMenuScene) && menuListsTheSlotWithItsThumbnail(); }},
      {"playing the slot again restores its last map, the World",
       [&] {
         return settledIn(6, TLK2_CG_Scenes::kWorldScene) && log.count(kLoadedFromSlot) == 2 &&
                worldAsLeft() && standsNear(0.f, 0.f);
       }},
      {"the game is quit", [&] { return world.application().quitRequested(); }},
  };
  play(milestones);

  // Reports just the first milestone missed; those after it were never asked.
  for (std::size_t i = 0; i < milestones.size(); ++i) {
    if (i < next) continue;
    ADD_FAILURE() << "milestone not reached: " << milestones[i].name;
    break;
  }
  EXPECT_TRUE(finished) << "the script was not played to its end";
  EXPECT_EQ(visits, (std::vector<std::string>{TLK2_CG_Scenes::kMenuScene, TLK2_CG_Scenes::kWorldScene,
                                              TLK2_CG_Scenes::kRockWorldScene, TLK2_CG_Scenes::kWorldScene,
                                              TLK2_CG_Scenes::kMenuScene, TLK2_CG_Scenes::kWorldScene}));
  for (const host::CapturingLogSink::Entry& entry : log.entries())
    EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

}  // namespace
