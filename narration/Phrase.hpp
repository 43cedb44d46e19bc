#pragma once

#include <string>

#include "host/audio/AudioClip.hpp"

namespace Voxtale {

// One step of a narration: an optional clip, an optional subtitle and how long
// it is shown and played (zero or less: the manager's default duration).
struct Phrase {
  host::AudioClip::Ref audio;
  std::string text;
  float duration = 0.f;

  // It has a clip or a non-empty text.
  bool HasSomethingToPlay() const;
};

}  // namespace Voxtale
