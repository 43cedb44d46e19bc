#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/audio/AudioClip.hpp"
#include "host/core/Component.hpp"
#include "narration/Narration.hpp"

namespace content {

// Writes a readable timeline of a narration scene to the log: each narration
// of the registered narration manager as its sound starts and ends (by the
// names given here; a narration is known by its phrases' clips), each clip,
// each subtitle as it appears and is cleared, and a line whenever one of the
// watched values changes. A value is first read before the first frame, or
// when it is watched if that comes later; only its changes are written.
class NarrationTimeline : public host::Component {
 public:
  // Answers a watched value as the line to write when it changes.
  using Probe = std::function<std::string()>;

  void nameNarration(Voxtale::NarrationPtr narration, std::string name);
  void watch(Probe probe);

  void start() override;
  void lateUpdate() override;

 private:
  struct Watched {
    Probe probe;
    std::string last;
  };

  // The name of the narration one of whose phrases has the clip.
  std::string NameOf(const host::AudioClip::Ref& clip) const;
  void FollowNarrations();
  void FollowSubtitles();

  std::vector<std::pair<Voxtale::NarrationPtr, std::string>> names_;
  std::vector<Watched> watched_;
  bool started_ = false;
  host::AudioClip::Ref clip_;
  std::string playing_;
  std::string subtitle_;
};

}  // namespace content
