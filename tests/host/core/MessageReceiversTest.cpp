#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/MessageReceivers.hpp"
#include "host/core/World.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::componentOf;
using testing_support::WorldTest;
using Names = std::vector<std::string>;

// Writes "<object>" (or "<object>#2" for its second receiver) into a shared
// journal; `onHeard` runs after, to change the world mid-broadcast.
class Hearer : public host::Component {
 public:
  Names* journal = nullptr;
  std::string label;
  std::function<void()> onHeard;

  void Heard() {
    journal->push_back(label.empty() ? name() : label);
    if (onHeard) onHeard();
  }
  const host::Operations& operations() const override {
    static const host::OperationTable<Hearer> table{{{"Heard", &Hearer::Heard}}};
    return table;
  }
};

class Deaf : public host::Component {};

class MessageReceiversTest : public WorldTest {
 protected:
  Hearer& hearer(host::GameObject& object, std::string label = {}) {
    Hearer& added = object.addComponent<Hearer>();
    added.journal = &journal;
    added.label = std::move(label);
    return added;
  }
  host::GameObject& listening(const char* name, host::GameObject* parent = nullptr) {
    host::GameObject& object = world.createObject(name, parent);
    hearer(object);
    return object;
  }
  Names broadcast() {
    journal.clear();
    world.service<host::MessageReceivers>().broadcastFromRoots("Heard", {});
    return journal;
  }

  Names journal;
};

TEST_F(MessageReceiversTest, ReachesRootsInCreationOrderEachBeforeItsChildrenAndComponentsInOrder) {
  host::GameObject& first = listening("First");
  host::GameObject& moved = listening("Moved");
  host::GameObject& second = listening("Second");
  listening("Child", &first);
  hearer(first, "First#2");
  first.addComponent<Deaf>();
  listening("Grandchild", first.child(0));
  host::GameObject& off = listening("Off", &second);
  listening("UnderOff", &off);
  off.setActive(false);
  moved.setParent(&second);
  hearer(*first.child(0), "Child#2").setEnabled(false);  // disabled components hear messages too

  EXPECT_EQ(broadcast(), (Names{"First", "First#2", "Child", "Child#2", "Grandchild", "Second", "Moved"}));
}

// Each broadcast after a change of the hierarchy follows the change, as a
// fresh walk from the roots would.
TEST_F(MessageReceiversTest, FollowsEveryChangeOfTheHierarchyBetweenBroadcasts) {
  host::GameObject& a = listening("A");
  host::GameObject& b = listening("B");
  ASSERT_EQ(broadcast(), (Names{"A", "B"}));

  const struct {
    const char* what;
    std::function<void()> change;
    Names heard;
  } cases[] = {
      {"object created", [&] { listening("C"); }, {"A", "B", "C"}},
      {"component added", [&] { hearer(b, "B#2"); }, {"A", "B", "B#2", "C"}},
      {"re-parented", [&] { a.setParent(&b); }, {"B", "B#2", "A", "C"}},
      {"deactivated", [&] { b.setActive(false); }, {"C"}},
      {"activated", [&] { b.setActive(true); }, {"B", "B#2", "A", "C"}},
      {"component destroyed",
       [&] {
         world.destroy(*b.getComponents<Hearer>()[1]);
         step();
       },
       {"B", "A", "C"}},
      {"object destroyed",
       [&] {
         world.destroy(a);
         step();
       },
       {"B", "C"}},
      {"moved to the root", [&] { listening("D", &b).setParent(nullptr); }, {"B", "C", "D"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(broadcast(), c.heard);
  }
}

TEST_F(MessageReceiversTest, ChangesMadeByAReceiverTakeEffectForLaterReceiversAndTheNextBroadcast) {
  host::GameObject& first = listening("First");
  host::GameObject& later = listening("Later");
  listening("Last");
  Hearer& changer = componentOf<Hearer>(first);
  bool changed = false;
  changer.onHeard = [&] {
    if (changed) return;
    changed = true;
    later.setActive(false);
    listening("Spawned");
  };
  EXPECT_EQ(broadcast(), (Names{"First", "Last"}));
  EXPECT_EQ(broadcast(), (Names{"First", "Last", "Spawned"}));
}

TEST_F(MessageReceiversTest, AFailingReceiverIsLoggedAndTheOthersStillHear) {
  componentOf<Hearer>(listening("Thrower")).onHeard = [] { throw std::runtime_error("no voice"); };
  listening("After");
  EXPECT_EQ(broadcast(), (Names{"Thrower", "After"}));
  EXPECT_TRUE(logged("Exception in message of Thrower: no voice"));
}

TEST_F(MessageReceiversTest, ANestedBroadcastDuringAChangeLeavesTheOuterOneWhole) {
  Hearer& outer = componentOf<Hearer>(listening("Outer"));
  listening("Next");
  bool nested = false;
  outer.onHeard = [&] {
    if (nested) return;
    nested = true;
    listening("Inner");
    world.service<host::MessageReceivers>().broadcastFromRoots("Heard", {});
  };
  EXPECT_EQ(broadcast(), (Names{"Outer", "Outer", "Next", "Inner", "Next"}));
}

}  // namespace
