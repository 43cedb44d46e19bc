#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Event.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Routine.hpp"
#include "narration/Narration.hpp"

namespace Voxtale {

class SubtitleManager;

// The interaction press; its handlers receive (sender = the manager, empty arguments).
using InteractionEvent = core::Event<core::EventArgs>;
using InteractionEventHandler = InteractionEvent::Handler;

// Plays narrations one at a time, phrase by phrase, on the audio source of its
// own object, with subtitles through the subtitle display. The first manager
// created is the single instance and survives scene loads; a later one
// destroys its own object.
class NarrationManager : public host::Component {
 public:
  // Presses of the button while narrations do not claim them.
  InteractionEvent InteractPressed;

  int queueLength = 5;
  float pauseBetweenNarrations = 0.5f;
  host::Ref<SubtitleManager> subManager;
  host::Ref<host::AudioSource> src;
  // Index 0 is the head, the narration that plays from the queue.
  std::vector<NarrationPtr> clipQueue;
  bool pressToSkip = false;
  bool pressToContinue = false;
  std::string buttonName = "Submit";
  bool disableCharacterWhileNarrating = false;
  host::Ref<host::Component> characterController;
  host::RoutineHandle PlayerIenum;
  bool interrupt = false;
  NarrationPtr interruptNarration;
  float defaultPhraseDuration = 3.f;
  bool isPlaying = false;

  // The registered single instance (empty when none, or once it is destroyed).
  static NarrationManager* instance();
  // Set for good once a manager with press-to-continue is created; subtitles
  // are then shown whatever the player's preference.
  static bool TextMode();

  // Offers a narration; true when it was queued or scheduled as an interruption.
  bool PlayNarration(const NarrationPtr& newNarration);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  // Where the narration being played stands, in its current phrase (or single clip).
  struct Playback {
    float timer = 0.f;
    bool skipPressed = false;
    float lastPressTime = 0.f;
    float allowance = 0.f;
    bool cutShort = false;  // an interruption ended the narration

    void restartPhrase() {
      timer = 0.f;
      skipPressed = false;
      lastPressTime = 0.f;
    }
  };

  bool Queue(const NarrationPtr& toAdd);
  bool PriorityQueue(const NarrationPtr& toAdd);
  host::Routine Player();
  host::Routine SlavePlayer(NarrationPtr curr);
  host::Routine PlaySingleClip(const Narration& curr);
  host::Routine PlayPhrases(const Narration& curr);
  host::Routine RunAllowance(bool logTime);
  host::Routine WaitForContinue(bool stopSourceOnRelease);
  host::Routine InteractionInputCheck();

  // A press during a phrase (or the single clip); true when it ends the phrase.
  bool HandlePress();
  bool ButtonReleased() const;
  float PhraseAllowance(const Phrase& phrase) const;
  void StartSound(const Phrase& phrase, const Narration& curr);
  void RemoveFromQueue(const NarrationPtr& played);
  void SetCharacterEnabled(bool enabled);
  void StopSource();
  void PlayClip(const host::AudioClip::Ref& clip);
  SubtitleManager* Subtitles() const;

  Playback playback_;
};

}  // namespace Voxtale
