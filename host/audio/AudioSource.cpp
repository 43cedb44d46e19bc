/*
 * Tracks how far a clip has played. Playing registers the source with the audio service, whose
 * frame step then calls advance until the clip runs out or is stopped.
 */
#include "host/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "host/audio/Audio.hpp"
#include "host/core/World.hpp"

namespace host {

void AudioSource::setClip(AudioClip::Ref clip) {
  stop();
  clip_ = std::move(clip);
}

void AudioSource::play() {
  if (!clip_) return;
  playing_ = true;
  time_ = 0.f;
  world().service<Audio>().playing(*this);
}

void AudioSource::stop() {
  playing_ = false;
  time_ = 0.f;
}

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::advance(float seconds) {
  if (!playing_ || !clip_) return;
  time_ += seconds;
  const float length = clip_->length();
  if (time_ < length) return;
  // Keeps the overshoot: 2.5 s into a looping 2 s clip continues at 0.5 s. A zero length would
  // make fmod return NaN, so such a clip stops even when looping.
  if (loop_ && length > 0.f) {
    time_ = std::fmod(time_, length);
  } else {
    stop();
    if (removeWhenDone_) world().destroy(gameObject());
  }
}

void AudioSource::playClipAtPoint(World& world, const AudioClip::Ref& clip, const core::Vec3& position,
                                  float volume) {
  if (!clip) return;
  GameObject& speaker = world.createObject("One shot audio");
  speaker.transform().setPosition(position);
  auto& source = speaker.addComponent<AudioSource>();
  // The clip must be set before play, which does nothing without one.
  source.setClip(clip);
  source.setVolume(volume);
  source.removeWhenDone_ = true;
  source.play();
}

}  // namespace host
