/*
 * Starts one routine that sleeps until each moment in turn and then logs the text of every watch.
 */
#include "behaviours/demo/BehaviourReport.hpp"

#include "behaviours/demo/ReportText.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"

namespace behaviours::demo {

void BehaviourReport::start() { startRoutine(report()); }

host::Routine BehaviourReport::report() {
  for (const float moment : moments) {
    // The wait is relative to the current time: at 2.5 s, a moment of 4 waits 1.5 s.
    co_await host::seconds(moment - world().time().time());
    co_await host::endOfFrame();
    host::Log::info("Behaviours at " + fixed(world().time().time()) + " s:");
    for (const Watch& watch : watches) host::Log::info("  " + watch.behaviour + ": " + watch.describe());
  }
}

}  // namespace behaviours::demo
