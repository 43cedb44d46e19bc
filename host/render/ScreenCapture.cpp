/*
 * Writes the framebuffer to a PNG file and turns exceptions into a logged error and a false
 * result.
 */
#include "host/render/ScreenCapture.hpp"

#include <exception>
#include <string>

#include "host/render/Framebuffer.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/platform/Log.hpp"
#include "host/core/World.hpp"

namespace host {

bool ScreenCapture::captureScreenshot(World& world, const std::filesystem::path& file) {
  try {
    // Capturing and writing both happen inside the try, so a failure in either is reported alike.
    ImageCodec::writePng(world.service<Framebuffer>().capture(), file);
    return true;
  } catch (const std::exception& error) {
    Log::error(std::string("Screen capture failed: ") + error.what());
    return false;
  }
}

}  // namespace host
