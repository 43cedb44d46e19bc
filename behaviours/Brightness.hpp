#pragma once

#include <memory>

#include "host/core/Component.hpp"
#include "host/render/Material.hpp"
#include "host/render/Shader.hpp"

namespace behaviours {

// A full-screen brightness effect for the camera on its object: every
// rendered frame the camera image is copied through a material of
// `shaderDerp` whose "_Brightness" is `brightness`. It switches itself off
// before its first frame when the platform cannot post-process images or run
// the shader. The material lives from first use until the effect is disabled.
class Brightness : public host::Component {
 public:
  std::shared_ptr<host::Shader> shaderDerp;  // the brightness image effect
  std::shared_ptr<host::Material> m_Material;
  float brightness = 1.f;

  // The effect material, created (hidden, unsaved) on first use.
  host::Material& material();

  void start() override;
  void onRenderImage(host::RenderTexture& source, host::RenderTexture& destination) override;
  void onDisable() override;
};

}  // namespace behaviours
