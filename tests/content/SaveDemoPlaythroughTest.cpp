/*
 * Drives the save demonstration with its input script and checks a list of milestones against the
 * live world after each frame. A milestone is a name and a condition, and a condition is first
 * asked once the one before it has held, so the list fixes the order as well as the content. The
 * conditions read the carried values, the saved map, the log and the texts on screen, and together
 * they follow the play from the console to the mini-game and back until it quits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/core/World.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Application.hpp"
#include "host/platform/Paths.hpp"
#include "host/ui/Text.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/Tallykeep2.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::componentOf;
using testing_support::objectNamed;

// Plays the save demonstrations by their script, frame by frame as the
// runner does, and checks their milestones in order.
class SaveDemoPlaythroughTest : public testing_support::WorldTest {
 protected:
  // The name serves the failure message. The condition is asked again frame after frame until it
  // holds, so it should only look at the world and not change it.
  struct Milestone {
    const char* name;
    std::function<bool()> reached;
  };

  SaveDemoPlaythroughTest() {
    frameTime = 1.f / 60.f;
    content::registerAll(world);
  }

  // Answers how many milestones were reached, which is also the index of the first one that was
  // not. Several may be passed in the same frame, and one that has been passed is not asked again,
  // so it need not stay true.
  std::size_t play(const std::vector<Milestone>& milestones) {
    host::InputScript script = host::InputScript::load(world.paths().content / "scripts" / "SaveDemo.input");
    world.loadScene("TK_Demo_ValueConsole");
    std::size_t next = 0;
    // At 60 frames a second this allows 20 seconds, 1200 frames, and ends sooner when the
    // demonstration asks to quit.
    for (int frame = 0; frame < 20 * 60 && !world.application().quitRequested(); ++frame) {
      // The time is that of the frame's end, 1/60 s for the first one. Multiplying the frame
      // number avoids the rounding drift of adding up frame times.
      script.apply(world.input(), static_cast<double>(frame + 1) * frameTime);
      step();
      while (next < milestones.size() && milestones[next].reached()) ++next;
    }
    EXPECT_TRUE(script.finished());
    return next;
  }

  // May be null. The first milestone tests for that; the later ones are asked only after it has
  // held and use the pointer directly.
  const tlk2::TLK2_ValueTransitor* carrier() const { return tlk2::TLK2::ValueTransitor(); }

  // Rows already marked for destruction can still be among the children, so they are left out;
  // otherwise a refreshed list could count old and new rows together.
  std::size_t shownRows() const {
    const host::GameObject* values = world.find("Values");
    std::size_t rows = 0;
    if (values != nullptr) {
      for (const host::GameObject* row : values->children()) rows += row->destroyPending() ? 0 : 1;
    }
    return rows;
  }

  // A scene without this text gives an empty string, which matches none of the expected numbers.
  std::string listened() const {
    const host::GameObject* text = world.find("ListenedObjects");
    return text != nullptr ? componentOf<host::ui::Text>(*text).text() : std::string();
  }

  bool inScene(const char* scene) const { return world.activeSceneName() == scene; }
};

TEST_F(SaveDemoPlaythroughTest, TheScriptedDemonstrationReachesEveryMilestoneInOrder) {
  const std::vector<Milestone> milestones = {
      {"Coins, Greeting and Speed are carried as int, string and float, and shown",
       [&] {
         const auto* c = carrier();
         return c != nullptr && c->getInt("Coins") == 12 && c->getString("Greeting") == "Hello there" &&
                c->getFloat("Speed") == 2.5f && c->getType("Speed") == "float" && shownRows() == 4;
       }},
      {"a value that is no integer is refused",
       [&] {
         return logged("\"twelve\" is not an integer; nothing was carried") &&
                !carrier()->getValueExists("Broken");
       }},
      {"the mini-game counts four spawned objects",
       [&] { return inScene("TK_Demo_HugeObjects") && listened() == "4"; }},
      {"the map Huge_01 is saved with both senders' values",
       [&] {
         // The Oracle's value counts as saved whether it is found among the map's values or the
         // global ones.
         return tlk2::TLK2::CheckIfMapExists("Huge_01") && tlk2::TLK2::getFloat("Lantern's Value") == 3.25f &&
                (tlk2::TLK2::getValueExists("Oracle's Value") ||
                 tlk2::TLK2::getValueExistsGlobal("Oracle's Value"));
       }},
      {"a fifth object is spawned", [&] { return listened() == "5"; }},
      {"loading the save brings back the four saved objects",
       [&] {
         // The count had reached five in the milestone before, so four here means that the load
         // brought back the saved state rather than leaving the scene as it was.
         const host::GameObject* loaded = world.find("LoadedObjects");
         return logged("Loaded in a new scene") && loaded != nullptr && loaded->childCount() == 4 &&
                listened() == "4";
       }},
      {"back in the console, the carried values are shown again",
       [&] {
         return inScene("TK_Demo_ValueConsole") && shownRows() == 4 && carrier()->getInt("Coins") == 12;
       }},
      {"auto-load is switched off and carried so", [&] { return !carrier()->getBool("AutoLoader"); }},
      {"the demonstration is quit", [&] { return world.application().quitRequested(); }},
  };
  const std::size_t reached = play(milestones);
  // The comparison guards the index: when everything was reached, the count equals the list's size
  // and names no element.
  if (reached < milestones.size()) ADD_FAILURE() << "milestone not reached: " << milestones[reached].name;
  for (const host::CapturingLogSink::Entry& entry : log.entries())
    EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

}  // namespace
