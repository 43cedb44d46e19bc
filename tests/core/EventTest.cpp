/*
 * Tests an event's list of handlers, above all what happens when handlers change that list while
 * the event is being raised. The handlers write to a shared call log, and the expected sequence
 * shows who ran and in what order. Removals made during a raise take effect for handlers not yet
 * reached, in outer raises too, while additions wait for the next raise.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Event.hpp"

namespace {

struct CountArgs {
  int count = 0;
};

using CountEvent = core::Event<CountArgs>;

class EventTest : public testing::Test {
 protected:
  // Adds a handler that records its name in the call log.
  core::HandlerId addLogger(const std::string& name) {
    // The name is copied into the handler, as the argument may be gone by the time the event is
    // raised.
    return event.add([this, name](const void*, const CountArgs&) { calls.push_back(name); });
  }

  CountEvent event;
  std::vector<std::string> calls;
};

TEST_F(EventTest, RaiseCallsHandlersInOrderWithSenderAndArgs) {
  int sender = 0;
  const void* seenSender = nullptr;
  int seenCount = 0;
  addLogger("a");
  event.add([&](const void* s, const CountArgs& args) {
    seenSender = s;
    seenCount = args.count;
    calls.push_back("b");
  });
  // A handler may take the arguments alone, without the sender, and still keeps its place in the
  // order.
  event.add([&](const CountArgs& args) { calls.push_back("c" + std::to_string(args.count)); });
  event.raise(&sender, CountArgs{7});
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c7"}));
  EXPECT_EQ(seenSender, &sender);
  EXPECT_EQ(seenCount, 7);
}

TEST_F(EventTest, RemoveAndClear) {
  const core::HandlerId a = addLogger("a");
  addLogger("b");
  EXPECT_EQ(event.size(), 2u);
  EXPECT_TRUE(event.remove(a));
  // An id works once: a second removal, or one with a default id, answers false and leaves "b" in
  // place.
  EXPECT_FALSE(event.remove(a));
  EXPECT_FALSE(event.remove(core::HandlerId{}));
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"b"}));

  event.clear();
  EXPECT_TRUE(event.empty());
  event.raise(nullptr);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventTest, IdOfAnotherEventRemovesNothing) {
  CountEvent other;
  // Both events have had a single handler added, so an id that was merely a position in the list
  // would wrongly match.
  const core::HandlerId foreign = other.add([](const CountArgs&) {});
  addLogger("a");
  EXPECT_FALSE(event.remove(foreign));
  EXPECT_EQ(event.size(), 1u);
}

TEST_F(EventTest, HandlerRemovedDuringRaiseIsNotCalled) {
  // Declared ahead and captured by reference, because the first handler needs an id that exists
  // only after the second is added.
  core::HandlerId b;
  event.add([&](const CountArgs&) {
    calls.push_back("a");
    event.remove(b);
  });
  b = addLogger("b");
  addLogger("c");
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  calls.clear();
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(event.size(), 2u);
}

TEST_F(EventTest, HandlerRemovingItselfRunsOnce) {
  core::HandlerId self;
  self = event.add([&](const CountArgs&) {
    calls.push_back("once");
    event.remove(self);
  });
  addLogger("after");
  event.raise(nullptr);
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "after", "after"}));
}

TEST_F(EventTest, HandlerAddedDuringRaiseWaitsForNextRaise) {
  bool added = false;
  event.add([&](const CountArgs&) {
    calls.push_back("a");
    // Without this guard the second raise would add a further "late" handler.
    if (!added) {
      added = true;
      addLogger("late");
    }
  });
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

TEST_F(EventTest, ClearDuringRaiseStopsTheRest) {
  event.add([&](const CountArgs&) {
    calls.push_back("a");
    event.clear();
  });
  addLogger("b");
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(event.empty());
  // Clearing in mid-raise must not keep the event from taking new handlers afterwards.
  addLogger("c");
  event.raise(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(EventTest, NestedRaiseSeesRemovalsOfTheInnerRaise) {
  core::HandlerId c;
  event.add([&](const CountArgs& args) {
    calls.push_back("a" + std::to_string(args.count));
    // Only the outer raise, with count 0, starts an inner one, which ends the recursion at one
    // level.
    if (args.count == 0) {
      event.raise(nullptr, CountArgs{1});
    }
  });
  event.add([&](const CountArgs& args) {
    calls.push_back("b" + std::to_string(args.count));
    if (args.count == 1) {
      event.remove(c);
    }
  });
  c = addLogger("c");
  event.raise(nullptr, CountArgs{0});
  // The outer raise logs a0 and enters the inner one, which logs a1 and b1 and removes c. Neither
  // raise then reaches c, and the outer one finishes with b0.
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1", "b0"}));
  EXPECT_EQ(event.size(), 2u);
}

TEST_F(EventTest, ThrowingHandlerLeavesEventUsable) {
  core::HandlerId b;
  event.add([&](const CountArgs&) {
    event.remove(b);
    throw std::runtime_error("boom");
  });
  b = addLogger("b");
  EXPECT_THROW(event.raise(nullptr), std::runtime_error);
  // The handler that threw stays registered; only "b" is gone.
  EXPECT_EQ(event.size(), 1u);
  // The removal made inside the failed raise is applied; a later removal is immediate.
  const core::HandlerId d = addLogger("d");
  // The size falling back at once shows that the event no longer believes it is inside a raise.
  EXPECT_TRUE(event.remove(d));
  EXPECT_EQ(event.size(), 1u);
}

}  // namespace
