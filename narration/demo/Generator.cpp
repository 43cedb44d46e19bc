/*
 * Polls its trigger until that is disabled or gone, then switches the lights and reports to the
 * manager.
 */
#include "narration/demo/Generator.hpp"

#include "narration/demo/GeneratorManager.hpp"

namespace Voxtale {

void Generator::start() {
  trig = gameObject().getComponent<InteractiveNarrationTrigger>();
  on = false;
  ShowLights();
}

void Generator::update() {
  if (trig && trig->enabled()) return;
  on = true;
  ShowLights();
  if (manager) manager->AddGenerator();
  // Ends the polling, so this generator is counted once.
  setEnabled(false);
}

void Generator::ShowLights() {
  if (onLight) onLight->setActive(on);
  if (offLight) offLight->setActive(!on);
}

}  // namespace Voxtale
