/*
 * Checks the random source in both its modes: seeded, where the sequence must repeat and stay in
 * range, and scripted, where queued values are handed out before the generator is used. Mapping
 * and edge cases are tested with scripts, since those make the results exact.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "host/platform/Random.hpp"

namespace host {
namespace {

std::vector<float> draws(Random& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.value());
  return values;
}

TEST(RandomTest, TheSeedFixesTheSequence) {
  Random a(42);
  Random b(42);
  Random c(43);
  const std::vector<float> first = draws(a, 16);
  EXPECT_EQ(first, draws(b, 16));
  EXPECT_NE(first, draws(c, 16));

  a.seed(42);
  EXPECT_EQ(first, draws(a, 16));
}

TEST(RandomTest, DrawsStayInTheirRanges) {
  Random random(7);
  bool sawMin = false;
  bool sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    const float f = random.range(-2.f, 3.f);
    ASSERT_GE(f, -2.f);
    ASSERT_LE(f, 3.f);
    const int n = random.range(-1, 3);
    ASSERT_GE(n, -1);
    ASSERT_LT(n, 3);
    sawMin = sawMin || n == -1;
    // The upper bound of the int range is exclusive, so 2 is the largest value that range(-1, 3)
    // can give.
    sawMax = sawMax || n == 2;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMax);
}

TEST(RandomTest, ScriptedValuesMapIntoEveryKindOfDraw) {
  struct Case {
    float v;
    float floatRange;  // range(10, 20)
    int intRange;      // range(0, 4)
  };
  // A float range interpolates: 0.74 gives 10 + 0.74 * 10 = 17.4. An int range cuts into equal
  // parts: 0.74 * 4 = 2.96 gives 2. The value 1 would give 4, outside the range, so it is held at
  // 3.
  const Case cases[] = {
      {0.f, 10.f, 0},    {0.25f, 12.5f, 1}, {0.5f, 15.f, 2},
      {0.74f, 17.4f, 2}, {0.75f, 17.5f, 3}, {1.f, 20.f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    Random random;
    random.script({c.v, c.v, c.v});
    EXPECT_EQ(random.value(), c.v);
    EXPECT_FLOAT_EQ(random.range(10.f, 20.f), c.floatRange);
    EXPECT_EQ(random.range(0, 4), c.intRange);
    EXPECT_EQ(random.scriptedLeft(), 0u);
  }
}

TEST(RandomTest, IntRangeWithoutRoomAnswersMinAndStillDraws) {
  Random random;
  random.script({0.9f, 0.3f});
  // An empty or reversed range still uses up a scripted value, so the draws after it keep their
  // place in the script.
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 2), 5);
  EXPECT_EQ(random.scriptedLeft(), 0u);
}

TEST(RandomTest, ScriptedValuesComeFirstThenTheGeneratorGoesOnUntouched) {
  Random scripted(9);
  Random plain(9);
  scripted.script({0.5f});
  // A second script is added behind the first and does not replace it.
  scripted.script({0.125f});
  EXPECT_EQ(scripted.value(), 0.5f);
  EXPECT_EQ(scripted.value(), 0.125f);
  // Had the two scripted values also advanced the generator, this sequence would be two draws
  // ahead of the plain one.
  EXPECT_EQ(draws(scripted, 4), draws(plain, 4));
}

TEST(RandomTest, ScriptRejectsValuesOutsideTheUnitInterval) {
  Random random;
  EXPECT_THROW(random.script({0.5f, 1.5f}), std::invalid_argument);
  EXPECT_THROW(random.script({-0.1f}), std::invalid_argument);
  // The valid 0.5 ahead of the bad 1.5 must not stay queued: a script is taken whole or not at
  // all.
  EXPECT_EQ(random.scriptedLeft(), 0u);
}

}  // namespace
}  // namespace host
