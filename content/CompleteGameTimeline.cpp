/*
 * Turns the state of the example game into log lines by polling: each frame the player's fields
 * and texts are compared with the last values seen, and a difference is logged. A routine begun in
 * start() first describes the world and sets the baseline for the counters. Counters wait in a
 * pending copy before they count as shown, so quick changes collapse into one line.
 */
#include "content/CompleteGameTimeline.hpp"

#include <vector>

#include "content/TimelineText.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "save/game/TLK2_CG_Game_CultureSquare.hpp"
#include "save/game/TLK2_CG_Game_Tree.hpp"

namespace content {
namespace {

std::string textOf(const host::Ref<host::ui::Text>& text) { return text ? text->text() : std::string("?"); }

// "3 trees", "1 rock", "no cultures".
std::string counted(std::size_t count, const char* one, const char* many) {
  return (count == 0 ? std::string("no") : std::to_string(count)) + " " + (count == 1 ? one : many);
}

}  // namespace

void CompleteGameTimeline::start() {
  if (!player) {
    setEnabled(false);
    return;
  }
  // Taken over before the first update, so cultures already counted are not logged as newly built.
  cultures_ = player->totalCulture;
  startRoutine(describeWorldOnceSettled());
}

host::Routine CompleteGameTimeline::describeWorldOnceSettled() {
  // Trees felled in an earlier visit go at the end of the first frame, and
  // the player has shown its counters by then.
  co_await host::nextFrame();
  // Making both copies equal keeps update() from logging these counters again; this routine logs
  // them itself at its end.
  shownCounters_ = pendingCounters_ = counters();
  std::size_t trees = 0;
  std::size_t rocks = 0;
  for (const tlk2::TLK2_CG_Game_Tree* part : world().findObjectsOfType<tlk2::TLK2_CG_Game_Tree>())
    ++(part->isTree ? trees : rocks);
  std::string squares;
  for (const tlk2::TLK2_CG_Game_CultureSquare* square :
       world().findObjectsOfType<tlk2::TLK2_CG_Game_CultureSquare>()) {
    squares += ", " + square->name() + " ";
    const host::GameObject* wheat = square->Wheat.get();
    squares +=
        wheat == nullptr ? "empty" : "with wheat of size " + decimal(wheat->transform().localScale().x, 2);
  }
  std::size_t cultures = 0;
  for (const host::GameObject* object : world().activeObjects()) {
    // With a start position of 0, rfind tests only for the prefix; the space keeps names such as
    // "CultureSquare" out.
    if (object->name().rfind("Culture ", 0) == 0) ++cultures;
  }
  const host::GameObject* body = player ? player->gameObject().parent() : nullptr;
  host::Log::info("Sees: " + world().activeSceneName() + " with " + counted(trees, "tree", "trees") + ", " +
                  counted(rocks, "rock", "rocks") + ", " + counted(cultures, "culture", "cultures") +
                  squares + "; standing at " +
                  (body != nullptr ? positionText(body->transform().position(), 1) : "?"));
  host::Log::info("Counters: " + shownCounters_);
}

std::string CompleteGameTimeline::counters() const {
  return "wood " + textOf(player->woodText) + ", rock " + textOf(player->rockText) + ", wheat " +
         textOf(player->WheatText) + ", tree seeds " + textOf(player->TreeSeedsText) + ", wheat seeds " +
         textOf(player->WheatSeedsText);
}

// An object hidden through a parent, a missing text and an empty one all give an empty string,
// which update() logs as hidden.
std::string CompleteGameTimeline::help() const {
  const host::GameObject* helpObject = player->cultureHelpText.get();
  if (helpObject == nullptr || !helpObject->activeInHierarchy()) return {};
  const auto* text = helpObject->getComponent<host::ui::Text>();
  return text != nullptr ? text->text() : std::string();
}

void CompleteGameTimeline::reportCounters() {
  if (pendingCounters_ == shownCounters_) return;
  shownCounters_ = pendingCounters_;
  host::Log::info("Counters: " + shownCounters_);
}

void CompleteGameTimeline::update() {
  if (!player) return;
  const double now = world().time().timeAsDouble();
  // Every change restarts the wait: changes at 10.0 and 10.3 s give one line at the first frame
  // from 10.8 s on. A value that returns to the shown one in time logs nothing.
  if (const std::string current = counters(); current != pendingCounters_) {
    pendingCounters_ = current;
    changedAt_ = now;
  }
  if (now - changedAt_ >= kSettleSeconds) reportCounters();

  if (const std::string shown = help(); shown != shownHelp_) {
    shownHelp_ = shown;
    host::Log::info(shown.empty() ? std::string("Help text hidden") : "Help text: " + shown);
  }
  if (player->BuildMode != buildMode_) {
    buildMode_ = player->BuildMode;
    host::Log::info(buildMode_ ? "Build mode on" : "Build mode off");
  }
  // Skips the wait so that changed counters are logged ahead of the culture line.
  if (player->totalCulture != cultures_) {
    cultures_ = player->totalCulture;
    reportCounters();
    host::Log::info("Built Culture " + std::to_string(cultures_));
  }
}

// The texts may have changed since the last update, so they are read again; without a player the
// last pending value stands.
void CompleteGameTimeline::onDestroy() {
  // Leaving the scene: the last counters are reported even if they had not settled.
  if (player) pendingCounters_ = counters();
  reportCounters();
}

}  // namespace content
