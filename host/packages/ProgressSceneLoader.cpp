/*
 * Resolves a scene name to its index, then lets a routine raise the progress once per frame before
 * opening that scene.
 */
#include "host/packages/ProgressSceneLoader.hpp"

#include <algorithm>
#include <optional>

#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"

namespace host::packages {

void ProgressSceneLoader::LoadScene(std::string_view name) {
  const std::optional<int> index = world().scenes().indexOf(name);
  if (!index) {
    Log::error("Scene \"" + std::string(name) + "\" cannot be loaded: it is not registered");
    return;
  }
  sceneLoading_ = std::string(name);
  progress_ = 0.f;
  if (loadingPanel) loadingPanel->setActive(true);
  startRoutine(load(*index));
}

Routine ProgressSceneLoader::load(int buildIndex) {
  // A count of 0 or less still waits one frame, so progress reaches 1; with 4 it goes 0.25, 0.5,
  // 0.75, 1.
  const int frames = std::max(loadFrames, 1);
  for (int frame = 1; frame <= frames; ++frame) {
    co_await nextFrame();
    progress_ = static_cast<float>(frame) / static_cast<float>(frames);
  }
  world().loadScene(buildIndex);
}

}  // namespace host::packages
