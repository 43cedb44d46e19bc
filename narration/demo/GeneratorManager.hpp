#pragma once

#include <cstdint>

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "narration/NarrationTrigger.hpp"

namespace Voxtale {

// Counts the generators switched on; when all are on it enables the ending's
// trigger, disables another and moves a prop to its final place.
class GeneratorManager : public host::Component {
 public:
  std::int32_t activeGenerators = 0;
  std::int32_t totalGenerators = 3;
  host::Ref<NarrationTrigger> ending;
  host::Ref<NarrationTrigger> toDisable;
  host::Ref<host::GameObject> lobster;
  core::Vec3 lobsterFinalPos = core::Vec3::zero();

  // One more generator is on (for designer bindings; generators call it too).
  void AddGenerator();
  // Every generator is on.
  void ThresholdReached();

  void start() override;

  const host::Operations& operations() const override;
};

}  // namespace Voxtale
