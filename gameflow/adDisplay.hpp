#pragma once

#include "host/core/Component.hpp"

namespace gameflow {

// Marks, in the log, a scene that shows advertisements.
class adDisplay : public host::Component {
 public:
  float elapsed = 0.f;

  void start() override;
};

}  // namespace gameflow
