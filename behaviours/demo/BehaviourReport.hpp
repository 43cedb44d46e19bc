#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/Component.hpp"
#include "host/core/Routine.hpp"

namespace behaviours::demo {

// Prints what each watched behaviour has done, at chosen moments of game
// time, once the frame of that moment has been drawn: a heading line, then
// "<behaviour>: <description>" per watch.
class BehaviourReport : public host::Component {
 public:
  struct Watch {
    std::string behaviour;
    std::function<std::string()> describe;
  };

  std::vector<float> moments;  // seconds of game time, increasing
  std::vector<Watch> watches;

  void start() override;

 private:
  host::Routine report();
};

}  // namespace behaviours::demo
