#pragma once

#include <memory>

#include "host/audio/AudioMixer.hpp"
#include "host/core/Component.hpp"

namespace gameflow {

// The options screen: master volume (the mixer parameter "volume") and
// graphics quality. Neither is stored; both last until the application ends.
class OptionsMenu : public host::Component {
 public:
  std::shared_ptr<host::AudioMixer> audioMixer;

  // The slider's range is the mixer parameter's range: the value goes through unchanged.
  void SetVolume(float volume);
  void SetQuality(int qualityIndex);
  void quit();
};

}  // namespace gameflow
