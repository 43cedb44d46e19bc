#pragma once

#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Toggle.hpp"

namespace tlk2 {

// The demonstration's auto-load switch, carried across scenes as the carried
// bool "AutoLoader": switched on in the carrier's first scene, and shown as
// carried in later ones.
class TK_Demo_AutoLoad_Transitor : public host::Component {
 public:
  static constexpr const char* kCarriedName = "AutoLoader";

  // Set once this component's before-first-frame work has run.
  bool sit = false;
  host::Ref<host::ui::Toggle> AutoLoad;

  void start() override;
  // Carries the toggle's state as "AutoLoader".
  void SetAutoLoadState();

  const host::Operations& operations() const override;
};

}  // namespace tlk2
