/*
 * Looks up the loader by type in the requester's world on each call and passes it the scene name,
 * so no pointer to a loader is kept between calls.
 */
#include "gameflow/ProgressLoading.hpp"

#include <string>

#include "host/platform/Log.hpp"
#include "host/core/World.hpp"
#include "host/packages/ProgressSceneLoader.hpp"

namespace gameflow {

void loadWithProgress(const host::Component& requester, std::string_view scene) {
  auto* loader = requester.world().findObjectOfType<host::packages::ProgressSceneLoader>();
  if (loader == nullptr) {
    host::Log::error(requester.gameObject().name() + ": no progress scene loader in the scene to load \"" +
                     std::string(scene) + "\"");
    return;
  }
  loader->LoadScene(scene);
}

}  // namespace gameflow
