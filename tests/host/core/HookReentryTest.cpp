/*
 * Exercises a world whose hooks interfere with it: while it destroys, switches, reparents or
 * unloads objects, a callback in one of their hooks changes those same objects or their
 * surroundings. Reacting carries the interfering callback, and Counted plays the bystander whose
 * hook counts show whether it was skipped or visited twice. Tests install the callback, trigger
 * one change, usually step the world, then compare counts, references and the scheduler's active
 * routines.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Scenes.hpp"
#include "host/core/Scheduler.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

// Hooks that change the scene graph, the components or the routines of the very
// objects the world is walking through when it calls them.
namespace {

using testing_support::WorldTest;

// Runs a chosen action from one of its hooks and counts the hooks it received.
class Reacting : public host::Component {
 public:
  // An empty callback is skipped. On an active object awake and onEnable have already run when
  // addComponent returns, so a test that must catch the first call adds the component to an
  // inactive object or inside construct.
  std::function<void(Reacting&)> onAwakeDo;
  std::function<void(Reacting&)> onEnableDo;
  std::function<void(Reacting&)> onDisableDo;
  std::function<void(Reacting&)> onDestroyDo;
  int enables = 0;
  int disables = 0;
  int destroys = 0;

  void awake() override {
    if (onAwakeDo) onAwakeDo(*this);
  }
  void onEnable() override {
    // Counted before the callback runs, so a callback can recognise the first call by a count of
    // 1.
    ++enables;
    if (onEnableDo) onEnableDo(*this);
  }
  void onDisable() override {
    ++disables;
    if (onDisableDo) onDisableDo(*this);
  }
  void onDestroy() override {
    ++destroys;
    if (onDestroyDo) onDestroyDo(*this);
  }

  // Never finishes by itself, so it stays active until something stops it. The count rises only
  // after a resumption: a routine that is started but never resumed leaves ticks at 0.
  host::Routine ticking(int& ticks) {
    for (;;) {
      co_await host::nextFrame();
      ++ticks;
    }
  }
};

// Counts its own hooks; the counters outlive the component.
struct Tally {
  int awakes = 0;
  int enables = 0;
  int disables = 0;
  int destroys = 0;
};
class Counted : public host::Component {
 public:
  explicit Counted(Tally& tally) : tally_(tally) {}
  void awake() override { ++tally_.awakes; }
  void onEnable() override { ++tally_.enables; }
  void onDisable() override { ++tally_.disables; }
  void onDestroy() override { ++tally_.destroys; }

 private:
  Tally& tally_;
};

// The tallies outlive the world, whose teardown still reports destroys.
struct TallyHolder {
  // A deque keeps references to its elements valid when emplace_back adds more; a vector could
  // move them and leave Counted with a dangling reference.
  std::deque<Tally> tallies;
  Tally& newTally() { return tallies.emplace_back(); }
};
// Bases are destroyed in reverse order, so TallyHolder must stay first for the tallies to be there
// during the world's teardown.
class HookReentry : public TallyHolder, public WorldTest {};

TEST_F(HookReentry, TwoDelayedDestroysOfOneComponentDueTogetherDestroyItOnce) {
  host::GameObject& object = world.createObject("A");
  auto& doomed = object.addComponent<Reacting>();
  host::Ref<Reacting> ref(doomed);
  world.destroy(doomed, 0.03f);
  // Both requests carry the same delay and expire together, so the second finds its target already
  // dealt with.
  world.destroy(doomed, 0.03f);
  step(3);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(object.components().empty());
  ASSERT_NE(world.find("A"), nullptr);
}

TEST_F(HookReentry, WhatADestroyedObjectGainsInItsLastHooksGoesWithIt) {
  struct Case {
    const char* what;
    bool inOnDestroy;  // otherwise in onDisable
  };
  for (const Case& c : {Case{"onDisable", false}, Case{"onDestroy", true}}) {
    SCOPED_TRACE(c.what);
    // A fresh tally for each pass keeps the counts of the two cases apart.
    Tally& gained = newTally();
    host::GameObject& object = world.createObject("Doomed");
    auto& reacting = object.addComponent<Reacting>();
    auto gain = [&](Reacting& self) {
      // Grows the component list of the object whose hooks are being run at this moment.
      for (int i = 0; i < 8; ++i) self.gameObject().addComponent<Counted>(gained);
      world.createObject("LateChild", &self.gameObject()).addComponent<Counted>(gained);
    };
    (c.inOnDestroy ? reacting.onDestroyDo : reacting.onDisableDo) = gain;
    host::Ref<host::GameObject> ref(object);
    world.destroy(object);
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.find("LateChild"), nullptr);
    // Eight components on the object itself plus one on LateChild make 9.
    EXPECT_EQ(gained.destroys, 9) << "every gained component is destroyed with the object";
    // Only the balance matters here: whatever was enabled on the way out must also have been
    // disabled.
    EXPECT_EQ(gained.enables, gained.disables);
    step();  // the frame stages must not reach any freed component
  }
}

TEST_F(HookReentry, RoutineStartedFromOnDestroyDoesNotOutliveItsComponent) {
  int ticks = 0;
  host::GameObject& object = world.createObject("A");
  object.addComponent<Reacting>().onDestroyDo = [&](Reacting& self) {
    self.startRoutine(self.ticking(ticks));
  };
  world.destroy(object);
  step(3);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

TEST_F(HookReentry, RoutineStartedOnAnAlreadyDestroyedNeighbourIsRefused) {
  int ticks = 0;
  host::GameObject& object = world.createObject("A");
  auto& first = object.addComponent<Reacting>();
  auto& second = object.addComponent<Reacting>();
  host::Ref<Reacting> earlier(first);
  // Components retire in order, so first is already retired when this runs. Its reference still
  // reads as set, since the log line expected below comes from the startRoutine call behind that
  // check.
  second.onDestroyDo = [&](Reacting&) {
    if (earlier) earlier->startRoutine(earlier->ticking(ticks));
  };
  world.destroy(object);
  step(3);
  EXPECT_TRUE(logged("Routine not started on A: the component is being destroyed"));
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

TEST_F(HookReentry, ChildLeavingItsParentWhileDeactivatedStillLetsItsSiblingsSleep) {
  host::GameObject& parent = world.createObject("P");
  host::GameObject& leaver = world.createObject("Leaver", &parent);
  // Leaver is the first child, so its departure changes the parent's child list before the two
  // sleepers have been reached.
  leaver.addComponent<Reacting>().onDisableDo = [](Reacting& self) { self.gameObject().setParent(nullptr); };
  Tally& siblings = newTally();
  std::vector<host::GameObject*> sleepers;
  for (const char* name : {"First", "Second"}) {
    sleepers.push_back(&world.createObject(name, &parent));
    sleepers.back()->addComponent<Counted>(siblings);
  }

  parent.setActive(false);
  for (host::GameObject* sleeper : sleepers) EXPECT_FALSE(sleeper->activeInHierarchy()) << sleeper->name();
  EXPECT_EQ(siblings.disables, 2);
  EXPECT_EQ(leaver.parent(), nullptr);
}

TEST_F(HookReentry, ChildSpawningSiblingsWhileActivatedWakesEveryChildOnce) {
  host::GameObject& parent = world.createObject("P");
  // Deactivated before the children exist, so Spawner's first onEnable waits for the activation
  // below, when its callback is in place.
  parent.setActive(false);
  host::GameObject& spawner = world.createObject("Spawner", &parent);
  Tally& spawned = newTally();
  spawner.addComponent<Reacting>().onEnableDo = [&](Reacting& self) {
    for (int i = 0; i < 8; ++i) world.createObject("Spawned", self.gameObject().parent());
  };
  host::GameObject& last = world.createObject("Last", &parent);
  // Despite its name, this tally counts the hooks of Last, an existing sibling that must still be
  // woken exactly once, and not those of the new objects.
  last.addComponent<Counted>(spawned);

  parent.setActive(true);
  EXPECT_TRUE(last.activeInHierarchy());
  EXPECT_EQ(spawned.enables, 1);
  // Spawner, Last and the eight spawned objects make 10.
  EXPECT_EQ(parent.childCount(), 10u);
}

TEST_F(HookReentry, ObjectsThatTeardownHooksCreateAreTornDownToo) {
  Tally& spawned = newTally();
  // Held in an optional so that reset() ends the world at a chosen point, while the tally can
  // still be checked.
  std::optional<host::World> own;
  own.emplace();
  host::World& ending = *own;
  ending.createObject("Spawner").addComponent<Reacting>().onDestroyDo = [&](Reacting& self) {
    ending.createObject("Spawned").addComponent<Counted>(spawned);
    // The object is already being destroyed, so this request and the invoke after it must not
    // bring anything back or upset the teardown.
    ending.destroy(self.gameObject());
    self.invoke("Anything", 1.f);
  };
  ending.step(frameTime);
  own.reset();
  EXPECT_EQ(spawned.awakes, 1);
  EXPECT_EQ(spawned.destroys, 1);
}

TEST_F(HookReentry, ObjectsThatASceneUnloadsHooksCreateDoNotLeakIntoTheNextScene) {
  Tally& debris = newTally();
  world.scenes().add("Old", [&](host::World& w) {
    w.createObject("Breakable").addComponent<Reacting>().onDestroyDo = [&](Reacting&) {
      w.createObject("Debris").addComponent<Counted>(debris);
    };
  });
  world.scenes().add("New", [](host::World& w) { w.createObject("Fresh"); });
  world.loadScene("Old");
  step();
  world.loadScene("New");
  step();
  EXPECT_EQ(world.find("Debris"), nullptr);
  EXPECT_NE(world.find("Fresh"), nullptr);
  // Debris did come alive during the unload, so its absence above means it was destroyed and not
  // that it was never made.
  EXPECT_EQ(debris.awakes, 1);
  EXPECT_EQ(debris.destroys, 1);
}

TEST_F(HookReentry, ObjectDestroyedInsideItsConstructionIsBuiltThenDestroyedAtTheEndOfTheFrame) {
  Tally& tally = newTally();
  host::Ref<host::GameObject> ref = world.construct([&] {
    host::GameObject& object = world.createObject("C");
    object.addComponent<Counted>(tally);
    world.destroy(object);
    return &object;
  });
  // The destroy request does not cancel the deferred creation hooks: they run as construct ends,
  // and the object goes in the next step.
  EXPECT_EQ(tally.enables, 1);
  step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(tally.disables, 1);
  EXPECT_EQ(tally.destroys, 1);
}

TEST_F(HookReentry, ObjectDeactivatedByAnAwakeInsideItsConstructionWakesItsOtherComponentsOnlyWhenActivated) {
  Tally& tally = newTally();
  // The explicit return type is needed, because a lambda's deduced type would drop the reference
  // and try to copy the object.
  host::GameObject& object = world.construct([&]() -> host::GameObject& {
    host::GameObject& built = world.createObject("C");
    built.addComponent<Reacting>().onAwakeDo = [](Reacting& self) { self.gameObject().setActive(false); };
    built.addComponent<Counted>(tally);
    return built;
  });
  // Reacting wakes first and deactivates the object, so Counted must be left unwoken until the
  // activation below.
  EXPECT_EQ(tally.awakes, 0);
  object.setActive(true);
  EXPECT_EQ(tally.awakes, 1);
  EXPECT_EQ(tally.enables, 1);
}

TEST_F(HookReentry, ReparentingUnderAnInactiveParentDisablesAndStopsRoutinesAndBackEnablesAgain) {
  int ticks = 0;
  host::GameObject& sleepingParent = world.createObject("P");
  sleepingParent.setActive(false);
  host::GameObject& moved = world.createObject("C");
  auto& reacting = moved.addComponent<Reacting>();
  host::RoutineHandle handle = reacting.startRoutine(reacting.ticking(ticks));
  // Only the parent's state changes what is in effect here; the moved object's own active flag is
  // never touched.
  moved.setParent(&sleepingParent);
  EXPECT_EQ(reacting.disables, 1);
  EXPECT_FALSE(handle.running());
  moved.setParent(nullptr);
  // One enable came from addComponent and the second from leaving the inactive parent.
  EXPECT_EQ(reacting.enables, 2);
}

TEST_F(HookReentry, OnDisableReactivatingItsObjectLeavesItEnabledWithTheRoutineItsOnEnableStarted) {
  int ticks = 0;
  host::GameObject& object = world.createObject("A");
  auto& stubborn = object.addComponent<Reacting>();
  Tally& neighbour = newTally();
  object.addComponent<Counted>(neighbour);
  // Installed after the first onEnable has run, so the only routine is the one started by the
  // second.
  stubborn.onEnableDo = [&](Reacting& self) { self.startRoutine(self.ticking(ticks)); };
  stubborn.onDisableDo = [](Reacting& self) {
    // Limited to the first disable; otherwise each later deactivation would be undone as well.
    if (self.disables == 1) self.gameObject().setActive(true);
  };
  step();

  object.setActive(false);
  EXPECT_TRUE(object.activeInHierarchy());
  EXPECT_EQ(stubborn.enables, 2);
  // The nested activation overrides the outer deactivation, which must stop there and not go on to
  // the neighbour.
  EXPECT_EQ(neighbour.disables, 0);
  const int before = ticks;
  step(2);
  EXPECT_EQ(ticks, before + 2);
  // The stop of routines that goes with disabling must not catch the one that the nested onEnable
  // has just started.
  EXPECT_EQ(world.scheduler().activeCount(), 1u);
}

TEST_F(HookReentry, OnEnableDeactivatingItsObjectLeavesTheOtherComponentsAsleep) {
  host::GameObject& object = world.createObject("A");
  object.setActive(false);
  auto& shy = object.addComponent<Reacting>();
  shy.onEnableDo = [](Reacting& self) { self.gameObject().setActive(false); };
  Tally& neighbour = newTally();
  object.addComponent<Counted>(neighbour);

  object.setActive(true);
  EXPECT_FALSE(object.activeInHierarchy());
  EXPECT_EQ(shy.disables, 1);
  // Shy's onEnable switches the object off in the middle of the wake-up, so the components after
  // it are not even woken.
  EXPECT_EQ(neighbour.awakes, 0);
  EXPECT_EQ(neighbour.enables, 0);
}

}  // namespace
