#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Catalogue.hpp"
#include "core/Vec3.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// The side view's level, walked end to end by holding a direction: the
// player stays inside the level however far it walks.
class NarrationDemoBounds : public testing_support::WorldTest {
 protected:
  // The level's walls: the start's at x = -6, the far one at x = 37; the
  // lowest floor (the shaft's) is above y = 0.
  static constexpr float kLeftWall = -6.f;
  static constexpr float kRightWall = 37.f;
  static constexpr float kLowestFloor = 0.f;
  static constexpr float kSample = 0.25f;

  NarrationDemoBounds() {
    frameTime = 0.02f;
    content::registerAll(world);
    world.loadScene("NarrationDemo2D");
    step();
  }

  core::Vec3 player() { return world.find("Player")->transform().position(); }

  // Holds the direction for `seconds`, jumping when a wall stopped the player
  // if `jumpWhenStopped`; answers the farthest the player got that way,
  // failing if it ever left the level.
  float walk(float direction, float seconds, bool jumpWhenStopped = false) {
    const std::string hold = "0 axis Horizontal " + std::to_string(direction);
    float farthest = player().x;
    float last = farthest;
    for (float t = 0.f; t < seconds; t += kSample) {
      const bool stopped = jumpWhenStopped && t > 0.f && std::abs(player().x - last) < 0.05f;
      last = player().x;
      play(stopped ? hold + "\n0 tap Jump" : hold, kSample);
      const core::Vec3 at = player();
      EXPECT_GT(at.x, kLeftWall) << "past the start's wall at " << t << " s";
      EXPECT_LT(at.x, kRightWall) << "past the far wall at " << t << " s";
      EXPECT_GT(at.y, kLowestFloor - 1.f) << "fell below the level at x = " << at.x;
      farthest = direction < 0.f ? std::min(farthest, at.x) : std::max(farthest, at.x);
    }
    return farthest;
  }
};

TEST_F(NarrationDemoBounds, WalkingToEachEndAndBackKeepsThePlayerInTheLevel) {
  EXPECT_LT(walk(-1.f, 4.f), kLeftWall + 1.f) << "the player reached the start's wall";
  EXPECT_GT(walk(1.f, 20.f), kRightWall - 2.f) << "the player reached the far wall, past the lift";
  // Under the ledge the resting lift stands half a unit above the shaft's
  // floor: a step the player jumps up, as no body walks up a wall.
  EXPECT_LT(walk(-1.f, 20.f, true), kLeftWall + 1.f) << "and went all the way back";
  EXPECT_GT(walk(1.f, 4.f), kLeftWall + 5.f) << "and can set off again";
}

}  // namespace
