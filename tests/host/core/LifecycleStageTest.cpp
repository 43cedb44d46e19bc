#include <gtest/gtest.h>

#include <vector>

#include "host/core/Component.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using Stage = host::Component::Stage;
using testing_support::WorldTest;

using Stages = std::vector<Stage>;

// What the watchers note outlives the world, whose teardown still runs hooks.
struct Notes {
  Stages journal;
  Stage stageSeen = Stage::Created;
  bool startedSeen = true;
};
class LifecycleStage : public Notes, public WorldTest {};

// Notes its own stage in each of its hooks, into a journal that outlives it.
struct SelfWatcher : host::Component {
  explicit SelfWatcher(Stages& journal) : seen(journal) {}
  void awake() override { seen.push_back(stage()); }
  void onEnable() override { seen.push_back(stage()); }
  void start() override { seen.push_back(stage()); }
  void update() override { seen.push_back(stage()); }
  void onDisable() override { seen.push_back(stage()); }
  void onDestroy() override { seen.push_back(stage()); }
  Stages& seen;
};

// Notes what a neighbour reports while this one is destroyed.
struct NeighbourWatcher : host::Component {
  NeighbourWatcher(host::Component& watched, Stage& stage, bool& started)
      : neighbour(watched), stageSeen(stage), startedSeen(started) {}
  void onDestroy() override {
    stageSeen = neighbour.stage();
    startedSeen = neighbour.started();
  }
  host::Component& neighbour;
  Stage& stageSeen;
  bool& startedSeen;
};

TEST_F(LifecycleStage, AComponentOnAnInactiveObjectWaitsAsCreatedUntilTheObjectWakes) {
  host::GameObject& object = world.createObject("Sleeper");
  object.setActive(false);
  auto& component = object.addComponent<SelfWatcher>(journal);
  step();
  EXPECT_EQ(component.stage(), Stage::Created);
  object.setActive(true);
  EXPECT_EQ(component.stage(), Stage::Awake);
  step();
  EXPECT_EQ(component.stage(), Stage::Started);
}

TEST_F(LifecycleStage, AComponentIsConstructingUntilItsConstructionEnds) {
  SelfWatcher* built = nullptr;
  Stage insideConstruction = Stage::Created;
  world.construct([&] {
    built = &world.createObject("Built").addComponent<SelfWatcher>(journal);
    insideConstruction = built->stage();
  });
  EXPECT_EQ(insideConstruction, Stage::Constructing);
  EXPECT_EQ(built->stage(), Stage::Awake);
}

TEST_F(LifecycleStage, HooksSeeTheStageTheyBelongTo) {
  host::GameObject& object = world.createObject("Watched");
  object.addComponent<SelfWatcher>(journal);
  step();
  world.destroy(object);
  step();
  // awake and onEnable run once awake; start and the frames see it started;
  // its last hooks (disable, destroy) run before it is retired.
  EXPECT_EQ(journal, (Stages{Stage::Awake, Stage::Awake, Stage::Started, Stage::Started, Stage::Started,
                             Stage::Started, Stage::Started}));
}

TEST_F(LifecycleStage, ADestroyedComponentIsRetiredAndNoLongerStartedBeforeItsObjectIsFreed) {
  host::GameObject& object = world.createObject("Pair");
  auto& first = object.addComponent<SelfWatcher>(journal);
  object.addComponent<NeighbourWatcher>(first, stageSeen, startedSeen);
  step();
  ASSERT_TRUE(first.started());
  world.destroy(object);
  step();
  // Components retire in order: the first is done when the second's onDestroy runs.
  EXPECT_EQ(stageSeen, Stage::Retired);
  EXPECT_FALSE(startedSeen);
}

}  // namespace
