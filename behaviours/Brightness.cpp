/*
 * Passes the camera image through a material made on first use and dropped on disable, so enabling
 * the effect again builds a new one.
 */
#include "behaviours/Brightness.hpp"

#include "host/core/World.hpp"
#include "host/render/Graphics.hpp"

namespace behaviours {

host::Material& Brightness::material() {
  if (!m_Material) {
    m_Material = std::make_shared<host::Material>(shaderDerp);
    m_Material->hideFlags = host::Material::HideFlags::HideAndDontSave;
  }
  return *m_Material;
}

void Brightness::start() {
  // The shader pointer is tested before isSupported() is called on it, so a missing shader
  // disables the effect.
  const bool supported =
      world().service<host::Graphics>().supportsImageEffects() && shaderDerp && shaderDerp->isSupported();
  if (!supported) setEnabled(false);
}

void Brightness::onRenderImage(host::RenderTexture& source, host::RenderTexture& destination) {
  host::Material& effect = material();
  // Set on each image, so a changed `brightness` shows in the next one.
  effect.setFloat("_Brightness", brightness);
  host::Graphics::blit(source, destination, &effect);
}

void Brightness::onDisable() { m_Material.reset(); }

}  // namespace behaviours
