#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace gameflow {

// Initialises the advertising service with the game's identifier and asks
// for an interstitial every `interpolationPeriod` seconds of game time,
// showing one whenever the service has one ready.
class InterstitialAds : public host::Component {
 public:
  std::string gameId;  // the build's identifier at the advertising service
  float time = 0.f;    // game time since the last request
  float interpolationPeriod = 10.f;

  void start() override;
  void update() override;
  void ShowInterstitialAd();

  const host::Operations& operations() const override;
};

}  // namespace gameflow
