/*
 * Sums frame time and tries to show an advertisement each time a full period has built up. An
 * attempt made while none is ready is logged and dropped, not queued.
 */
#include "gameflow/InterstitialAds.hpp"

#include "host/core/Time.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"
#include "host/packages/AdvertisingService.hpp"

namespace gameflow {

void InterstitialAds::start() {
  world().service<host::packages::AdvertisingService>().initialize(gameId, false, false);
}

void InterstitialAds::update() {
  time += world().time().deltaTime();
  // With a period of 10, a sum of 10.3 makes a request and leaves 0.3. After a long frame a sum of
  // 25 leaves 15, so the next update requests again.
  if (time < interpolationPeriod) return;
  // The remainder carries over; a long frame still makes only one request.
  time -= interpolationPeriod;
  ShowInterstitialAd();
}

void InterstitialAds::ShowInterstitialAd() {
  auto& ads = world().service<host::packages::AdvertisingService>();
  if (!ads.isReady()) {
    host::Log::info("INterstitial not ready yet. Try again later.");
    return;
  }
  ads.show();
  host::Log::info("Advertisement Show called");
}

const host::Operations& InterstitialAds::operations() const {
  static const host::OperationTable<InterstitialAds> table{{
      {"ShowInterstitialAd", &InterstitialAds::ShowInterstitialAd},
  }};
  return table;
}

}  // namespace gameflow
