/*
 * Checks how a body part turns hits into health, states, skins and blood. The first suite calls
 * HealthProcessing directly and follows state and health after each hit; the typed suite sends
 * whole hits through ImpactHandler of the body and limb handlers and watches the skins and the
 * effects that appear. The last test puts a part under a root without a hub, where hits still
 * count and swap skins but make no blood.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "impact/BaseHandler.hpp"
#include "impact/BodyHandler.hpp"
#include "impact/LimbHandler.hpp"
#include "tests/impact/CharacterFixture.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using impact::BaseHandler;
using State = BaseHandler::HealthStates;

// The two lists run in parallel and must be equally long: the loop takes its length from states
// and indexes healths with it.
struct HealthCase {
  const char* name;
  int health;
  int damagedHealth;
  std::vector<State> states;  // one per hit
  std::vector<int> healths;   // after each hit
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const HealthCase& c, std::ostream* os) { *os << c.name; }

class HealthProcessing : public testing::TestWithParam<HealthCase> {};

TEST_P(HealthProcessing, CountsHitsIntoStates) {
  host::World world;
  BaseHandler& handler = world.createObject("Part").addComponent<BaseHandler>();
  handler.health = GetParam().health;
  handler.damagedHealth = GetParam().damagedHealth;
  for (std::size_t hit = 0; hit < GetParam().states.size(); ++hit) {
    SCOPED_TRACE("hit " + std::to_string(hit + 1));
    EXPECT_EQ(handler.HealthProcessing(), GetParam().states[hit]);
    EXPECT_EQ(handler.health, GetParam().healths[hit]);
  }
}

constexpr State none = State::none;
constexpr State damaged = State::damaged;
constexpr State fatal = State::fatal;

// The hit is counted first and the new health then compared: equal to damagedHealth gives damaged,
// otherwise 0 gives fatal. From 5 with damagedHealth 1, the fourth hit reaches 1 and the fifth 0.
// With damagedHealth 0 both conditions meet at 0 and damaged wins; a damagedHealth at or above the
// starting health is never met, so only fatal is left. After 0 the health stops at -1.
INSTANTIATE_TEST_SUITE_P(
    BaseHandlerTest, HealthProcessing,
    testing::Values(HealthCase{"DefaultsDamageOnTheFourthAndDestroyOnTheFifthThenHoldAtMinusOne",
                               5,
                               1,
                               {none, none, none, damaged, fatal, none, none, none},
                               {4, 3, 2, 1, 0, -1, -1, -1}},
                    HealthCase{"DamagedAtZeroIsNeverDestroyed",
                               5,
                               0,
                               {none, none, none, none, damaged, none, none},
                               {4, 3, 2, 1, 0, -1, -1}},
                    HealthCase{"DamagedAtTheStartingHealthIsDestroyedWithoutBeingDamaged",
                               5,
                               5,
                               {none, none, none, none, fatal, none},
                               {4, 3, 2, 1, 0, -1}},
                    HealthCase{"DamagedAboveTheStartingHealthIsDestroyedWithoutBeingDamaged",
                               3,
                               7,
                               {none, none, fatal, none},
                               {2, 1, 0, -1}}),
    testing_support::CaseName());

TEST(BaseHandlerTest, HasTheDefaultsOfANewPart) {
  host::World world;
  const BaseHandler& handler = world.createObject("Part").addComponent<BaseHandler>();
  EXPECT_EQ(handler.health, 5);
  EXPECT_EQ(handler.damagedHealth, 1);
  EXPECT_TRUE(handler.skinsToCheckImpact.empty());
  EXPECT_FALSE(handler.bloodyHoleSFX);
}

// Body and limb handlers: what each hit shows, hides and passes on.
template <class Handler>
class SkinSwap : public impact_tests::CharacterTest {
 protected:
  SkinSwap() {
    healthy = &child("HealthySkin");
    damagedSkin = &child("DamagedSkin");
    damagedSkin->setActive(false);
    handler = &part<Handler>("Torso", [&](Handler& h) {
      h.healthySkin = healthy;
      h.damagedSkin = damagedSkin;
    });
  }

  // One hit; answers which effect family it spawned ("Impact" or "Spurt").
  std::string hit() {
    // Effects of earlier hits are still alive, as no frame passes between hits, so only a growing
    // count tells what this hit spawned.
    const auto impactsBefore = alive("Impact").size();
    const auto spurtsBefore = alive("Spurt").size();
    // isFatal stays false, so a Spurt comes from the handler's own count of hits.
    handler->ImpactHandler({0, 1, 0}, {0, 0, 1}, {0, 0, -1}, false);
    if (alive("Impact").size() > impactsBefore) return "Impact";
    if (alive("Spurt").size() > spurtsBefore) return "Spurt";
    return "nothing";
  }

  host::GameObject* healthy = nullptr;
  host::GameObject* damagedSkin = nullptr;
  Handler* handler = nullptr;
};

using SkinSwapHandlers = testing::Types<impact::BodyHandler, impact::LimbHandler>;
// The typed test below runs once per handler; its members need this-> because the base class
// depends on the type parameter.
TYPED_TEST_SUITE(SkinSwap, SkinSwapHandlers);

TYPED_TEST(SkinSwap, TheFourthHitSwapsTheSkinsTheFifthHidesBothAndLaterOnesOnlyBleed) {
  for (int hitNumber = 1; hitNumber <= 3; ++hitNumber) {
    SCOPED_TRACE("hit " + std::to_string(hitNumber));
    EXPECT_EQ(this->hit(), "Impact");
    EXPECT_TRUE(this->healthy->activeSelf());
    EXPECT_FALSE(this->damagedSkin->activeSelf());
  }
  // Three hits took the health from 5 to 2; this one reaches the default damagedHealth of 1 and
  // the next reaches 0.
  EXPECT_EQ(this->hit(), "Spurt");
  EXPECT_FALSE(this->healthy->activeSelf());
  EXPECT_TRUE(this->damagedSkin->activeSelf());
  EXPECT_TRUE(this->logged("Torso: damaged (health 1)"));

  EXPECT_EQ(this->hit(), "Spurt");
  EXPECT_FALSE(this->healthy->activeSelf());
  EXPECT_FALSE(this->damagedSkin->activeSelf());
  EXPECT_TRUE(this->logged("Torso: destroyed (health 0)"));

  for (int hitNumber = 6; hitNumber <= 8; ++hitNumber) {
    SCOPED_TRACE("hit " + std::to_string(hitNumber));
    this->damagedSkin->setActive(true);  // later hits touch no skin
    EXPECT_EQ(this->hit(), "Impact");
    EXPECT_TRUE(this->damagedSkin->activeSelf());
    EXPECT_EQ(this->handler->health, -1);
  }
}

using MissingHubTest = impact_tests::CharacterTest;

TEST_F(MissingHubTest, APartWithoutAHubCountsHitsSwapsSkinsAndReportsEachHit) {
  // The part's root is this object, not the fixture's Character, so the hub in the same world is
  // not found.
  host::GameObject& loner = world.createObject("Loner");
  host::GameObject& healthy = world.createObject("LonerSkin", &loner);
  auto& handler = world.construct([&]() -> impact::LimbHandler& {
    auto& h = world.createObject("Leg", &loner).addComponent<impact::LimbHandler>();
    h.healthySkin = &healthy;
    // Two hits bring the health from 5 to 3, so the second one already swaps the skins;
    // damagedSkin is left unset.
    h.damagedHealth = 3;
    return h;
  });
  step();
  handler.ImpactHandler({}, {0, 0, 1}, {}, false);
  handler.ImpactHandler({}, {0, 0, 1}, {}, false);
  EXPECT_FALSE(handler.bloodyHoleSFX);
  EXPECT_FALSE(healthy.activeSelf());
  EXPECT_EQ(handler.health, 3);
  EXPECT_EQ(log.count("Leg: no BloodyHoleSFX on the root object \"Loner\"; the hit makes no blood"), 2u);
  EXPECT_TRUE(alive("Impact").empty());
  EXPECT_TRUE(alive("Spurt").empty());
}

}  // namespace
