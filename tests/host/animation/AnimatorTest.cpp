/*
 * Checks that an Animator's integer parameters come into being when set, and that an unset one can
 * be told from one holding zero.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using AnimatorParameters = testing_support::WorldTest;

TEST_F(AnimatorParameters, IntegerParametersExistOnceSetAndKeepTheirLastValue) {
  auto& animator = world.createObject("Hero").addComponent<host::Animator>();
  // integer() reports absence as an empty result, whereas getInteger() falls back to 0.
  EXPECT_FALSE(animator.integer("State"));
  EXPECT_EQ(animator.getInteger("State"), 0);

  animator.setInteger("State", 2);
  animator.setInteger("Lives", 3);
  animator.setInteger("State", 0);
  // Zero is a stored value here, not the empty result seen before the first set.
  EXPECT_EQ(animator.integer("State"), 0);
  EXPECT_EQ(animator.getInteger("Lives"), 3);
  EXPECT_FALSE(animator.integer("state")) << "names are matched case and all";
}

}  // namespace
