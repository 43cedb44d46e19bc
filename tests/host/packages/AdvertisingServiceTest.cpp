/*
 * Checks that an advertisement is shown and counted when the service is both initialised and
 * loaded, and that an environment variable can make it loaded from the start.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/packages/AdvertisingService.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::packages::AdvertisingService;

class AdvertisingServiceTest : public testing_support::WorldTest {};

TEST_F(AdvertisingServiceTest, AnAdvertisementIsReadyOnlyOnceInitialisedAndLoaded) {
  auto& ads = world.service<AdvertisingService>();
  ads.setLoaded(true);
  EXPECT_FALSE(ads.isReady());
  ads.show();
  EXPECT_EQ(ads.shownCount(), 0);

  // The load set before this call is kept, so initialising alone makes it ready.
  ads.initialize("1234", false, false);
  EXPECT_TRUE(ads.isReady());
  ads.show();
  EXPECT_EQ(ads.shownCount(), 1);

  ads.setLoaded(false);
  ads.show();
  EXPECT_EQ(ads.shownCount(), 1);
}

TEST(AdvertisingServiceEnvironment, TheRunnerCanMakeAdvertisementsReady) {
  struct Case {
    const char* value;
    bool ready;
  };
  for (const Case c : {Case{"1", true}, Case{"true", true}, Case{"0", false}, Case{"yes", false}}) {
    ::setenv("GAME_ADS_READY", c.value, 1);
    // A new world for each value, made after the variable is set, so no service from an earlier
    // case can answer.
    host::World world;
    auto& ads = world.service<AdvertisingService>();
    ads.initialize("1234", false, false);
    EXPECT_EQ(ads.isReady(), c.ready) << c.value;
  }
  ::unsetenv("GAME_ADS_READY");
}

}  // namespace
