#pragma once

#include <any>
#include <string>

#include "host/core/Component.hpp"

namespace tlk2 {

// Loads a demonstration scene directly: no scene loader, nothing restored.
class TK_Demo_SceneSwitcher : public host::Component {
 public:
  void SwitchScene(const std::string& name);

  const host::Operations& operations() const override;

 private:
  // The operation by name: its argument is the scene's name as a std::string.
  void switchSceneByMessage(const std::any& name);
};

}  // namespace tlk2
