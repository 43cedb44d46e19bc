/*
 * Shows one subtitle at a time, either whole and scrolling or typed out letter by letter, then
 * holds it before clearing. DisplaySubtitle() replaces a running display with a new routine and
 * keeps its handle in displayInst. Hurry() merely sets a flag that the routine notices later,
 * whereas Stop() ends the routine and clears the panel at once.
 */
#include "narration/SubtitleManager.hpp"

#include <algorithm>
#include <cmath>

#include "core/InvariantText.hpp"
#include "host/core/MissingReference.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/platform/Prefs.hpp"
#include "host/render/Screen.hpp"
#include "host/ui/RectTransform.hpp"
#include "narration/NarrationManager.hpp"
#include "narration/TextUnits.hpp"

namespace Voxtale {

namespace {

constexpr float slowestTypingFloor = 0.02f;
constexpr float plainStartDelay = 0.05f;
constexpr const char* emptyTextStandIn = "<audio>";

// How many units to move from the front of `left` to type `due` letters: never
// more than are left, and a surrogate pair is never split.
std::size_t lettersToMove(const std::u16string& left, long long due) {
  // A negative count, possible after a pair was moved whole, becomes 0. With 1 due and a pair in
  // front, both units move.
  auto moving = static_cast<std::size_t>(std::clamp<long long>(due, 0, static_cast<long long>(left.size())));
  if (moving > 0 && moving < left.size() && startsPair(left, moving - 1)) ++moving;
  return moving;
}

}  // namespace

// --- showing -------------------------------------------------------------------

void SubtitleManager::DisplaySubtitle(const std::string& sub, float displayFor, bool hideOnFinish) {
  if (!HasReferences() || !SubtitlesWanted()) return;
  if (displayFor <= 0.f) {
    const NarrationManager* manager = NarrationManager::instance();
    // With no duration from the caller or the manager, nothing is shown and a running subtitle is
    // left alone.
    if (manager == nullptr || manager->defaultPhraseDuration <= 0.f) return;
    displayFor = manager->defaultPhraseDuration;
  }
  std::string shown = sub.empty() ? std::string(emptyTextStandIn) : sub;
  if (displayInst.running()) {
    stopRoutine(displayInst);
    SetText("");
    displayInst = {};
  }
  hurry = false;
  displayInst = startRoutine(typing ? DisplayTyping(std::move(shown), displayFor, hideOnFinish)
                                    : DisplayPlain(std::move(shown), displayFor, hideOnFinish));
}

void SubtitleManager::Hurry() {
  if (HasReferences()) hurry = true;
}

void SubtitleManager::Stop() {
  if (!HasReferences()) return;
  if (displayInst.running()) stopRoutine(displayInst);
  displayInst = {};
  DisplayCleanup();
}

bool SubtitleManager::SubtitlesWanted() const {
  // A missing preference reads as 0, which means no subtitles.
  return NarrationManager::TextMode() || world().prefs().getInt(PrefsKey, 0) == 1;
}

host::Routine SubtitleManager::DisplayPlain(std::string sub, float displayFor, bool hideOnFinish) {
  hurry = false;
  ScrollTo(1.f);
  SetText(std::move(sub));
  timeLeft = displayFor;
  ShowPanel(true);
  co_await host::seconds(plainStartDelay);
  // Hurrying ends the countdown, but the closing hold still follows.
  while (timeLeft > 0.f && !hurry) {
    if (oldScreenSize != world().service<host::Screen>().height()) RescaleText();
    timeLeft -= world().time().deltaTime();
    // Moves from 1 towards 0 as time runs out: with 1 s left of 4 the position is 0.25.
    ScrollTo(timeLeft / displayFor);
    co_await host::nextFrame();
  }
  co_await HoldThenFinish(timePadding, hideOnFinish);
}

host::Routine SubtitleManager::DisplayTyping(std::string sub, float displayFor, bool hideOnFinish) {
  float typingTimer = 0.f;
  hurry = false;
  SetText("");
  ShowPanel(true);

  std::u16string left = toTextUnits(sub);
  std::u16string typed;
  const float letters = static_cast<float>(left.size());
  // DisplaySubtitle() replaces an empty text, so there is at least one letter to divide by.
  float delay = (displayFor + 0.001f) / letters;
  float bonusHold = 0.f;
  // Typing is never slower than the default delay; the time left over lengthens the hold instead.
  // Ten letters over 4 s with a default of 0.1 s take about 1 s to type and add 3 s of hold.
  if (delay > defaultDelayBetweenLetters) {
    delay = defaultDelayBetweenLetters;
    bonusHold = std::max(displayFor - delay * letters, 0.f);
  }

  for (;;) {
    if (left.empty()) {
      co_await host::nextFrame();
      break;
    }
    // The rest of the text appears in one step, and the hold, including any bonus, still follows.
    if (hurry) {
      typed += left;
      left.clear();
      SetText(fromTextUnits(typed));
      co_await host::nextFrame();
      break;
    }
    typingTimer += world().time().deltaTime();
    const auto target = static_cast<long long>(core::roundHalfToEven(typingTimer / delay));
    // Measured against the text on screen, so a slow frame catches up: at 0.52 s with a delay of
    // 0.1 s and 3 units shown, 2 are due.
    const auto due = target - static_cast<long long>(ShownLength());
    const std::size_t moving = lettersToMove(left, due);
    typed += left.substr(0, moving);
    left.erase(0, moving);
    SetText(fromTextUnits(typed));
    ScrollTo(0.f);
    co_await host::nextFrame();
  }
  co_await HoldThenFinish(timePadding + bonusHold, hideOnFinish);
}

// Without hideOnFinish the text stays up after the hold, until Stop() or another subtitle replaces
// it.
host::Routine SubtitleManager::HoldThenFinish(float holdFor, bool hideOnFinish) {
  ScrollTo(0.f);
  if (holdFor > 0.f) co_await host::seconds(holdFor);
  if (hideOnFinish) DisplayCleanup();
}

void SubtitleManager::RescaleText() {
  const host::ui::RectTransform* layout =
      displayArea ? displayArea->getComponent<host::ui::RectTransform>() : nullptr;
  const float height = layout != nullptr ? layout->height() : 0.f;
  oldScreenSize = static_cast<std::int32_t>(std::trunc(height));
  // A modifier of 5 and a height of 730 give 36.5, cut to 36 before the range is applied.
  float size = std::trunc(fontSizeModifier * 0.01f * static_cast<float>(oldScreenSize));
  if (fontSizeRange.x > size) {
    size = fontSizeRange.x;
  } else if (size > fontSizeRange.y) {
    size = fontSizeRange.y;
  }
  if (textUI) textUI->setFontSize(static_cast<int>(std::trunc(size)));
}

void SubtitleManager::DisplayCleanup() {
  SetText("");
  ShowPanel(false);
  // Only drops the handle, because the display routine itself calls this at its end; Stop() stops
  // a running routine first.
  displayInst = {};
}

void SubtitleManager::ShowPanel(bool shown) {
  if (displayArea) displayArea->setActive(shown);
}

void SubtitleManager::ScrollTo(float position) {
  if (scrollRect) scrollRect->setVerticalNormalizedPosition(position);
}

// Counts in the same text units as the typing routine, so that the two lengths can be subtracted.
std::size_t SubtitleManager::ShownLength() const { return textUI ? toTextUnits(textUI->text()).size() : 0; }

void SubtitleManager::SetText(std::string text) {
  if (textUI) textUI->setText(std::move(text));
}

// --- lifecycle ------------------------------------------------------------------

void SubtitleManager::awake() {
  // Raises a smaller setting to 0.02 s, which also keeps the typing delay from being set to zero
  // here.
  defaultDelayBetweenLetters = std::max(defaultDelayBetweenLetters, slowestTypingFloor);
  displayInst = {};
  if (!HasReferences()) {
    host::disableForMissing(*this,
                            "Subtitle Manager is missing UI object reference(s).  Disabling subtitles");
  }
  ShowPanel(false);
  timeLeft = -timePadding;
  host::PrefsStore& prefs = world().prefs();
  // The default is written only when no preference is stored, so an earlier choice is kept.
  if (!prefs.hasKey(PrefsKey)) prefs.setInt(PrefsKey, OnByDefault ? 1 : 0);
}

void SubtitleManager::start() {
  ScrollTo(1.f);
  RescaleText();
}

}  // namespace Voxtale
