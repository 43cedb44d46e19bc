/*
 * Calls each part's registration in turn, so that scenes, shaders and templates are known before
 * any scene is opened; reordering scene registrations changes their build indices.
 */
#include "content/Catalogue.hpp"

#include "content/BehaviourShaders.hpp"
#include "content/BehavioursScene.hpp"
#include "content/CompleteGameScenes.hpp"
#include "content/GameFlowScenes.hpp"
#include "content/HostDemoScene.hpp"
#include "content/NarrationDemoScenes.hpp"
#include "content/SaveDemoScenes.hpp"
#include "content/ShootingRangeScene.hpp"
#include "host/core/World.hpp"
#include "save/SaveTemplates.hpp"

namespace content {

void registerAll(host::World& world) {
  registerGameFlowScenes(world);  // first: the main menu is build index 0
  registerHostDemo(world);
  registerCompleteGame(world);
  registerSaveDemos(world);
  registerShootingRange(world);
  registerNarrationDemo(world);
  // The scene registered next looks these shaders up by name when it is built.
  registerBehaviourShaders(world);
  registerBehavioursScene(world);
  tlk2::registerTemplates(world.templates());
}

}  // namespace content
