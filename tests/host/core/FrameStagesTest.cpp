#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/core/Service.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::WorldTest;
using Journal = std::vector<std::string>;

// Each overrides one frame-stage hook and notes "<label>.<hook>".
class StageHook : public host::Component {
 public:
  Journal* journal = nullptr;
  std::string label;
  std::function<void()> then;

 protected:
  void note(const char* hook) {
    journal->push_back(label + "." + hook);
    if (then) then();
  }
};
class FixedOnly : public StageHook {
  void fixedUpdate() override { note("fixed"); }
};
class UpdateOnly : public StageHook {
  void update() override { note("update"); }
};
class LateOnly : public StageHook {
  void lateUpdate() override { note("late"); }
};
class GuiOnly : public StageHook {
  void onGUI() override { note("gui"); }
};
class NoStageHook : public host::Component {};
// A public override, a class that only inherits it, and one that switches
// itself off and on again in start.
class PublicUpdate : public StageHook {
 public:
  void update() override { note("update"); }
};
class InheritedUpdate : public PublicUpdate {};
class SwitchesItselfInStart : public PublicUpdate {
 public:
  void start() override {
    setEnabled(false);
    setEnabled(true);
  }
};

class FrameStages : public WorldTest {
 protected:
  FrameStages() { frameTime = world.time().fixedDeltaTime(); }  // one physics step per frame

  template <class T>
  T& add(host::GameObject& object, std::string label) {
    T& added = object.addComponent<T>();
    added.journal = &journal;
    added.label = std::move(label);
    return added;
  }
  Journal frame() {
    journal.clear();
    step();
    return journal;
  }

  Journal journal;
};

// Components that leave a stage's hook to the base, beside and between those
// that override it, on one object and on others, change nothing of who is
// called in which order, frame after frame.
TEST_F(FrameStages, EveryOverriddenHookRunsEachFrameInCreationOrder) {
  host::GameObject& one = world.createObject("One");
  host::GameObject& two = world.createObject("Two");
  one.addComponent<NoStageHook>();
  add<LateOnly>(one, "a");
  add<UpdateOnly>(two, "b");
  two.addComponent<NoStageHook>();
  add<GuiOnly>(one, "c");
  add<FixedOnly>(two, "d");
  add<UpdateOnly>(one, "e");
  // From the first frame on: each component starts before the physics step.
  const Journal every{"d.fixed", "b.update", "e.update", "a.late", "c.gui"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(frame(), every);
  }
}

TEST_F(FrameStages, ComponentsAddedOrDestroyedDuringAFrameJoinOrLeaveTheStagesFromTheNextOne) {
  host::GameObject& object = world.createObject("O");
  UpdateOnly& first = add<UpdateOnly>(object, "first");
  LateOnly& doomed = add<LateOnly>(object, "doomed");
  EXPECT_EQ(frame(), (Journal{"first.update", "doomed.late"}));

  bool added = false;
  first.then = [&] {
    if (added) return;
    added = true;
    add<LateOnly>(world.createObject("New"), "new");
    world.destroy(doomed);
  };
  EXPECT_EQ(frame(), (Journal{"first.update", "doomed.late"}));  // "new" starts in the next frame
  EXPECT_EQ(frame(), (Journal{"first.update", "new.late"}));
}

TEST_F(FrameStages, ADisabledOrDeactivatedComponentKeepsItsPlaceForWhenItIsBack) {
  host::GameObject& object = world.createObject("O");
  UpdateOnly& paused = add<UpdateOnly>(object, "paused");
  add<UpdateOnly>(world.createObject("P"), "other");
  EXPECT_EQ(frame(), (Journal{"paused.update", "other.update"}));
  paused.setEnabled(false);
  EXPECT_EQ(frame(), (Journal{"other.update"}));
  paused.setEnabled(true);
  object.setActive(false);
  EXPECT_EQ(frame(), (Journal{"other.update"}));
  object.setActive(true);
  EXPECT_EQ(frame(), (Journal{"paused.update", "other.update"}));
}

// Inside one run of a stage: a component switched off by an earlier one is not
// called; one switched back on by an earlier one is called at its turn; one
// switched back on after its turn has passed waits for the next frame.
TEST_F(FrameStages, ASwitchInsideAStageTakesEffectAtTheSwitchedComponentsTurn) {
  UpdateOnly& first = add<UpdateOnly>(world.createObject("A"), "a");
  UpdateOnly& second = add<UpdateOnly>(world.createObject("B"), "b");
  UpdateOnly& third = add<UpdateOnly>(world.createObject("C"), "c");
  UpdateOnly& fourth = add<UpdateOnly>(world.createObject("D"), "d");
  EXPECT_EQ(frame(), (Journal{"a.update", "b.update", "c.update", "d.update"}));

  second.setEnabled(false);
  EXPECT_EQ(frame(), (Journal{"a.update", "c.update", "d.update"}));

  first.then = [&] {
    second.setEnabled(true);
    third.setEnabled(false);
  };
  EXPECT_EQ(frame(), (Journal{"a.update", "b.update", "d.update"}));

  first.then = nullptr;
  third.setEnabled(true);
  first.setEnabled(false);
  fourth.then = [&] { first.setEnabled(true); };
  EXPECT_EQ(frame(), (Journal{"b.update", "c.update", "d.update"}));
  fourth.then = nullptr;
  EXPECT_EQ(frame(), (Journal{"a.update", "b.update", "c.update", "d.update"}));
}

// However a class comes by its hook (its own public or private override, or
// one it inherits) the hook runs once a frame, in creation order, also when
// the component switched itself off and on while starting.
TEST_F(FrameStages, AHookRunsOnceAFrameHoweverItsClassComesByIt) {
  host::GameObject& object = world.createObject("O");
  add<PublicUpdate>(object, "public");
  add<UpdateOnly>(object, "private");
  add<InheritedUpdate>(object, "inherited");
  add<SwitchesItselfInStart>(object, "switched");
  const Journal every{"public.update", "private.update", "inherited.update", "switched.update"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(frame(), every);
  }
}

// Notes each service stage it hears; the first one, in the stage under test,
// creates a second service.
struct StageServiceLog {
  static inline Journal* journal = nullptr;
  static inline std::string spawnIn;
};
template <int N>
class StageService : public host::Service {
 public:
  explicit StageService(host::World& world) : Service(world) {}
  void fixedStep() override { note("fixedStep"); }
  void frameStart() override { note("frameStart"); }
  void renderFrame() override { note("renderFrame"); }

 private:
  void note(const std::string& stage) {
    StageServiceLog::journal->push_back(std::to_string(N) + "." + stage);
    if (N == 1 && stage == StageServiceLog::spawnIn) world().template service<StageService<2>>();
  }
};

// A service created inside a stage takes part in that same stage at once, and
// creating it does not disturb the services still to run.
TEST_F(FrameStages, AServiceCreatedDuringAServiceStageTakesPartInItAtOnce) {
  for (const std::string stage : {"fixedStep", "frameStart", "renderFrame"}) {
    SCOPED_TRACE(stage);
    host::World fresh;
    Journal heard;
    StageServiceLog::journal = &heard;
    StageServiceLog::spawnIn = stage;
    fresh.service<StageService<1>>();
    fresh.step(fresh.time().fixedDeltaTime());
    const auto position = [&](const std::string& entry) {
      return std::find(heard.begin(), heard.end(), entry) - heard.begin();
    };
    ASSERT_NE(position("2." + stage), static_cast<std::ptrdiff_t>(heard.size())) << "second service missed it";
    EXPECT_EQ(position("2." + stage), position("1." + stage) + 1);
  }
}

}  // namespace
