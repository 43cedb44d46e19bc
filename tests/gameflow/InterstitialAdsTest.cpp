/*
 * Runs the advertisement component in half-second frames against the world's advertising service
 * and reads the outcome from the service's counters and the log. The component initialises the
 * service in its first frame, then adds game time to `time` and makes a request when that reaches
 * ten seconds. `setLoaded()` decides whether a request shows an advertisement or logs that none is
 * ready.
 */
#include <gtest/gtest.h>

#include "gameflow/InterstitialAds.hpp"
#include "gameflow/adDisplay.hpp"
#include "host/core/Time.hpp"
#include "host/packages/AdvertisingService.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using gameflow::InterstitialAds;

// The tests compare the whole text, so the odd capitals must stay as the component writes them.
constexpr const char* notReady = "INterstitial not ready yet. Try again later.";
constexpr const char* shown = "Advertisement Show called";

class InterstitialAdsTest : public testing_support::WorldTest {
 protected:
  InterstitialAdsTest() {
    frameTime = 0.5f;
    // Set before any step, because the component hands the id to the service in its first frame.
    ads.gameId = "3021457";
  }

  host::packages::AdvertisingService& service = world.service<host::packages::AdvertisingService>();
  InterstitialAds& ads = world.createObject("Ads").addComponent<InterstitialAds>();
};

TEST_F(InterstitialAdsTest, TheServiceIsInitialisedWithTheGameIdBeforeTheFirstFrame) {
  EXPECT_FALSE(service.initialized());
  step();
  EXPECT_TRUE(service.initialized());
  EXPECT_EQ(service.gameId(), "3021457");
  EXPECT_FALSE(service.testMode());
  EXPECT_FALSE(service.perPlacementLoad());
  step(30);
  EXPECT_EQ(service.initializeCount(), 1);
}

TEST_F(InterstitialAdsTest, ARequestComesEveryTenSecondsOfGameTime) {
  runFor(9.5f);
  EXPECT_EQ(log.count(notReady), 0u);
  // The twentieth frame brings 9.5 to 10 seconds; the request takes ten off and leaves 0.
  step();
  EXPECT_EQ(log.count(notReady), 1u);
  EXPECT_FLOAT_EQ(ads.time, 0.f);
  runFor(9.5f);
  EXPECT_EQ(log.count(notReady), 1u);
  step();
  EXPECT_EQ(log.count(notReady), 2u);
}

TEST_F(InterstitialAdsTest, ALongFrameMakesOneRequestAndCarriesTheRemainderOver) {
  step();
  log.clear();
  stepWith(25.f);
  EXPECT_EQ(log.count(notReady), 1u);
  // 0.5 + 25 = 25.5 seconds, less ten for the single request. The next frame makes 16, asks again
  // and leaves 6.
  EXPECT_FLOAT_EQ(ads.time, 15.5f);
  step();
  EXPECT_EQ(log.count(notReady), 2u);
  EXPECT_FLOAT_EQ(ads.time, 6.f);
}

TEST_F(InterstitialAdsTest, NothingIsAskedWhileTheTimeScaleIsZero) {
  runFor(9.5f);
  world.time().setTimeScale(0.f);
  // At 9.5 seconds a single counted frame would be enough to trigger a request.
  step(100);
  EXPECT_FLOAT_EQ(ads.time, 9.5f);
  EXPECT_TRUE(logTexts().empty());
}

TEST_F(InterstitialAdsTest, AReadyAdvertisementIsShownThenReported) {
  service.setLoaded(true);
  runFor(10.f);
  EXPECT_EQ(service.shownCount(), 1);
  EXPECT_EQ(logTexts(), (std::vector<std::string>{shown}));

  service.setLoaded(false);
  ads.ShowInterstitialAd();
  EXPECT_EQ(service.shownCount(), 1);
  EXPECT_EQ(logTexts().back(), notReady);
}

TEST_F(InterstitialAdsTest, BeforeTheServiceIsInitialisedNothingIsReady) {
  service.setLoaded(true);
  ads.ShowInterstitialAd();  // before the component's first frame
  EXPECT_EQ(service.shownCount(), 0);
  EXPECT_EQ(logTexts(), (std::vector<std::string>{notReady}));
}

TEST_F(InterstitialAdsTest, TheAdDisplayMarksItsSceneOnce) {
  world.createObject("Marker").addComponent<gameflow::adDisplay>();
  step(3);
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"ad_display"}));
}

}  // namespace
