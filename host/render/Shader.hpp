#pragma once

#include <functional>
#include <string>

#include "core/RgbaF.hpp"

namespace host {

class Material;

// A shader asset: a name, whether the graphics device can run it, and what it
// does to one pixel when an image is copied through a material that uses it.
// A shader without a pixel program passes pixels through unchanged.
class Shader {
 public:
  using PixelProgram = std::function<core::RgbaF(const core::RgbaF& pixel, const Material& material)>;

  explicit Shader(std::string name, PixelProgram program = {}, bool supported = true);

  const std::string& name() const { return name_; }
  bool isSupported() const { return supported_; }
  void setSupported(bool supported) { supported_ = supported; }

  core::RgbaF shade(const core::RgbaF& pixel, const Material& material) const;

 private:
  std::string name_;
  PixelProgram program_;
  bool supported_;
};

}  // namespace host
