#pragma once

#include <string>

namespace tlk2 {

// The saved placement of a listened scene object, keyed by a designer-given id.
struct TLK2_Transform {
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
};

}  // namespace tlk2
