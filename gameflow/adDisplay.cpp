#include "gameflow/adDisplay.hpp"

#include "host/Log.hpp"

namespace gameflow {

void adDisplay::start() { host::Log::info("ad_display"); }

}  // namespace gameflow
