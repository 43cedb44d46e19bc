/*
 * Plays narrations in routines that advance frame by frame. PlayNarration() only files an offer in
 * clipQueue or in the single interruption slot; Player() picks it up later and runs it through
 * SlavePlayer(). The phrase and single-clip routines share playback_, where allowance is the time
 * a phrase may take and cutShort tells the callers to unwind after an interruption. Button
 * releases skip or continue playback, while a separate watch raises InteractPressed for presses
 * that playback does not claim.
 */
#include "narration/NarrationManager.hpp"

#include <algorithm>

#include "core/InvariantText.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/MissingReference.hpp"
#include "host/core/StaticState.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Log.hpp"
#include "narration/SubtitleManager.hpp"

namespace Voxtale {

namespace {

struct ManagerStatics {
  host::Ref<NarrationManager> instance;
  bool textMode = false;
};

ManagerStatics& statics() {
  static ManagerStatics state;
  static const host::StaticReset reset(state);
  return state;
}

// Added to every phrase's (and the single clip's) time, so the sound is not cut at its very end.
constexpr float allowancePadding = 0.05f;
// The shortest phrase when neither the phrase nor the manager gives a duration.
constexpr float shortestPhrase = 0.05f;
// No press is taken this soon after the start of a phrase or after the previous press.
constexpr float pressGuard = 0.3f;

}  // namespace

NarrationManager* NarrationManager::instance() { return statics().instance.get(); }
bool NarrationManager::TextMode() { return statics().textMode; }

// --- offering -------------------------------------------------------------------

bool NarrationManager::PlayNarration(const NarrationPtr& newNarration) {
  if (!newNarration) {
    host::Log::info("In NarrationManager: PlayClip(Narration newClip)was passed a null Narration.");
    return false;
  }
  switch (newNarration->busyBehavior) {
    case Narration::BusyBehavior::Queue:
      return Queue(newNarration);
    case Narration::BusyBehavior::PrioritizeInQueue:
      return PriorityQueue(newNarration);
    case Narration::BusyBehavior::Interrupt:
      // One interruption can wait at a time; another is refused until Player() has taken the
      // first.
      if (interrupt) return false;
      interrupt = true;
      interruptNarration = newNarration;
      return true;
    case Narration::BusyBehavior::DoNothing:
      // A narration playing from the queue is still in it and blocks this offer, while an
      // interruption playing over an empty queue does not.
      if (!clipQueue.empty()) return false;
      clipQueue.push_back(newNarration);
      return true;
  }
  host::Log::info(
      "In NarrationManager: PlayClip(Narration newClip)was passed a Narration with an illegal "
      "\"busyBehavior\" "
      "field");
  return false;
}

// The narration playing from the queue counts towards the limit: with queueLength 5, one playing
// and four waiting fill it.
bool NarrationManager::Queue(const NarrationPtr& toAdd) {
  if (std::cmp_greater_equal(clipQueue.size(), queueLength)) return false;
  clipQueue.push_back(toAdd);
  return true;
}

// The new entry goes ahead of the narration now playing, which carries on undisturbed. If the
// queue already held 5 of 5, the sixth and last entry is dropped.
bool NarrationManager::PriorityQueue(const NarrationPtr& toAdd) {
  if (queueLength <= 0) return false;
  clipQueue.insert(clipQueue.begin(), toAdd);
  if (std::cmp_greater(clipQueue.size(), queueLength))
    clipQueue.resize(static_cast<std::size_t>(queueLength));
  return true;
}

// Searches by pointer, because a prioritized narration may have been inserted ahead of the played
// one or have pushed it off the end. Only the first match is erased, so a narration queued twice
// keeps its second turn.
void NarrationManager::RemoveFromQueue(const NarrationPtr& played) {
  const auto at = std::find(clipQueue.begin(), clipQueue.end(), played);
  if (at != clipQueue.end()) clipQueue.erase(at);
}

// --- playing --------------------------------------------------------------------

host::Routine NarrationManager::Player() {
  for (;;) {
    if (clipQueue.empty() && !interrupt) {
      co_await host::nextFrame();
      continue;
    }
    isPlaying = true;
    SetCharacterEnabled(false);
    // Pending interruptions are played here one after another before a narration from the queue
    // gets its turn. A queued narration that is cut short is removed and not resumed.
    for (;;) {
      if (interrupt) {
        const NarrationPtr interrupting = interruptNarration;
        // Cleared before playing, so that a further interruption can be accepted and can cut this
        // one short.
        interrupt = false;
        if (interrupting) {
          co_await SlavePlayer(interrupting);
          // A new interruption may have been stored during playback; its narration must not be
          // wiped.
          if (!interrupt) interruptNarration = nullptr;
          continue;
        }
      }
      if (!clipQueue.empty()) {
        const NarrationPtr head = clipQueue.front();
        co_await SlavePlayer(head);
        RemoveFromQueue(head);
      }
      break;
    }
    // While more is waiting, isPlaying stays true and the character stays disabled between
    // narrations.
    if (clipQueue.empty() && !interrupt) {
      isPlaying = false;
      SetCharacterEnabled(true);
    }
    co_await host::nextFrame();
  }
}

// Takes the pointer by value, so that the routine's own copy keeps the record alive while the
// routines below it work on plain references.
host::Routine NarrationManager::SlavePlayer(NarrationPtr curr) {
  if (!curr || !curr->HasSomethingToPlay()) co_return;
  // Starts from fresh values, above all with cutShort cleared, or the last interruption would end
  // this narration as well.
  playback_ = Playback{};
  const Narration& narration = *curr;
  const bool hasMainClip = narration.singleAudio_MultiSub && narration.mainAudio;
  if (src) {
    src->setClip(hasMainClip ? narration.mainAudio : nullptr);
    src->setLoop(narration.LoopAudioForDuration);
    // Without looping the main clip runs under all the phrases.
    if (!narration.LoopAudioForDuration && hasMainClip) src->play();
  }
  // The single-clip path needs a main clip that is really sounding; everything else goes through
  // the phrases.
  if (narration.phrases.empty() && hasMainClip && src && src->isPlaying()) {
    co_await PlaySingleClip(narration);
  } else {
    co_await PlayPhrases(narration);
  }
}

host::Routine NarrationManager::PlaySingleClip(const Narration& curr) {
  const float length = curr.mainAudio->length();
  // A clip of 2 s gets an allowance of 2.05 s.
  playback_.allowance = length + allowancePadding;
  if (SubtitleManager* subtitles = Subtitles()) subtitles->DisplaySubtitle("", length, !pressToContinue);
  co_await RunAllowance(true);
  if (playback_.cutShort) co_return;
  StopSource();
  if (!pressToContinue) {
    if (pauseBetweenNarrations > 0.f) co_await host::seconds(pauseBetweenNarrations);
    co_return;
  }
  co_await WaitForContinue(false);
}

host::Routine NarrationManager::PlayPhrases(const Narration& curr) {
  const std::size_t count = curr.phrases.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Phrase& phrase = curr.phrases[i];
    if (!phrase.HasSomethingToPlay()) continue;
    playback_.restartPhrase();
    StartSound(phrase, curr);
    if (SubtitleManager* subtitles = Subtitles()) {
      subtitles->DisplaySubtitle(phrase.text, phrase.duration, !pressToContinue);
    }
    playback_.allowance = PhraseAllowance(phrase);
    co_await RunAllowance(false);
    if (playback_.cutShort) co_return;
    // Lets a main clip started once in SlavePlayer() carry on into the next phrase: with three
    // phrases this holds after indexes 0 and 1.
    const bool mainClipRunsOn = curr.singleAudio_MultiSub && !curr.LoopAudioForDuration && i + 1 != count;
    if (!mainClipRunsOn) StopSource();
    if (pressToContinue) {
      co_await WaitForContinue(true);
      if (playback_.cutShort) co_return;
    }
  }
  StopSource();
}

