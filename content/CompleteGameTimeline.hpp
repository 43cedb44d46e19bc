#pragma once

#include <string>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Text.hpp"
#include "save/game/TLK2_CG_Player.hpp"

namespace content {

// Writes what the player of the example game sees to the log, in plain
// words, so a scripted playthrough reads as a timeline: the world as the
// player finds it, the counters on the screen once they have settled, the
// help text, build mode and each culture built.
class CompleteGameTimeline : public host::Component {
 public:
  // Counters that change again within this many seconds are reported together.
  static constexpr float kSettleSeconds = 0.5f;

  host::Ref<tlk2::TLK2_CG_Player> player;

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  host::Routine describeWorldOnceSettled();
  std::string counters() const;
  std::string help() const;
  void reportCounters();

  std::string shownCounters_;
  std::string pendingCounters_;
  double changedAt_ = 0.0;
  std::string shownHelp_;
  bool buildMode_ = false;
  int cultures_ = 0;
};

}  // namespace content
