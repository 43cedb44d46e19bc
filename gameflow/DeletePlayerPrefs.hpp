#pragma once

#include "host/core/Component.hpp"

namespace gameflow {

// Clears the whole prefs store (progress and every other key) when the A key
// is pressed.
class DeletePlayerPrefs : public host::Component {
 public:
  void update() override;
};

}  // namespace gameflow
