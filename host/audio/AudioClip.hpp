#pragma once

#include "host/core/TimedAsset.hpp"

namespace host {

// A sound asset: its name and running time in seconds.
class AudioClip : public TimedAsset<AudioClip> {
 public:
  using TimedAsset::TimedAsset;
};

}  // namespace host
