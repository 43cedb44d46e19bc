#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace tlk2 {

// Makes an object created at run time from an object template savable: it is
// counted by the scene's save manager before its first frame, and answers each
// information request with a record naming its template, placement, name and
// first material colour.
class TLK2_GameObjectListener : public host::Component {
 public:
  // The template the object was made from, and will be made again from.
  std::string ResourceName;
  // Kept for the designer; the colour is saved whenever the object has a renderer.
  bool saveMaterialColor = true;

  void start() override;
  void TLK2_AskForInformations();

  const host::Operations& operations() const override;
};

}  // namespace tlk2
