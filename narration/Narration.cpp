/*
 * Computes a narration's running time and whether it holds anything playable, with separate rules
 * for single-clip and per-phrase narrations.
 */
#include "narration/Narration.hpp"

#include <algorithm>

namespace Voxtale {

float Narration::TotalAudioDuration() const {
  if (singleAudio_MultiSub) return mainAudio ? mainAudio->length() : 0.f;
  float total = 0.f;
  for (const Phrase& phrase : phrases) total += phrase.audio ? phrase.audio->length() : phrase.duration;
  return total;
}

bool Narration::HasSomethingToPlay() const {
  // A main clip counts by itself only without phrases; otherwise at least one phrase must have
  // content.
  if (singleAudio_MultiSub && mainAudio && phrases.empty()) return true;
  return std::any_of(phrases.begin(), phrases.end(), [](const Phrase& p) { return p.HasSomethingToPlay(); });
}

}  // namespace Voxtale
