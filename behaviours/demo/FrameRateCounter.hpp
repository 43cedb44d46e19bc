#pragma once

#include <cstdint>

#include "host/core/Component.hpp"

namespace behaviours::demo {

// Stands in for the first-person package's frame-rate counter display: feeds
// every frame to the static averaging counter and keeps what it answers.
class FrameRateCounter : public host::Component {
 public:
  std::int32_t frameUpdate = 30;
  std::int32_t shown = 0;

  void update() override;
};

}  // namespace behaviours::demo
