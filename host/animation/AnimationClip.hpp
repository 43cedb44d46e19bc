#pragma once

#include "host/core/TimedAsset.hpp"

namespace host {

// A recorded motion: its name and running time in seconds.
class AnimationClip : public TimedAsset<AnimationClip> {
 public:
  using TimedAsset::TimedAsset;
};

}  // namespace host
