#pragma once

#include "core/Vec3.hpp"
#include "host/audio/AudioClip.hpp"
#include "host/core/Component.hpp"

namespace host {

// Plays one clip at a time. The playback time runs on real (unscaled) time,
// advanced by the audio service once per frame; a clip that is not looping
// stops by itself when its time has run out, a looping one starts over.
// Changing the clip or disabling the source stops it.
class AudioSource : public Component {
 public:
  const AudioClip::Ref& clip() const { return clip_; }
  // Stops playback; an empty clip leaves the source silent.
  void setClip(AudioClip::Ref clip);

  // Starts the clip from its beginning; does nothing without a clip.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds into the clip.
  float time() const { return time_; }

  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void setVolume(float volume);

  // Moves the playback on by `seconds` (the audio service calls it).
  void advance(float seconds);

  // Plays `clip` once at `position` on a temporary object of `world` that is
  // destroyed when the clip ends, in real time like the playback (so also
  // while the game is paused or slowed).
  static void playClipAtPoint(World& world, const AudioClip::Ref& clip, const core::Vec3& position,
                              float volume = 1.f);

 private:
  void leaveFacilities() final { stop(); }

  AudioClip::Ref clip_;
  bool playing_ = false;
  bool loop_ = false;
  float time_ = 0.f;
  float volume_ = 1.f;
  bool removeWhenDone_ = false;  // a one-shot source: its object goes when the clip ends
};

}  // namespace host
