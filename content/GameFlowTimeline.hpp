#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace content {

// Writes what the player of the game-flow scenes sees to the log, in plain
// words, so a scripted run reads as a timeline beside the scene's own terse
// lines: the main menu's open levels and where Continue leads, a level as it
// opens, the pause panel opening and closing, and the screen starting to fade
// out at a level's exit.
class GameFlowTimeline : public host::Component {
 public:
  void start() override;
  void update() override;

 private:
  host::Routine describeOnceSettled();
  std::string mainMenu() const;
  // How dark the exit's fade makes the screen: 0 clear.
  float exitFade() const;

  bool paused_ = false;
  bool fading_ = false;
};

}  // namespace content
