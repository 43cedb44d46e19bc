/*
 * Waits for a collider tagged "Player", then schedules LoadTarget() by name through invoke(),
 * which finds it in the operations table.
 */
#include "content/SceneExit2D.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/platform/Log.hpp"

namespace content {

void SceneExit2D::onTriggerEnter2D(host::Collider2D& other) {
  if (leaving_ || !other.gameObject().compareTag("Player")) return;
  // Stays set for good, so entering again during the delay cannot schedule a second load.
  leaving_ = true;
  host::Log::info("The player reached " + gameObject().name() + "; " + target + " follows");
  invoke("LoadTarget", delay);
}

void SceneExit2D::LoadTarget() { world().loadScene(target); }

const host::Operations& SceneExit2D::operations() const {
  static const host::OperationTable<SceneExit2D> table{{{"LoadTarget", &SceneExit2D::LoadTarget}}};
  return table;
}

}  // namespace content
