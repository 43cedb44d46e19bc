#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace gameflow {

// The continue button: opens the scene of the last level reached, from the
// prefs key "activelevel" as it was before the first frame.
class ContinueGame : public host::Component {
 public:
  int activelevel = 0;
  std::string levelname;  // chosen by the last LoadScene

  void awake() override;
  void start() override;
  void LoadScene();

  // The scene that continues from a stored level index.
  static const char* sceneForLevel(int level);
};

}  // namespace gameflow
