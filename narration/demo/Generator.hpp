#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "narration/InteractiveNarrationTrigger.hpp"

namespace Voxtale {

class GeneratorManager;

// Switched on by the interactive trigger on its own object: once that trigger
// has offered its narration and reacted (it is gone or disabled), the
// generator turns its light on, tells its manager and disables itself.
class Generator : public host::Component {
 public:
  host::Ref<host::GameObject> onLight;
  host::Ref<host::GameObject> offLight;
  host::Ref<InteractiveNarrationTrigger> trig;  // found before the first frame
  host::Ref<GeneratorManager> manager;
  bool on = false;

  void start() override;
  void update() override;

 private:
  void ShowLights();
};

}  // namespace Voxtale
