#include "host/render/Graphics.hpp"

#include "host/render/Material.hpp"
#include "host/render/RenderTexture.hpp"

namespace host {

void Graphics::blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
  const int width = destination.width();
  const int height = destination.height();
  for (int y = 0; y < height; ++y) {
    const int sourceY = y * source.height() / height;
    for (int x = 0; x < width; ++x) {
      const core::Rgba32 pixel = source.getPixel(x * source.width() / width, sourceY);
      destination.setPixel(x, y, material ? core::toRgba32(material->shade(core::toRgbaF(pixel))) : pixel);
    }
  }
}

}  // namespace host