// Adds up frame times until the allowance is used. It returns early with cutShort set, which ends
// the whole narration, or after a press, which ends just the current phrase or clip.
host::Routine NarrationManager::RunAllowance(bool logTime) {
  while (playback_.timer < playback_.allowance) {
    if (logTime) host::Log::info("nm time: " + core::formatFloat(playback_.timer));
    if (interrupt) {
      // The interrupt flag itself stays set, so that Player() finds the interruption once the
      // routines have unwound.
      playback_.cutShort = true;
      co_return;
    }
    if (HandlePress()) co_return;
    playback_.timer += world().time().deltaTime();
    co_await host::nextFrame();
  }
}

// Waits without a time limit for a button release or an interruption. PlayPhrases() asks for the
// source to be stopped on release because a main clip may still be running; PlaySingleClip() has
// stopped it already.
host::Routine NarrationManager::WaitForContinue(bool stopSourceOnRelease) {
  for (;;) {
    if (interrupt) {
      playback_.cutShort = true;
      co_return;
    }
    if (ButtonReleased()) {
      if (SubtitleManager* subtitles = Subtitles()) subtitles->Stop();
      if (stopSourceOnRelease) StopSource();
      co_return;
    }
    co_await host::nextFrame();
  }
}

// With both options on, the first release silences the sound and hurries the subtitle, and a
// second one ends the phrase. With pressToSkip alone, the first release does the same but also
// ends the phrase. With pressToContinue alone, the first release stops sound and subtitle and ends
// it.
bool NarrationManager::HandlePress() {
  if (!pressToSkip && !pressToContinue) return false;
  // lastPressTime starts at 0, so the beginning of a phrase is guarded too: a release at 0.25 s is
  // ignored, one at 0.35 s counts.
  if (!(playback_.timer - playback_.lastPressTime > pressGuard)) return false;
  if (!ButtonReleased()) return false;
  playback_.lastPressTime = playback_.timer;
  SubtitleManager* subtitles = Subtitles();
  if (pressToSkip && !playback_.skipPressed) {
    playback_.skipPressed = true;
    StopSource();
    if (subtitles != nullptr) subtitles->Hurry();
    return !pressToContinue;
  }
  if (!pressToContinue) return false;
  if (!playback_.skipPressed) StopSource();
  if (subtitles != nullptr) subtitles->Stop();
  return true;
}

