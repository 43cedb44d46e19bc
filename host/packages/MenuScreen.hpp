#pragma once

#include "host/core/Component.hpp"

namespace host::packages {

// A screen of the loading package's menus (the pause menu, the lists): each
// time it opens, that is each time its object becomes active, the components
// on it are told "Init" so they can show their first state.
class MenuScreen : public Component {
 public:
  void onEnable() override;
};

}  // namespace host::packages
