#pragma once

#include <string>

#include "host/core/Service.hpp"

namespace host::packages {

// Stand-in for the advertising service. Nothing is fetched: whether an
// interstitial is ready is set by tests, or for the game runner by the
// environment variable GAME_ADS_READY ("1" or "true"). An advertisement is
// ready only once the service has been initialised; showing one counts it.
// Reached as world.service<AdvertisingService>().
class AdvertisingService : public Service {
 public:
  explicit AdvertisingService(World& world);

  void initialize(std::string gameId, bool testMode, bool perPlacementLoad);
  bool initialized() const { return initialized_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  bool perPlacementLoad() const { return perPlacementLoad_; }
  int initializeCount() const { return initializeCount_; }

  // The interstitial of the default placement.
  bool isReady() const { return initialized_ && loaded_; }
  // Shows it when ready; otherwise nothing happens.
  void show();
  int shownCount() const { return shownCount_; }

  // Whether the service has an advertisement loaded.
  void setLoaded(bool loaded) { loaded_ = loaded; }

 private:
  std::string gameId_;
  bool initialized_ = false;
  bool testMode_ = false;
  bool perPlacementLoad_ = false;
  bool loaded_;
  int initializeCount_ = 0;
  int shownCount_ = 0;
};

}  // namespace host::packages
