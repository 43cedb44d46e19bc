#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/audio/AudioClip.hpp"
#include "narration/Phrase.hpp"

namespace Voxtale {

// A piece of spoken commentary: phrases played in order, or one main clip
// running under the phrases' subtitles. Designer data held by the components
// that offer it; the narration manager's queue shares it (never copies it),
// so a record stays alive while queued even if its owner is destroyed.
struct Narration {
  // What the manager does with the narration when it is offered.
  enum class BusyBehavior : std::int32_t {
    Queue = 0,              // appended when the queue has room
    PrioritizeInQueue = 1,  // inserted at the front, the tail cut back to the limit
    Interrupt = 2,          // cuts the current narration short, unless another is pending
    DoNothing = 3,          // accepted only when the queue is empty
  };

  BusyBehavior busyBehavior = BusyBehavior::Queue;
  bool singleAudio_MultiSub = false;
  host::AudioClip::Ref mainAudio;
  std::vector<Phrase> phrases;
  bool LoopAudioForDuration = false;

  // Running time of the narration's sound in seconds: the main clip's length
  // in single-audio mode, else each phrase's clip length or, without a clip,
  // its duration as given.
  float TotalAudioDuration() const;
  // Whether playing it would make any sound or show any subtitle.
  bool HasSomethingToPlay() const;
};

using NarrationPtr = std::shared_ptr<const Narration>;

}  // namespace Voxtale
