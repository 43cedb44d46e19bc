/*
 * Runs a shader's pixel program on one colour at a time.
 */
#include "host/render/Shader.hpp"

namespace host {

Shader::Shader(std::string name, PixelProgram program, bool supported)
    : name_(std::move(name)), program_(std::move(program)), supported_(supported) {}

core::RgbaF Shader::shade(const core::RgbaF& pixel, const Material& material) const {
  // Calling an empty std::function would throw, so its presence is tested first.
  return program_ ? program_(pixel, material) : pixel;
}

}  // namespace host
