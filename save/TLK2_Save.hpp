#pragma once

#include <string>

namespace tlk2 {

// One slot as listed for a menu.
struct TLK2_Save {
  std::string name;
  std::string path;
  bool hasThumbnail = false;
  std::string pathToThumbnail;
};

}  // namespace tlk2
