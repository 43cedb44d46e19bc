/*
 * Lists the sources that have started playing and advances them at frame start. A stopped or
 * vanished source stays listed until the next frame start, so the count checks each entry again.
 */
#include "host/audio/Audio.hpp"

#include <algorithm>

#include "host/audio/AudioSource.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"

namespace host {

void Audio::playing(AudioSource& source) {
  // Replaying a listed source must not add it twice, or it would advance twice per frame.
  const bool known =
      std::any_of(sources_.begin(), sources_.end(), [&](const Ref<AudioSource>& s) { return s == &source; });
  if (!known) sources_.push_back(source);
}

std::size_t Audio::playingCount() const {
  return static_cast<std::size_t>(std::count_if(
      sources_.begin(), sources_.end(), [](const Ref<AudioSource>& s) { return s && s->isPlaying(); }));
}

void Audio::frameStart() {
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s || !s->isPlaying(); });
  const float elapsed = world().time().unscaledDeltaTime();
  for (const Ref<AudioSource>& source : sources_) source->advance(elapsed);
}

}  // namespace host
