#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace gameflow {

// A button that hides itself and opens a scene by name through the progress
// scene loader.
class LoadSceneButton : public host::Component {
 public:
  std::string sceneToLoad;

  void awake() override;
  void LoadScene();
};

}  // namespace gameflow
