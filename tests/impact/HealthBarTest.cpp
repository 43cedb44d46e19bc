/*
 * Checks that the health bar scales its bar object to the first-person player's hit points each
 * frame. The fixture holds a bar and a HUD with the component; tests add the player under the name
 * the component looks for, step the world and read the scale. A missing player is logged every
 * frame, while a missing bar is logged and turns the component off.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/packages/FirstPersonController.hpp"
#include "impact/HealthBar.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

class HealthBarTest : public testing_support::WorldTest {
 protected:
  HealthBarTest() {
    // construct lets hBar be set before the component's creation steps; without a bar it would
    // switch itself off, as the last test shows.
    world.construct([&] { world.createObject("HUD").addComponent<impact::HealthBar>().hBar = &bar; });
  }

  impact::HealthBar& healthBar() { return *world.find("HUD")->getComponent<impact::HealthBar>(); }

  host::GameObject& bar = world.createObject("Bar");
};

// The expected x is the hit points divided by 100, so 50 gives 0.5; y is set to 1 and z to 0.
struct BarCase {
  const char* name;
  float hitPoints;
  Vec3 scale;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BarScale : public HealthBarTest, public testing::WithParamInterface<BarCase> {};

TEST_P(BarScale, FollowsThePlayersHitPoints) {
  world.createObject("FPS Player").addComponent<host::packages::FirstPersonController>().hitPoints =
      GetParam().hitPoints;
  step();
  EXPECT_EQ(bar.transform().localScale(), GetParam().scale);
  EXPECT_EQ(healthBar().hScale, GetParam().hitPoints);
  EXPECT_FLOAT_EQ(healthBar().bScale, GetParam().scale.x);
  EXPECT_TRUE(log.entries().empty());
}

INSTANTIATE_TEST_SUITE_P(HealthBarTest, BarScale,
                         testing::Values(BarCase{"Full", 100.f, {1, 1, 0}},
                                         BarCase{"Half", 50.f, {0.5f, 1, 0}},
                                         BarCase{"Dead", 0.f, {0, 1, 0}}),
                         testing_support::CaseName());

TEST_F(HealthBarTest, APlayerLosingHitPointsShrinksTheBarFrameByFrame) {
  auto& player = world.createObject("FPS Player").addComponent<host::packages::FirstPersonController>();
  step();
  EXPECT_EQ(bar.transform().localScale().x, 1.f);
  player.hitPoints = 25.f;
  step();
  EXPECT_EQ(bar.transform().localScale().x, 0.25f);
}

TEST_F(HealthBarTest, WithoutThePlayerTheBarStaysAndEveryFrameReportsIt) {
  world.createObject("FPS Player");  // no player component
  // The component writes z as 0, so a z that stays 1 shows that nothing was written.
  bar.transform().setLocalScale({0.7f, 1, 1});
  step(3);
  EXPECT_EQ(bar.transform().localScale(), (Vec3{0.7f, 1, 1}));
  EXPECT_EQ(
      log.count(
          "HUD: no \"FPS Player\" with a first-person player in the scene; the health bar is not updated"),
      3u);
}

TEST(HealthBarWithoutBarTest, ABarlessHealthBarSaysSoAndTurnsItselfOff) {
  // The sink is declared before the world and so outlives it, ready for messages from the world's
  // whole life.
  host::CapturingLogSink log;
  host::ScopedLogSink scope(log);
  host::World world;
  auto& healthBar = world.createObject("HUD").addComponent<impact::HealthBar>();
  world.step(0.02f);
  EXPECT_FALSE(healthBar.enabled());
  EXPECT_EQ(log.texts(), std::vector<std::string>{"HealthBar on HUD has no bar (hBar) to scale; it is disabled"});
}

}  // namespace
