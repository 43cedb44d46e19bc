/*
 * Broadcasts the operation "Heard" from the world's root objects and compares who heard it, and in
 * what order, with a list of names. Receivers of several classes write into one journal owned by
 * the fixture, and the fixture's broadcast() empties that journal, sends the message and hands
 * back what was written. The first tests change the hierarchy between broadcasts. The later ones
 * let a receiver change it, throw, or start a second broadcast while its own message is still
 * being delivered. The parameterized suite at the end runs one such change per row and checks both
 * the running broadcast and the one after the next frame.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/MessageReceivers.hpp"
#include "host/core/World.hpp"
#include "tests/support/CaseName.hpp"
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
  // Points at the fixture's journal and must be set before the first message, because Heard()
  // dereferences it without a check.
  Names* journal = nullptr;
  std::string label;
  std::function<void()> onHeard;

  // The name is written before `onHeard` runs, so a receiver that throws is still on record, and
  // in a nested broadcast the outer entry stands before the inner ones.
  void Heard() {
    journal->push_back(label.empty() ? name() : label);
    if (onHeard) onHeard();
  }
  const host::Operations& operations() const override {
    // The table is a function-local static: it is built on the first call and shared by every
    // Hearer, so it can hold member pointers but nothing that belongs to one instance.
    static const host::OperationTable<Hearer> table{{{"Heard", &Hearer::Heard}}};
    return table;
  }
};

// Has no operations of its own; it is put among the hearers to check that a broadcast passes over
// such a component and goes on to the next.
class Deaf : public host::Component {};

// Hears "Heard" with its argument: writes "<object>:<text>" ("<none>" without one).
class ArgumentHearer : public host::Component {
 public:
  Names* journal = nullptr;

  void Heard(const std::any& arg) {
    // any_cast matches the exact type and throws std::bad_any_cast otherwise, so a sender must
    // wrap a std::string and not a string literal.
    journal->push_back(name() + ":" + (arg.has_value() ? std::any_cast<std::string>(arg) : "<none>"));
  }
  const host::Operations& operations() const override {
    static const host::OperationTable<ArgumentHearer> table{{{"Heard", &ArgumentHearer::Heard}}};
    return table;
  }
};

// Hears "Heard" through its base's table.
class LoudHearer : public Hearer {
 public:
  void Shout() {}
  const host::Operations& operations() const override {
    // The second argument links the base's table, which is how "Heard" is still found on a class
    // that lists only "Shout". The call is qualified with Hearer:: so that it is not virtual; an
    // unqualified call would enter this function again while its static is still being
    // initialized.
    static const host::OperationTable<LoudHearer> table{{{"Shout", &LoudHearer::Shout}}, &Hearer::operations()};
    return table;
  }
};

// The table names a virtual operation; a subclass overrides it without a
// table of its own.
class Announcer : public host::Component {
 public:
  Names* journal = nullptr;

  virtual void Heard() { journal->push_back(name() + ":announcer"); }
  const host::Operations& operations() const override {
    // A pointer to a virtual member function dispatches on the object's real class when called, so
    // this one entry also serves subclasses.
    static const host::OperationTable<Announcer> table{{{"Heard", &Announcer::Heard}}};
    return table;
  }
};

class OverridingAnnouncer : public Announcer {
 public:
  // Reached through the entry inherited from Announcer; the different suffix in the journal shows
  // which of the two bodies ran.
  void Heard() override { journal->push_back(name() + ":overriding"); }
};

// Gives the tests short ways to build objects whose receivers all write to this fixture's journal,
// so one list shows the order across the whole world.
class MessageReceiversTest : public WorldTest {
 public:
  using WorldTest::world;
  // An empty label makes the receiver write its object's name. Pass a label such as "First#2" for
  // a second receiver on the same object, or the two entries could not be told apart.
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
  template <class T>
  T& journaling(host::GameObject& object) {
    T& added = object.addComponent<T>();
    added.journal = &journal;
    return added;
  }
  // Empties the journal first, so the result covers this broadcast only, and returns a copy that
  // later broadcasts do not alter. A receiver that broadcasts from inside `onHeard` must call the
  // service directly, since going through here would erase what the outer broadcast has written so
  // far.
  Names broadcast(const std::any& arg = {}) {
    journal.clear();
    world.service<host::MessageReceivers>().broadcastFromRoots("Heard", arg);
    return journal;
  }

  Names journal;
};

// The walk is depth first: First's two receivers, then its child's two, then the grandchild, and
// only then the root Second. Moved was created before Second but is heard after it, because by the
// time of the broadcast it is Second's child.
TEST_F(MessageReceiversTest, ReachesRootsInCreationOrderEachBeforeItsChildrenAndComponentsInOrder) {
  host::GameObject& first = listening("First");
  host::GameObject& moved = listening("Moved");
  host::GameObject& second = listening("Second");
  listening("Child", &first);
  hearer(first, "First#2");
  first.addComponent<Deaf>();
  listening("Grandchild", first.child(0));
  host::GameObject& off = listening("Off", &second);
  // UnderOff is never deactivated itself; it stays silent because its parent is inactive.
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

  // The rows share one world and build on each other, so their order matters and each expected
  // list includes the effects of the rows above it. For example, deactivating B also silences A,
  // because the row before moved A under B.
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
         // Index 1 is the receiver labelled "B#2", the second one added to B. The step() after it
         // is needed because the destroy is carried out only when the frame ends.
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

// Later is deactivated before its turn and is skipped at once, while Spawned, created at the same
// moment, is first heard in the second broadcast.
TEST_F(MessageReceiversTest, ChangesMadeByAReceiverTakeEffectForLaterReceiversAndTheNextBroadcast) {
  host::GameObject& first = listening("First");
  host::GameObject& later = listening("Later");
  listening("Last");
  Hearer& changer = componentOf<Hearer>(first);
  bool changed = false;
  changer.onHeard = [&] {
    // First hears the second broadcast as well; without this guard it would create another
    // Spawned.
    if (changed) return;
    changed = true;
    later.setActive(false);
    listening("Spawned");
  };
  EXPECT_EQ(broadcast(), (Names{"First", "Last"}));
  EXPECT_EQ(broadcast(), (Names{"First", "Last", "Spawned"}));
}

// Neighbours of different classes, with and without an argument, through a
// base's table or a virtual operation, each hear in their turn.
TEST_F(MessageReceiversTest, ReceiversOfMixedClassesHearInOrderWithTheArgumentWhereTheyTakeOne) {
  // Classes with and without an argument alternate, so each step from one receiver to the next may
  // need a different kind of call. Receivers whose Heard() takes no argument get the message even
  // when one is sent.
  listening("A");
  journaling<ArgumentHearer>(world.createObject("B"));
  host::GameObject& c = world.createObject("C");
  c.addComponent<Deaf>();
  hearer(c);
  journaling<LoudHearer>(world.createObject("D"));
  host::GameObject& e = world.createObject("E");
  journaling<ArgumentHearer>(e);
  hearer(e, "E#2");
  journaling<OverridingAnnouncer>(world.createObject("F"));
  journaling<Announcer>(world.createObject("G"));
  listening("H");

  const Names heard{"A", "B:loud", "C", "D", "E:loud", "E#2", "F:overriding", "G:announcer", "H"};
  // The explicit std::string matters: a bare literal would be stored in the std::any as a const
  // char*, and ArgumentHearer's cast would throw.
  EXPECT_EQ(broadcast(std::string("loud")), heard);
  const Names withoutArgument{"A", "B:<none>", "C", "D", "E:<none>", "E#2", "F:overriding", "G:announcer", "H"};
  EXPECT_EQ(broadcast(), withoutArgument);
}

TEST_F(MessageReceiversTest, AFailingReceiverIsLoggedAndTheOthersStillHear) {
  // The exception leaves Heard() after the name was written, so Thrower is in the expected list
  // although its operation failed.
  componentOf<Hearer>(listening("Thrower")).onHeard = [] { throw std::runtime_error("no voice"); };
  listening("After");
  EXPECT_EQ(broadcast(), (Names{"Thrower", "After"}));
  EXPECT_TRUE(logged("Exception in message of Thrower: no voice"));
}

// Outer writes its name, creates Inner and broadcasts again. That inner broadcast reaches Outer,
// Next and Inner, and then the outer one goes on with Next. Inner therefore appears once: it did
// not exist when the outer broadcast began.
TEST_F(MessageReceiversTest, ANestedBroadcastDuringAChangeLeavesTheOuterOneWhole) {
  Hearer& outer = componentOf<Hearer>(listening("Outer"));
  listening("Next");
  bool nested = false;
  outer.onHeard = [&] {
    // Outer hears the nested broadcast too, and without this flag it would start another one each
    // time without end.
    if (nested) return;
    nested = true;
    listening("Inner");
    world.service<host::MessageReceivers>().broadcastFromRoots("Heard", {});
  };
  EXPECT_EQ(broadcast(), (Names{"Outer", "Outer", "Next", "Inner", "Next"}));
}

// The first receiver changes the hierarchy during a broadcast. The list made
// before the change is kept for the rest of that broadcast: receivers that
// were destroyed or no longer stand in an active hierarchy at their turn are
// skipped, new ones wait for the next broadcast, none hears twice. Destroys
// take effect at the end of the frame, so a destroyed receiver still hears
// until then.
class ChangeDuringABroadcast;

struct DuringCase {
  const char* name;
  // A plain function pointer, so the rows can use only lambdas without captures; whatever a change
  // needs comes in through `scene`. The class is declared ahead of this struct for that reason.
  void (*change)(ChangeDuringABroadcast& scene);
  Names heardDuring;
  Names heardNext;  // after a frame
};

// GoogleTest calls this to print a parameter, which makes a failure show the case's name.
void PrintTo(const DuringCase& c, std::ostream* os) { *os << c.name; }

// Roots First, Second, Third (with ThirdChild) and Off (inactive), each with
// a receiver; First's makes the case's change in the second broadcast.
class ChangeDuringABroadcast : public MessageReceiversTest, public testing::WithParamInterface<DuringCase> {
 public:
  // Members are initialized in declaration order, and that order is the creation order the
  // expected lists rely on. `third` must also come before `thirdChild`, which is created under it.
  host::GameObject& first = listening("First");
  host::GameObject& second = listening("Second");
  host::GameObject& third = listening("Third");
  host::GameObject& thirdChild = listening("ThirdChild", &third);
  host::GameObject& off = listening("Off");
};

// The first list is the broadcast in which the change happens, the second the one after a frame.
// Moving ThirdChild under First shows the difference: in the running broadcast it keeps its old
// place at the end, and in the next it is heard right after First. Disabling a receiver leaves
// both lists unchanged, and deactivating First comes too late to silence it in the running
// broadcast, since it has already had its turn.
const DuringCase kDuringCases[] = {
    {"ReceiverAddedToALaterObject", [](ChangeDuringABroadcast& s) { s.hearer(s.second, "Second#2"); },
     {"First", "Second", "Third", "ThirdChild"},
     {"First", "Second", "Second#2", "Third", "ThirdChild"}},
    {"ObjectWithAReceiverCreated", [](ChangeDuringABroadcast& s) { s.listening("Spawned"); },
     {"First", "Second", "Third", "ThirdChild"},
     {"First", "Second", "Third", "ThirdChild", "Spawned"}},
    {"LaterReceiverDestroyed", [](ChangeDuringABroadcast& s) { s.world.destroy(componentOf<Hearer>(s.second)); },
     {"First", "Second", "Third", "ThirdChild"},
     {"First", "Third", "ThirdChild"}},
    {"LaterObjectDestroyed", [](ChangeDuringABroadcast& s) { s.world.destroy(s.third); },
     {"First", "Second", "Third", "ThirdChild"},
     {"First", "Second"}},
    {"LaterReceiverDisabled", [](ChangeDuringABroadcast& s) { componentOf<Hearer>(s.second).setEnabled(false); },
     {"First", "Second", "Third", "ThirdChild"},
     {"First", "Second", "Third", "ThirdChild"}},
    {"LaterObjectDeactivated", [](ChangeDuringABroadcast& s) { s.second.setActive(false); },
     {"First", "Third", "ThirdChild"},
     {"First", "Third", "ThirdChild"}},
    {"LaterParentDeactivated", [](ChangeDuringABroadcast& s) { s.third.setActive(false); },
     {"First", "Second"},
     {"First", "Second"}},
    {"LaterObjectMovedUnderAnInactiveOne", [](ChangeDuringABroadcast& s) { s.thirdChild.setParent(&s.off); },
     {"First", "Second", "Third"},
     {"First", "Second", "Third"}},
    {"LaterObjectMovedUnderAnEarlierOne", [](ChangeDuringABroadcast& s) { s.thirdChild.setParent(&s.first); },
     {"First", "Second", "Third", "ThirdChild"},
     {"First", "ThirdChild", "Second", "Third"}},
    {"EarlierObjectDeactivated", [](ChangeDuringABroadcast& s) { s.first.setActive(false); },
     {"First", "Second", "Third", "ThirdChild"},
     {"Second", "Third", "ThirdChild"}},
    {"InactiveObjectActivated", [](ChangeDuringABroadcast& s) { s.off.setActive(true); },
     {"First", "Second", "Third", "ThirdChild"},
     {"First", "Second", "Third", "ThirdChild", "Off"}},
};

TEST_P(ChangeDuringABroadcast, TakesEffectForLaterTurnsAsListedAndFullyFromTheNextBroadcast) {
  const DuringCase& c = GetParam();
  off.setActive(false);
  // This broadcast runs before `onHeard` is set, so it confirms the unchanged order and the change
  // then falls into a broadcast that is not the first.
  ASSERT_EQ(broadcast(), (Names{"First", "Second", "Third", "ThirdChild"}));

  bool changed = false;
  componentOf<Hearer>(first).onHeard = [&] {
    if (changed) return;
    changed = true;
    c.change(*this);
  };
  EXPECT_EQ(broadcast(), c.heardDuring);
  // Ends the frame, so that components and objects destroyed by the change are really gone before
  // the next broadcast.
  step();
  EXPECT_EQ(broadcast(), c.heardNext);
  // An exception thrown by a receiver is logged and does not reach the test, so only an empty log
  // shows that the change ran to its end.
  EXPECT_EQ(logTexts(), Names{}) << "the change itself failed";
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangeDuringABroadcast, testing::ValuesIn(kDuringCases), testing_support::CaseName());

}  // namespace
