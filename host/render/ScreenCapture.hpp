#pragma once

#include <filesystem>

namespace host {

class World;

// Screenshots of the world's framebuffer.
class ScreenCapture {
 public:
  // Writes the framebuffer as a PNG file at once. A file that cannot be
  // written is logged as an error and answered false.
  static bool captureScreenshot(World& world, const std::filesystem::path& file);
};

}  // namespace host
