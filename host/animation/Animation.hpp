#pragma once

#include <string_view>
#include <vector>

#include "host/animation/AnimationClip.hpp"
#include "host/core/Component.hpp"

namespace host {

// Plays clips on its object, one at a time, each once for its length of
// scaled game time (a time scale of 0 holds it). Deactivating the object or
// disabling the component stops the clip.
class Animation : public Component {
 public:
  // The clip play() starts; it also counts as one of the clips.
  AnimationClip::Ref clip;

  void addClip(AnimationClip::Ref added);
  // Starts the default clip, or the clip named `name`, from its beginning,
  // replacing one under way; answers false (and plays nothing) without it.
  bool play();
  bool play(std::string_view name);
  void stop();
  // A clip was started and its length has not yet run out.
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;

  void onDisable() override { stop(); }

 private:
  bool begin(const AnimationClip::Ref& started);
  const AnimationClip::Ref* find(std::string_view name) const;

  std::vector<AnimationClip::Ref> clips_;
  AnimationClip::Ref playing_;
  double startedAt_ = 0.0;
};

}  // namespace host
