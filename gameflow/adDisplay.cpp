/*
 * Writes one fixed info line to the log on start.
 */
#include "gameflow/adDisplay.hpp"

#include "host/platform/Log.hpp"

namespace gameflow {

void adDisplay::start() { host::Log::info("ad_display"); }

}  // namespace gameflow