// The duration alone decides, not the clip's length: 2 gives 2.05 s, and 0 with a default of 3
// gives 3.05 s.
float NarrationManager::PhraseAllowance(const Phrase& phrase) const {
  float allowance = phrase.duration;
  if (allowance <= 0.f) allowance = defaultPhraseDuration;
  if (allowance <= 0.f) allowance = shortestPhrase;
  return allowance + allowancePadding;
}

// A looping main clip is started anew for each phrase, since StopSource() took it off the source
// after the one before. A main clip that does not loop was started by SlavePlayer() and needs
// nothing here.
void NarrationManager::StartSound(const Phrase& phrase, const Narration& curr) {
  if (curr.LoopAudioForDuration && curr.singleAudio_MultiSub) {
    if (curr.mainAudio) PlayClip(curr.mainAudio);
  } else if (!curr.singleAudio_MultiSub && phrase.audio) {
    PlayClip(phrase.audio);
  }
}

void NarrationManager::PlayClip(const host::AudioClip::Ref& clip) {
  if (!src) return;
  src->setClip(clip);
  src->play();
}

void NarrationManager::StopSource() {
  if (!src) return;
  src->stop();
  src->setClip(nullptr);
}

bool NarrationManager::ButtonReleased() const { return world().input().getButtonUp(buttonName); }

SubtitleManager* NarrationManager::Subtitles() const { return subManager.get(); }

void NarrationManager::SetCharacterEnabled(bool enabled) {
  if (disableCharacterWhileNarrating && characterController) characterController->setEnabled(enabled);
}

// --- the press watch ---------------------------------------------------------------

host::Routine NarrationManager::InteractionInputCheck() {
  for (;;) {
    // Playback claims the button only if a press option is set and a narration is playing.
    const bool buttonFree = (!pressToSkip && !pressToContinue) || !isPlaying;
    if (buttonFree && world().input().getButtonDown(buttonName)) InteractPressed.raise(this);
    co_await host::nextFrame();
  }
}

// --- lifecycle ----------------------------------------------------------------------

void NarrationManager::awake() {
  ManagerStatics& shared = statics();
  if (!shared.instance) {
    shared.instance = this;
    src = gameObject().getComponent<host::AudioSource>();
    if (!src) {
      // Withdraws the registration, so that a manager created later can take the place.
      shared.instance = nullptr;
      host::disableForMissing(
          *this,
          "NarrationManager requires an AudioSource component on the same GameObject. No AudioSource found. "
          "Disabling");
    }
  } else if (shared.instance.get() != this) {
    world().destroy(gameObject());
  }
  world().keepAcrossLoads(gameObject());
  clipQueue.clear();
  interrupt = false;
  // This also runs for a duplicate, so its setting counts although its object is being destroyed.
  if (pressToContinue) shared.textMode = true;
}

// Both routines start afresh on each enable, because onDisable() stops them. A queued narration
// cut off that way was not removed from the queue, so it later plays again from its beginning.
void NarrationManager::onEnable() {
  PlayerIenum = startRoutine(Player());
  startRoutine(InteractionInputCheck());
}

void NarrationManager::onDisable() { stopAllRoutines(); }

}  // namespace Voxtale
