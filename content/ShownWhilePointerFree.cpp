/*
 * Compares the target's active flag with the cursor's lock state each update and calls setActive
 * only when they differ.
 */
#include "content/ShownWhilePointerFree.hpp"

#include "host/core/World.hpp"
#include "host/input/Cursor.hpp"

namespace content {

void ShownWhilePointerFree::update() {
  host::GameObject* shown = target.get();
  if (shown == nullptr) return;
  const bool free = world().cursor().lockState() == host::Cursor::LockMode::None;
  if (shown->activeSelf() != free) shown->setActive(free);
}

}  // namespace content
