#pragma once

#include <vector>

#include "host/core/Ref.hpp"
#include "host/core/Service.hpp"

namespace host {

class AudioSource;

// Moves the playing audio sources on, once per frame, by the frame's real time.
// Reached as world.service<Audio>().
class Audio : public Service {
 public:
  explicit Audio(World& world) : Service(world) {}

  // A source that has started playing.
  void playing(AudioSource& source);
  std::size_t playingCount() const;

  void frameStart() override;

 private:
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace host
