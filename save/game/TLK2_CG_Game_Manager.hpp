#pragma once

#include <vector>

#include "host/audio/AudioSource.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace tlk2 {

// A game scene's controls: every audio source plays at the volume chosen in
// the menu; the menu and save buttons.
class TLK2_CG_Game_Manager : public host::Component {
 public:
  // The scene's audio sources, gathered before the first frame.
  std::vector<host::Ref<host::AudioSource>> sources;

  void start() override;
  void goToMenu();
  // Saves the current world as its map and marks it the last map.
  void save();

  const host::Operations& operations() const override;
};

}  // namespace tlk2
