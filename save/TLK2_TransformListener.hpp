#pragma once

#include <string>

#include "host/core/Component.hpp"

namespace tlk2 {

// Makes the placement of an object placed by the designer savable under a
// designer-given id. Each information request captures the position, scale
// and rotation (each local or in world terms, as its flag says) and answers
// with them.
class TLK2_TransformListener : public host::Component {
 public:
  std::string id;
  bool pos_local = false;
  float pos_X = 0.f;
  float pos_Y = 0.f;
  float pos_Z = 0.f;
  bool scale_local = false;
  float scale_X = 0.f;
  float scale_Y = 0.f;
  float scale_Z = 0.f;
  bool rot_local = false;
  float rot_X = 0.f;
  float rot_Y = 0.f;
  float rot_Z = 0.f;

  void TLK2_AskForInformations();

  const host::Operations& operations() const override;
};

}  // namespace tlk2
