/*
 * Pins down which hooks a world delivers, in which order and in which frame, from creation through
 * activation, destruction and scene loads. Recorder components and a SceneListener service append
 * to one shared journal, so a single comparison checks both the order and the absence of extra
 * calls. Tests often clear the journal after the setup, so that the expected list holds only what
 * the step under test caused. Others follow references, find results or the log instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Scenes.hpp"
#include "host/core/Service.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::WorldTest;

// Records every hook it receives as "<label>.<hook>".
class Recorder : public host::Component {
 public:
  // The journal is held by reference and must outlive the component, because disable and destroy
  // entries are still written while the world is torn down.
  Recorder(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void onGUI() override { note("gui"); }
  // The scene index becomes part of the entry: index 1 gives "keep.loaded1".
  void onLevelWasLoaded(int index) override { note("loaded" + std::to_string(index)); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const std::string& hook) { journal_.push_back(label_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string label_;
};

using Journal = std::vector<std::string>;

// The journal outlives the world, whose teardown still reports destroys.
struct JournalHolder {
  Journal journal;
};
// JournalHolder comes first so that it is destroyed last; with the bases swapped, teardown hooks
// would write to a dead vector.
class Lifecycle : public JournalHolder, public WorldTest {};

TEST_F(Lifecycle, HooksRunInFrameOrderAndDestroyDisablesFirstAtTheEndOfTheFrame) {
  host::GameObject& object = world.createObject("A");
  object.addComponent<Recorder>(journal, "a");
  // On an active object awake and onEnable run inside addComponent, while start waits for the next
  // step.
  EXPECT_EQ(journal, (Journal{"a.awake", "a.enable"}));

  step();
  EXPECT_EQ(journal, (Journal{"a.awake", "a.enable", "a.start", "a.update", "a.late", "a.gui"}));

  journal.clear();
  world.destroy(object);
  EXPECT_TRUE(journal.empty()) << "destroy is deferred to the end of the frame";
  step();
  // An object marked for destruction still takes part in the whole frame, and only then is it
  // disabled and destroyed.
  EXPECT_EQ(journal, (Journal{"a.update", "a.late", "a.gui", "a.disable", "a.destroy"}));
  EXPECT_EQ(world.find("A"), nullptr);
}

TEST_F(Lifecycle, ConstructionDefersCreationStepsUntilFieldsAreSet) {
  struct Configured : host::Component {
    int value = 0;
    // Tells the failures apart: -1 means awake never ran, 0 that it ran inside addComponent before
    // the field was set, and 7 that it waited for construct to end.
    int seenAtAwake = -1;
    void awake() override { seenAtAwake = value; }
  };
  Configured* made = world.construct([&] {
    auto& c = world.createObject("C").addComponent<Configured>();
    c.value = 7;
    return &c;
  });
  EXPECT_EQ(made->seenAtAwake, 7);
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndStartsOnlyWhenEnabled) {
  host::GameObject& object = world.createObject("A");
  // Deactivated before the component is added, so that not even awake runs yet.
  object.setActive(false);
  auto& recorder = object.addComponent<Recorder>(journal, "a");
  recorder.setEnabled(false);
  step();
  EXPECT_TRUE(journal.empty());

  object.setActive(true);
  step();
  // Waking depends on the object alone, whereas enabling and starting also need the component's
  // own switch.
  EXPECT_EQ(journal, (Journal{"a.awake"})) << "a disabled component is woken but neither enabled nor started";

  journal.clear();
  recorder.setEnabled(true);
  step();
  // There is no second awake: that hook was used up by the first activation.
  EXPECT_EQ(journal, (Journal{"a.enable", "a.start", "a.update", "a.late", "a.gui"}));

  journal.clear();
  object.setActive(false);
  step();
  EXPECT_EQ(journal, (Journal{"a.disable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndInactiveChildrenStayAsleep) {
  host::GameObject& parent = world.createObject("P");
  host::GameObject& child = world.createObject("C", &parent);
  host::GameObject& sleeper = world.createObject("S", &parent);
  // Switched off by its own flag, so the parent's return further down must not wake it; no "s"
  // entry may ever appear.
  sleeper.setActive(false);
  child.addComponent<Recorder>(journal, "c");
  sleeper.addComponent<Recorder>(journal, "s");
  journal.clear();

  parent.setActive(false);
  EXPECT_EQ(journal, (Journal{"c.disable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag stays set while the parent is off, which is why it comes back without a
  // call of its own.
  EXPECT_TRUE(child.activeSelf());

  journal.clear();
  parent.setActive(true);
  EXPECT_EQ(journal, (Journal{"c.enable"}));
  EXPECT_FALSE(sleeper.activeInHierarchy());
}

TEST_F(Lifecycle, RefReadsEmptyOnceItsTargetIsDestroyed) {
  host::GameObject& object = world.createObject("A");
  auto& recorder = object.addComponent<Recorder>(journal, "a");
  host::Ref<host::GameObject> objectRef(object);
  host::Ref<Recorder> componentRef(recorder);
  // Converted from the derived reference, yet it must follow the target by itself and empty along
  // with the others.
  host::Ref<host::Component> baseRef = componentRef;

  world.destroy(object);
  EXPECT_TRUE(objectRef) << "still there until the end of the frame";
  step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  // An emptied reference yields null instead of a pointer to freed memory.
  EXPECT_EQ(componentRef.get(), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsItsObject) {
  host::GameObject& object = world.createObject("A");
  auto& first = object.addComponent<Recorder>(journal, "a");
  object.addComponent<Recorder>(journal, "b");
  step();
  journal.clear();
  world.destroy(first);
  step();
  // Stages run across components: both updates come before either late update. The doomed
  // component completes the frame before its last hooks, and "b" gets no disable or destroy.
  EXPECT_EQ(journal, (Journal{"a.update", "b.update", "a.late", "b.late", "a.gui", "b.gui", "a.disable",
                              "a.destroy"}));
  EXPECT_EQ(object.components().size(), 1u);
  ASSERT_NE(world.find("A"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
  host::GameObject& object = world.createObject("A");
  host::Ref<host::GameObject> ref(object);
  world.destroy(object, 0.1f);
  // 0.08 s falls short of the 0.1 s delay; the further 0.04 s brings the total to 0.12 s, which is
  // past it.
  runFor(0.08f);
  EXPECT_TRUE(ref);
  runFor(0.04f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ExceptionInAHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
  struct Throws : host::Component {
    void update() override { throw std::runtime_error("boom"); }
  };
  world.createObject("Faulty").addComponent<Throws>();
  world.createObject("Fine").addComponent<Recorder>(journal, "f");
  step();
  EXPECT_TRUE(logged("Exception in update of Faulty: boom"));
  // The last entry comes from a later object in a later stage, so the exception ended neither the
  // update stage nor the frame.
  EXPECT_EQ(journal.back(), "f.gui");
}

TEST_F(Lifecycle, AHookReachingThroughAnEmptiedRefIsLoggedAndTheFrameGoesOn) {
  struct Follower : host::Component {
    host::Ref<host::GameObject> target;
    void update() override { target->setName("moved"); }
  };
  host::GameObject& target = world.createObject("Target");
  world.createObject("Follower").addComponent<Follower>().target = &target;
  world.createObject("Fine").addComponent<Recorder>(journal, "f");
  world.destroy(target);
  // The target is freed at the end of this step, so the follower's update still reaches it here.
  // Only the next step, after the journal is cleared, goes through the emptied reference, which
  // throws on access.
  step();
  journal.clear();
  step();
  EXPECT_TRUE(
      logged("Exception in update of Follower: The object of this reference has been destroyed or was "
             "never assigned"));
  EXPECT_EQ(journal.back(), "f.gui");
}

// Notes the scene changes a world's services hear.
class SceneListener : public host::Service {
 public:
  explicit SceneListener(host::World& world) : Service(world) {}
  // Must be set before the first scene change, as the hooks use it without a null check.
  Journal* journal = nullptr;
  // The active scene name is still the old one while unloading and already the new one when
  // loading is reported.
  void sceneUnloading() override { journal->push_back("unloading " + world().activeSceneName()); }
  void sceneLoading() override { journal->push_back("loading " + world().activeSceneName()); }
};

TEST_F(Lifecycle, ServicesHearTheOldSceneGoAndTheNewOneComeBeforeItsObjectsAreBuilt) {
  world.scenes().add("First",
                     [&](host::World& w) { w.createObject("Old").addComponent<Recorder>(journal, "old"); });
  world.scenes().add("Second",
                     [&](host::World& w) { w.createObject("New").addComponent<Recorder>(journal, "new"); });
  world.service<SceneListener>().journal = &journal;
  world.loadScene("First");
  step();
  journal.clear();
  world.loadScene("Second");
  step();
  // Cuts off the enable, start and frame entries that the same step adds after the awake. Had
  // there been fewer than five, resize would pad with empty strings and the comparison would still
  // fail.
  journal.resize(5);
  EXPECT_EQ(journal,
            (Journal{"unloading First", "old.disable", "old.destroy", "loading Second", "new.awake"}));
}

TEST_F(Lifecycle, SceneLoadKeepsSurvivorsAndReportsLevelLoadedBeforeStart) {
  world.scenes().add("First",
                     [&](host::World& w) { w.createObject("Old").addComponent<Recorder>(journal, "old"); });
  world.scenes().add("Second",
                     [&](host::World& w) { w.createObject("New").addComponent<Recorder>(journal, "new"); });
  world.loadScene("First");
  step();
  host::GameObject& keeper = world.createObject("Keeper");
  keeper.addComponent<Recorder>(journal, "keep");
  world.keepAcrossLoads(keeper);
  // Lets the keeper start before the load, so "keep.start" must not show up in the journal below.
  step();

  journal.clear();
  // Indices follow the order of registration: First is 0 and Second is 1.
  world.loadScene(1);
  step();
  EXPECT_EQ(world.activeSceneName(), "Second");
  EXPECT_EQ(world.activeSceneIndex(), 1);
  EXPECT_EQ(world.find("Old"), nullptr);
  EXPECT_NE(world.find("Keeper"), nullptr);
  // The load comes before the frame's other stages, so the new object is built, told of the level,
  // started and updated in a single step. The keeper hears of the level too, but is neither woken
  // nor enabled again.
  EXPECT_EQ(journal, (Journal{"old.disable", "old.destroy", "new.awake", "new.enable", "keep.loaded1",
                              "new.loaded1", "new.start", "keep.update", "new.update", "keep.late",
                              "new.late", "keep.gui", "new.gui"}));
}

TEST_F(Lifecycle, UnknownSceneIsRefusedWithAnError) {
  world.loadScene("Nowhere");
  // The refusal comes at the request itself, so no step is needed before checking.
  EXPECT_FALSE(world.sceneLoadPending());
  EXPECT_TRUE(logged("Scene \"Nowhere\" cannot be loaded: it is not registered"));
}

TEST_F(Lifecycle, ObjectsMovedInOrOutOfASurvivingTreeTakeTheirDescendantsAlong) {
  world.scenes().add("Next", [](host::World&) {});
  host::GameObject& keeper = world.createObject("Keeper");
  world.keepAcrossLoads(keeper);
  host::GameObject& sceneRoot = world.createObject("SceneRoot");
  host::GameObject& leaving = world.createObject("Leaving", &keeper);
  host::GameObject& leavingChild = world.createObject("LeavingChild", &leaving);
  host::GameObject& joining = world.createObject("Joining");
  host::GameObject& joiningChild = world.createObject("JoiningChild", &joining);

  // Moving a subtree changes the survival of all of it: Leaving and its child lose the keeper's
  // protection, while Joining and its child gain it.
  leaving.setParent(&sceneRoot);
  joining.setParent(&keeper);
  // Detached to the root, each stays with the tree it was moved into.
  leavingChild.setParent(nullptr);
  joiningChild.setParent(nullptr);
  world.loadScene("Next");
  step();
  // Both children are roots by the time of the load, so the outcome must rest on what each took
  // from its former tree and not on its current parent.
  EXPECT_EQ(world.find("LeavingChild"), nullptr);
  EXPECT_NE(world.find("JoiningChild"), nullptr);
}

TEST_F(Lifecycle, LastSceneRequestedInAFrameWinsAndObjectsMadeWhenItReportsLoadedLiveInIt) {
  world.scenes().add("First", [](host::World& w) { w.createObject("FirstObject"); });
  world.scenes().add("Second", [&](host::World& w) {
    struct Spawner : host::Component {
      // A local class cannot use the enclosing function's variables, so the journal is handed over
      // through this pointer once the component exists.
      Journal* journal = nullptr;
      void onLevelWasLoaded(int) override {
        world().createObject("Spawned").addComponent<Recorder>(*journal, "spawned");
      }
    };
    w.createObject("SpawnerObject").addComponent<Spawner>().journal = &journal;
  });
  world.loadScene("First");
  world.loadScene("Second");
  step();
  EXPECT_EQ(world.activeSceneName(), "Second");
  EXPECT_EQ(world.find("FirstObject"), nullptr);
  // Created during the loaded report, the object gets no loaded entry of its own, but it still
  // starts and runs in the same frame.
  EXPECT_EQ(journal, (Journal{"spawned.awake", "spawned.enable", "spawned.start", "spawned.update",
                              "spawned.late", "spawned.gui"}));

  journal.clear();
  world.loadScene("First");
  step();
  EXPECT_EQ(world.find("Spawned"), nullptr);
  // Its removal with Second shows that Spawned belonged to that scene and was not treated as a
  // survivor.
  EXPECT_EQ(journal, (Journal{"spawned.disable", "spawned.destroy"}));
}

}  // namespace
