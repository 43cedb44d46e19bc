/*
 * Copies a picture into a destination of another or equal size, picking one source pixel for each
 * destination pixel and passing it through the material if one is given.
 */
#include "host/render/Graphics.hpp"

#include "host/render/Material.hpp"
#include "host/render/RenderTexture.hpp"

namespace host {

void Graphics::blit(const RenderTexture& source, RenderTexture& destination, const Material* material) {
  const int width = destination.width();
  const int height = destination.height();
  // Pictures run in long stretches of one colour: shade each stretch once.
  core::Rgba32 lastIn{};
  core::Rgba32 lastOut{};
  bool shadedAny = false;
  for (int y = 0; y < height; ++y) {
    // Whole-number division rounds down: from a source 4 high to a destination 8 high, row 5 reads
    // row 2.
    const int sourceY = y * source.height() / height;
    for (int x = 0; x < width; ++x) {
      const core::Rgba32 pixel = source.getPixel(x * source.width() / width, sourceY);
      if (material == nullptr) {
        destination.setPixel(x, y, pixel);
        continue;
      }
      // shadedAny is needed because the first pixel may equal the initial lastIn before lastOut
      // holds a shaded colour.
      if (!shadedAny || pixel != lastIn) {
        lastIn = pixel;
        lastOut = core::toRgba32(material->shade(core::toRgbaF(pixel)));
        shadedAny = true;
      }
      destination.setPixel(x, y, lastOut);
    }
  }
}

}  // namespace host
