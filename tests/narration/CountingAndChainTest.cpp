/*
 * Checks triggers that offer a narration when a counter reaches a value, and chains that unlock
 * triggers one after another. Most cases put a disabled manager in the world, so what a trigger
 * offers stays in `clipQueue` and can be counted or read by clip name. Components get their fields
 * before their creation step, and destruction is carried out by a later `step()`, which is why
 * checks on destroyed objects follow one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "narration/CountingNarrationTrigger.hpp"
#include "narration/NarrationChain.hpp"
#include "narration/NarrationCountElement.hpp"
#include "narration/OnEnableNarrationTrigger.hpp"
#include "tests/narration/NarrationFixture.hpp"

namespace {

using namespace narration_tests;
using Voxtale::ChainLink;
using Voxtale::CountingNarrationTrigger;
using Voxtale::NarrationChain;
using Voxtale::NarrationCountElement;
using Voxtale::NarrationTrigger;
using Voxtale::OnEnableNarrationTrigger;
using Reaction = Voxtale::NarrationTrigger::Reaction;
using Relation = Voxtale::CountingNarrationTrigger::Relation;

class CountingTrigger : public NarrationTest {
 protected:
  NarrationCountElement& makeCounter(float initial = 0.f) {
    return make<NarrationCountElement>("Counter",
                                       [&](NarrationCountElement& c) { c.initialCount = initial; });
  }
  // The Reset reaction lets the trigger fire again after a success, which the cases with several
  // offers depend on.
  CountingNarrationTrigger& watch(NarrationCountElement& counter, Relation relation, float target) {
    return make<CountingNarrationTrigger>("Watcher", [&](CountingNarrationTrigger& t) {
      t.counter = counter;
      t.relation = relation;
      t.targetValue = target;
      t.OnSuccess = Reaction::Reset;
    });
  }
};

// Each change is applied to a running count, and the queue size is noted after it. For Equal 3 the
// counts are 1, 2, 3, 4, 3, 2, so offers come at the third and fifth change. For LessThan 0 they
// are -1, 0, -2, so the middle change adds nothing. The relation cast from 8 matches no count.
TEST_F(CountingTrigger, FiresWhenTheNewCountMeetsTheRelation) {
  struct Case {
    Relation relation;
    float target;
    std::vector<float> changes;
    std::vector<std::size_t> offersAfterEach;
  };
  const std::vector<Case> cases{
      {Relation::GreaterThan, 4.f, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}},
      {Relation::GreaterThanOrEqualTo, 2.f, {1, 1, 1}, {0, 1, 2}},
      {Relation::Equal, 3.f, {1, 1, 1, 1, -1, -1}, {0, 0, 1, 1, 2, 2}},
      {Relation::Equal, 1.f, {0.5f, 0.5f}, {0, 1}},
      {Relation::LessThan, 0.f, {-1, 1, -2}, {1, 1, 2}},
      {Relation::LessThanOrEqualTo, -1.f, {-1, -1, 3}, {1, 2, 2}},
      {static_cast<Relation>(8), 0.f, {1, -5}, {0, 0}},
  };
  for (const Case& c : cases) {
    auto& manager = makeCollectingManager();
    auto& counter = makeCounter();
    watch(counter, c.relation, c.target);
    step();
    std::vector<std::size_t> offers;
    for (float change : c.changes) {
      // Decrement takes a positive amount, so the sign of a negative change is turned round.
      if (change >= 0.f) {
        counter.Increment(change);
      } else {
        counter.Decrement(-change);
      }
      offers.push_back(manager.clipQueue.size());
      step();  // out of the cool-down
    }
    EXPECT_EQ(offers, c.offersAfterEach) << "relation " << static_cast<int>(c.relation);
    // The manager has to go before the next case, since the first one registered stays the
    // instance. The step after it carries out both destructions.
    world.destroy(manager.gameObject());
    world.destroy(counter.gameObject());
    step();
  }
}

// The count runs 2 + 1.5 = 3.5, then 3.5 - 5 = -1.5: it is not held at zero.
TEST_F(CountingTrigger, CountChangedCarriesTheNewCountAndStartsFromTheInitialCount) {
  auto& counter = makeCounter(2.f);
  step();
  std::vector<float> seen;
  counter.CountChanged.add([&](const void* sender, const Voxtale::CountEventArgs& e) {
    EXPECT_EQ(sender, &counter);
    seen.push_back(e.CurrentCount());
  });
  counter.Increment(1.5f);
  counter.Decrement(5.f);
  EXPECT_EQ(seen, (std::vector<float>{3.5f, -1.5f}));
}

// The count of 10 already exceeds 4, yet nothing is offered until a change is reported. An
// increment of zero counts as a change and is enough.
TEST_F(CountingTrigger, OnlyChangesAreSeen) {
  auto& manager = makeCollectingManager();
  auto& counter = makeCounter(10.f);
  watch(counter, Relation::GreaterThan, 4.f);
  step(3);
  EXPECT_TRUE(manager.clipQueue.empty());
  counter.Increment(0.f);
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

// Disabling takes the trigger's handler off `CountChanged`, and enabling puts it back. The
// increment made in between is not made up for later, so one offer results from two increments.
TEST_F(CountingTrigger, DisabledTriggerStopsListening) {
  auto& manager = makeCollectingManager();
  auto& counter = makeCounter();
  auto& trigger = watch(counter, Relation::GreaterThan, 0.f);
  step();
  trigger.setEnabled(false);
  counter.Increment(1.f);
  EXPECT_TRUE(manager.clipQueue.empty());
  EXPECT_TRUE(counter.CountChanged.empty());
  trigger.setEnabled(true);
  counter.Increment(1.f);
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

// The message is logged during creation, but the component lives until the next step. A `Ref` is
// held because it can still be tested after its target is gone.
TEST_F(CountingTrigger, WithoutACountElementItDestroysItself) {
  host::Ref<CountingNarrationTrigger> trigger =
      make<CountingNarrationTrigger>("Watcher", [](CountingNarrationTrigger&) {});
  EXPECT_EQ(log.entries().back(),
            (host::CapturingLogSink::Entry{
                host::LogLevel::Info, "CountTrigger attached to Watcher has no CountElement.  Destroying."}));
  step();
  EXPECT_FALSE(trigger);
}

// --- chains ---------------------------------------------------------------------------------------

class Chain : public NarrationTest {
 protected:
  // A trigger with the given reaction, created before the chain so the chain locks it.
  template <class Kind = NarrationTrigger>
  Kind& trigger(const std::string& name, Reaction onSuccess, bool enabled = true) {
    // Success and failure share one reaction, so a test does not depend on whether the manager
    // accepts the narration. The clip carries the trigger's name, which `offered` reads back.
    return make<Kind>(name, [&](Kind& t) {
      t.OnSuccess = onSuccess;
      t.OnFailure = onSuccess;
      t.theNarration = clipNarration(name);
      t.setEnabled(enabled);
    });
  }

  NarrationChain& chain(NarrationTrigger& head, std::vector<ChainLink> links) {
    return make<NarrationChain>("Chain", [&](NarrationChain& c) {
      c.head = head;
      c.links = std::move(links);
    });
  }

  // Reads the first phrase's clip, so each queued narration must have a phrase with audio, as
  // those from `trigger` do.
  static std::vector<std::string> offered(const NarrationManager& manager) {
    std::vector<std::string> names;
    for (const auto& narration : manager.clipQueue) names.push_back(narration->phrases.front().audio->name());
    return names;
  }
};

// A's reaction disables it, which unlocks B at once. C waits for B's destruction, so switching B
// off and on leaves C locked.
TEST_F(Chain, EnablesEachLinkOnTheEventOfTheTriggerBeforeIt) {
  makeCollectingManager();
  auto& a = trigger("A", Reaction::Disable);
  auto& b = trigger("B", Reaction::Reset);
  auto& c = trigger("C", Reaction::Reset);
  host::Ref<NarrationChain> links =
      chain(a, {{ChainLink::UnlockOn::Disable, b}, {ChainLink::UnlockOn::Destroy, c}});
  EXPECT_FALSE(b.enabled());
  EXPECT_FALSE(c.enabled());
  step();

  a.Trigger();
  EXPECT_FALSE(a.enabled());
  EXPECT_TRUE(b.enabled());
  EXPECT_FALSE(c.enabled());
  b.setEnabled(false);  // B's link waits for its destruction
  b.setEnabled(true);
  EXPECT_FALSE(c.enabled());

  world.destroy(b);
  step();
  EXPECT_TRUE(c.enabled());
  step();  // the chain's own destruction was asked for while B's was carried out
  EXPECT_FALSE(links);
}

// The link waits for Disable, but A's reaction destroys it, and that unlocks B as well. The
// finished chain then removes its own component while its object stays in the world.
TEST_F(Chain, DestroyedHeadCountsAsDisabled) {
  makeCollectingManager();
  auto& a = trigger("A", Reaction::Destroy);
  auto& b = trigger("B", Reaction::Reset);
  chain(a, {{ChainLink::UnlockOn::Disable, b}});
  step();
  a.Trigger();
  step();
  EXPECT_TRUE(b.enabled());
  step();
  EXPECT_EQ(world.find("Chain")->getComponent<NarrationChain>(), nullptr);
}

TEST_F(Chain, OnEnableTriggersPlayOneAfterAnother) {
  auto& manager = makeCollectingManager();
  // These triggers offer their narration on being enabled, so they are created disabled to keep
  // the queue empty until A is switched on.
  auto& a = trigger<OnEnableNarrationTrigger>("A", Reaction::Disable, false);
  auto& b = trigger<OnEnableNarrationTrigger>("B", Reaction::Disable, false);
  auto& c = trigger<OnEnableNarrationTrigger>("C", Reaction::Disable, false);
  chain(a, {{ChainLink::UnlockOn::Disable, b}, {ChainLink::UnlockOn::Disable, c}});
  step();
  EXPECT_TRUE(manager.clipQueue.empty());
  // The whole cascade runs inside this call: A offers and disables itself, which enables B, which
  // does the same for C. No step is needed between them.
  a.setEnabled(true);  // the head is switched on by play
  EXPECT_EQ(offered(manager), (std::vector<std::string>{"A", "B", "C"}));
  step();
  EXPECT_EQ(world.find("Chain")->getComponent<NarrationChain>(), nullptr);
}

// B was locked by the chain and stays locked once the chain is gone, because A's disabling no
// longer reaches anything.
TEST_F(Chain, DestroyedChainStopsListeningToItsHead) {
  makeCollectingManager();
  auto& a = trigger("A", Reaction::Disable);
  auto& b = trigger("B", Reaction::Reset);
  auto& links = chain(a, {{ChainLink::UnlockOn::Disable, b}});
  step();
  ASSERT_FALSE(a.DisableEvent.empty());
  world.destroy(links);
  step();
  EXPECT_TRUE(a.DisableEvent.empty());
  a.Trigger();
  EXPECT_FALSE(b.enabled());
}

// The head is given here and the list is empty, which is enough for the warning. The chain
// disables itself without subscribing to A.
TEST_F(Chain, WithoutAHeadOrLinksItWarnsAndLeavesTheTriggersAlone) {
  auto& a = trigger("A", Reaction::Disable);
  auto& lonely = chain(a, {});
  EXPECT_TRUE(logged(
      "NarrationChain attached to Chain has a null trigger reference or empty list. Disabling script"));
  EXPECT_FALSE(lonely.enabled());
  EXPECT_TRUE(a.DisableEvent.empty());
}

}  // namespace
