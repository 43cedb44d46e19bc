/*
 * Keeps the advertising state in memory: the environment seeds the loaded flag once, at
 * construction, and show() counts only while that flag is set and initialize() has run.
 */
#include "host/packages/AdvertisingService.hpp"

#include <cstdlib>
#include <string_view>

namespace host::packages {
namespace {

bool readyFromEnvironment() {
  const char* value = std::getenv("GAME_ADS_READY");
  if (value == nullptr) return false;
  const std::string_view text(value);
  return text == "1" || text == "true";
}

}  // namespace

AdvertisingService::AdvertisingService(World& world) : Service(world), loaded_(readyFromEnvironment()) {}

// A repeated call overwrites the settings and leaves the loaded flag alone.
void AdvertisingService::initialize(std::string gameId, bool testMode, bool perPlacementLoad) {
  gameId_ = std::move(gameId);
  testMode_ = testMode;
  perPlacementLoad_ = perPlacementLoad;
  initialized_ = true;
  ++initializeCount_;
}

void AdvertisingService::show() {
  if (isReady()) ++shownCount_;
}

}  // namespace host::packages
