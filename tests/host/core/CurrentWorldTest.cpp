/*
 * Checks which world currentWorld() returns when several are alive and are destroyed in different
 * orders. Worlds need not end in reverse order of creation: the newest survivor is current, and
 * after the last one ends there is none.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "host/core/CurrentWorld.hpp"
#include "host/core/World.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using host::World;

// Three worlds created in order a, b, c and destroyed in the order given:
// after each destruction the current world is the newest one still alive.
struct NestingCase {
  const char* name;
  std::array<int, 3> destroyOrder;
};
void PrintTo(const NestingCase& c, std::ostream* os) { *os << c.name; }

class WorldNesting : public testing::TestWithParam<NestingCase> {};

TEST_P(WorldNesting, TheNewestLiveWorldIsCurrentAfterEachDestruction) {
  // Optionals let a world be destroyed individually by reset(), while its slot still tells its
  // age: a higher index means a later creation.
  std::array<std::optional<World>, 3> worlds;
  for (auto& world : worlds) world.emplace();
  EXPECT_EQ(&host::currentWorld(), &*worlds[2]);

  for (int gone : GetParam().destroyOrder) {
    worlds[static_cast<std::size_t>(gone)].reset();
    const World* newest = nullptr;
    // The loop runs from oldest to newest, so the last live world it meets is the expected one.
    for (const auto& world : worlds) {
      if (world) newest = &*world;
    }
    SCOPED_TRACE("after destroying world " + std::to_string(gone));
    // This is asserted first because after the third destruction no world is left, and
    // currentWorld() is then not called.
    ASSERT_EQ(host::hasCurrentWorld(), newest != nullptr);
    if (newest != nullptr) {
      EXPECT_EQ(&host::currentWorld(), newest);
    }
  }
}

// In "MiddleFirst", world 2 stays current after 1 goes; once 2 goes as well, the answer must skip
// the dead world 1 and fall back to 0.
INSTANTIATE_TEST_SUITE_P(Orders, WorldNesting,
                         testing::Values(NestingCase{"NewestFirst", {2, 1, 0}},
                                         NestingCase{"OldestFirst", {0, 1, 2}},
                                         NestingCase{"MiddleFirst", {1, 2, 0}},
                                         NestingCase{"MiddleLast", {0, 2, 1}}),
                         testing_support::CaseName());

TEST(WorldNestingTest, ObjectsCreatedAfterANestedWorldEndsBelongToTheOuterWorld) {
  World outer;
  { World inner; }
  // The inner world ended with its block, so the current world is the outer one again.
  host::GameObject& made = host::currentWorld().createObject("Made");
  EXPECT_EQ(&made.world(), &outer);
  EXPECT_EQ(outer.find("Made"), &made);
}

}  // namespace
