/*
 * Sends named messages to objects and checks which components run the matching operation, with
 * counters on the components as the evidence. A message goes either to one object, to an object
 * and everything below it, or back to a single component after a delay. The delayed calls depend
 * on the frames the test steps through and on the time scale. The last tests cover components that
 * are added or destroyed while a message or a delayed call is outstanding.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::WorldTest;

// Counts its calls instead of journaling them, so a test can tell zero, one and repeated
// deliveries apart for each component.
class Listener : public host::Component {
 public:
  int pings = 0;
  std::string lastText;
  int resets = 0;

  void Ping() { ++pings; }
  void Say(const std::any& arg) { lastText = arg.has_value() ? std::any_cast<std::string>(arg) : "<none>"; }
  void CallReset() { ++resets; }

  const host::Operations& operations() const override {
    static const host::OperationTable<Listener> table{{
        {"Ping", &Listener::Ping},
        {"Say", &Listener::Say},
        {"CallReset", &Listener::CallReset},
    }};
    return table;
  }
};

// Adds "Shout" to the operations it takes over from Listener by linking the base's table; it must
// answer to both "Ping" and "Shout".
class LoudListener : public Listener {
 public:
  int shouts = 0;
  void Shout() { ++shouts; }
  const host::Operations& operations() const override {
    static const host::OperationTable<LoudListener> table{{{"Shout", &LoudListener::Shout}},
                                                          &Listener::operations()};
    return table;
  }
};

class Messages : public WorldTest {};

// Child carries two listeners and each must count one ping. Off is inactive, so it and UnderOff
// below it stay at zero.
TEST_F(Messages, BroadcastFromEveryActiveRootReachesEachActiveComponentOnce) {
  host::GameObject& root = world.createObject("Root");
  host::GameObject& child = world.createObject("Child", &root);
  host::GameObject& grandchild = world.createObject("Grandchild", &child);
  host::GameObject& off = world.createObject("Off", &root);
  host::GameObject& underOff = world.createObject("UnderOff", &off);
  off.setActive(false);
  auto& a = root.addComponent<Listener>();
  auto& b = child.addComponent<Listener>();
  auto& c = grandchild.addComponent<LoudListener>();
  auto& d = off.addComponent<Listener>();
  auto& e = underOff.addComponent<Listener>();
  auto& twin = child.addComponent<Listener>();

  for (host::GameObject* top : world.rootObjects()) top->broadcastMessage("Ping");
  EXPECT_EQ((std::vector<int>{a.pings, b.pings, c.pings, d.pings, e.pings, twin.pings}),
            (std::vector<int>{1, 1, 1, 0, 0, 1}));

  // Only the LoudListener on Grandchild has this operation; the broadcast passes the plain
  // listeners on the way down without effect.
  root.broadcastMessage("Shout");
  EXPECT_EQ(c.shouts, 1);
  root.broadcastMessage("Nobody");  // unknown names change nothing
}

// An object counts as active only if its parents are too, so either flag alone stops the message,
// while disabling the component does not.
TEST_F(Messages, SendMessageReachesAnActiveObjectOnlyAndItsDisabledComponentsToo) {
  struct Case {
    const char* what;
    bool objectActive;
    bool parentActive;
    bool componentEnabled;
    int pings;
  };
  const Case cases[] = {
      {"active", true, true, true, 1},
      {"component disabled", true, true, false, 1},
      {"object inactive", false, true, true, 0},
      {"parent inactive", true, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::GameObject& parent = world.createObject("Parent");
    host::GameObject& object = world.createObject("Receiver", &parent);
    auto& listener = object.addComponent<Listener>();
    listener.setEnabled(c.componentEnabled);
    object.setActive(c.objectActive);
    parent.setActive(c.parentActive);
    object.sendMessage("Ping");
    EXPECT_EQ(listener.pings, c.pings);
    // Clears the row's objects away before the next row creates others with the same names.
    world.destroy(parent);
    step();
  }
}

TEST_F(Messages, ArgumentReachesOperationsThatTakeOne) {
  host::GameObject& object = world.createObject("O");
  auto& listener = object.addComponent<Listener>();
  object.sendMessage("Say", std::string("hello"));
  EXPECT_EQ(listener.lastText, "hello");
  object.sendMessage("Say");
  EXPECT_EQ(listener.lastText, "<none>");
}

// A step is 0.02 s, so a delay of 0.05 s has not passed after two steps (0.04 s) and has after the
// third (0.06 s). Five further steps show that the call does not repeat.
TEST_F(Messages, DelayedCallRunsOnceAfterScaledDelayAndCanBeCancelled) {
  auto& listener = world.createObject("O").addComponent<Listener>();
  listener.invoke("CallReset", 0.05f);
  EXPECT_TRUE(listener.isInvoking("CallReset"));
  step(2);
  EXPECT_EQ(listener.resets, 0);
  step();
  EXPECT_EQ(listener.resets, 1);
  step(5);
  EXPECT_EQ(listener.resets, 1);

  listener.invoke("CallReset", 0.01f);
  listener.cancelInvoke("CallReset");
  step(3);
  EXPECT_EQ(listener.resets, 1);

  // At scale zero scaled time stands still, so even ten frames do not bring a delay of 0.01 s to
  // its end.
  world.time().setTimeScale(0.f);
  listener.invoke("CallReset", 0.01f);
  step(10);
  EXPECT_EQ(listener.resets, 1);
}

TEST_F(Messages, DelayedCallOfAnUnknownOperationWarns) {
  auto& listener = world.createObject("O").addComponent<Listener>();
  listener.invoke("Missing", 0.f);
  step();
  EXPECT_TRUE(logged("Trying to invoke method Missing on O that has no such operation"));
}

// Reshaping pings itself, adds a third listener and asks for its own destruction, which waits for
// the end of the frame. That is why three components are found right after the first message.
// After step() it is gone, and the second message leaves the older listener at 2 and the added one
// at 1.
TEST_F(Messages, ReceiversThatAddOrDestroyComponentsDuringADeliveryChangeOnlyLaterDeliveries) {
  struct Reshaping : Listener {
    // Listener::Ping is not virtual, so this one only hides it; the message arrives here because
    // the class lists "Ping" in its own table as well.
    void Ping() {
      ++pings;
      gameObject().addComponent<Listener>();
      world().destroy(*this);
    }
    const host::Operations& operations() const override {
      static const host::OperationTable<Reshaping> table{{{"Ping", &Reshaping::Ping}},
                                                         &Listener::operations()};
      return table;
    }
  };
  host::GameObject& object = world.createObject("O");
  object.addComponent<Reshaping>();
  auto& after = object.addComponent<Listener>();
  object.sendMessage("Ping");
  EXPECT_EQ(after.pings, 1) << "the component after the reshaping one still gets this delivery";
  EXPECT_EQ(object.getComponents<Listener>().size(), 3u) << "none added in the delivery got it";
  step();
  object.sendMessage("Ping");
  std::vector<int> pings;
  for (Listener* listener : object.getComponents<Listener>()) pings.push_back(listener->pings);
  EXPECT_EQ(pings, (std::vector<int>{2, 1}));
}

TEST_F(Messages, DelayedCallOfADestroyedComponentNeverRuns) {
  auto& listener = world.createObject("O").addComponent<Listener>();
  host::Ref<Listener> ref(listener);
  // The unknown name is the detector: had the call still come due, it would have left a warning in
  // the log. The component's own counters cannot be read once it is destroyed.
  listener.invoke("Missing", 0.1f);
  world.destroy(listener);
  step(10);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(logTexts().empty());
}

}  // namespace
