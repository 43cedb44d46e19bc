#pragma once

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Button.hpp"

namespace gameflow {

// An inert shop panel: what its buttons would grant is not decided, so they
// grant nothing yet.
class Shop : public host::Component {
 public:
  host::Ref<host::GameObject> ShopTrigger;
  host::Ref<host::ui::Button> EnterShopButton;

  void GibeRifle();
  void GibeAmmo();
  void GibeHealth();
};

}  // namespace gameflow
