#pragma once

#include <cstdint>
#include <string>

#include "core/RgbaF.hpp"

namespace tlk2 {

// The saved state of an object created at run time from an object template.
struct TLK2_GameObject {
  std::int32_t id = 0;
  std::string rsc_Name;
  float pos_X = 0.f;
  float pos_Y = 0.f;
  float pos_Z = 0.f;
  float scale_X = 0.f;
  float scale_Y = 0.f;
  float scale_Z = 0.f;
  float rot_X = 0.f;
  float rot_Y = 0.f;
  float rot_Z = 0.f;
  core::RgbaF mat_clr = core::RgbaF::clear();
  std::string obj_Name;
};

}  // namespace tlk2
