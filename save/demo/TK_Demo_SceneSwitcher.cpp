/*
 * Switches scenes by name, either through a direct call or through the "SwitchScene" message,
 * whose argument is unpacked first.
 */
#include "save/demo/TK_Demo_SceneSwitcher.hpp"

#include "host/core/World.hpp"
#include "host/platform/Log.hpp"

namespace tlk2 {

const host::Operations& TK_Demo_SceneSwitcher::operations() const {
  static const host::OperationTable<TK_Demo_SceneSwitcher> table{{
      {"SwitchScene", &TK_Demo_SceneSwitcher::switchSceneByMessage},
  }};
  return table;
}

void TK_Demo_SceneSwitcher::SwitchScene(const std::string& name) { world().loadScene(name); }

void TK_Demo_SceneSwitcher::switchSceneByMessage(const std::any& name) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type must
  // match exactly, so a string literal passed as const char* ends in the warning below.
  if (const auto* scene = std::any_cast<std::string>(&name)) {
    SwitchScene(*scene);
    return;
  }
  host::Log::warning("TK_Demo_SceneSwitcher on " + gameObject().name() + ": SwitchScene needs a scene name");
}

}  // namespace tlk2
