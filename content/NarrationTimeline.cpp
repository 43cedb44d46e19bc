/*
 * Polls the narration manager's audio source and subtitle text and logs how they differ from what
 * was last seen. start() records the state it finds without logging it, and lateUpdate() then
 * compares the clip, the subtitle and the watched values with that record once a frame. The two
 * helpers reach the manager through its static instance and answer with nothing when a link on the
 * way is missing, so a scene without a manager reads as silence.
 */
#include "content/NarrationTimeline.hpp"

#include "core/InvariantText.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/GameObject.hpp"
#include "host/platform/Log.hpp"
#include "host/ui/Text.hpp"
#include "narration/NarrationManager.hpp"
#include "narration/SubtitleManager.hpp"

namespace content {

namespace {

// The clip on the manager's audio source: the sound of the phrase being played.
host::AudioClip::Ref narratedClip() {
  const Voxtale::NarrationManager* manager = Voxtale::NarrationManager::instance();
  if (manager == nullptr || !manager->src) return nullptr;
  return manager->src->clip();
}

// The subtitle on screen, or "" when none is.
std::string shownSubtitle() {
  const Voxtale::NarrationManager* manager = Voxtale::NarrationManager::instance();
  if (manager == nullptr || !manager->subManager) return {};
  const Voxtale::SubtitleManager& subtitles = *manager->subManager;
  if (!subtitles.displayArea || !subtitles.displayArea->activeSelf() || !subtitles.textUI) return {};
  return subtitles.textUI->text();
}

}  // namespace

void NarrationTimeline::nameNarration(Voxtale::NarrationPtr narration, std::string name) {
  names_.emplace_back(std::move(narration), std::move(name));
}

// The first named narration that holds the clip wins, so a clip shared by two narrations is
// reported under the name given first. Callers test for a null clip beforehand, since null would
// match a phrase without audio.
std::string NarrationTimeline::NameOf(const host::AudioClip::Ref& clip) const {
  for (const auto& [narration, name] : names_) {
    for (const Voxtale::Phrase& phrase : narration->phrases) {
      if (phrase.audio == clip) return name;
    }
  }
  return "(unnamed)";
}

void NarrationTimeline::watch(Probe probe) {
  // Before start() the probe is not run, because start() reads it anyway. Later it is read here,
  // so the next lateUpdate() does not take its first value for a change.
  std::string now = started_ ? probe() : std::string();
  watched_.push_back({std::move(probe), std::move(now)});
}

void NarrationTimeline::start() {
  started_ = true;
  clip_ = narratedClip();
  playing_ = clip_ ? NameOf(clip_) : std::string();
  subtitle_ = shownSubtitle();
  for (Watched& watched : watched_) watched.last = watched.probe();
}

void NarrationTimeline::lateUpdate() {
  FollowNarrations();
  FollowSubtitles();
  for (Watched& watched : watched_) {
    std::string now = watched.probe();
    if (now == watched.last) continue;
    // An empty answer is not logged but still remembered, so the same line is written again when
    // it returns.
    if (!now.empty()) host::Log::info(now);
    watched.last = std::move(now);
  }
}

void NarrationTimeline::FollowNarrations() {
  const host::AudioClip::Ref clip = narratedClip();
  if (clip == clip_) return;
  clip_ = clip;
  const std::string now = clip ? NameOf(clip) : std::string();
  // Two phrases of one narration give the same name, so going from one to the next writes only the
  // sound line.
  if (now != playing_) {
    if (!playing_.empty()) host::Log::info("Narration ended: " + playing_);
    if (!now.empty()) host::Log::info("Narration started: " + now);
    playing_ = now;
  }
  if (clip) host::Log::info("Sound: " + clip->name() + " (" + core::formatFloat(clip->length()) + " s)");
}

void NarrationTimeline::FollowSubtitles() {
  std::string now = shownSubtitle();
  if (now == subtitle_) return;
  host::Log::info(now.empty() ? std::string("Subtitle cleared") : "Subtitle: " + now);
  subtitle_ = std::move(now);
}

}  // namespace content
