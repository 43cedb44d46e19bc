#include "save/detail/WorkFile.hpp"

#include <filesystem>
#include <system_error>

#include "host/core/World.hpp"
#include "host/platform/Paths.hpp"
#include "host/platform/Random.hpp"
#include "save/SaveError.hpp"
#include "save/detail/FileText.hpp"

namespace tlk2 {

WorkFile::WorkFile(std::string_view cacheFolder, int number)
    : folder_(cacheFolder), path_(std::string(cacheFolder) + "/" + std::to_string(number) + ".xml") {}

WorkFile WorkFile::draw(int numberLimit) {
  host::World& world = host::world();
  return WorkFile(world.paths().temporaryCachePathText(), world.random().range(kLowestNumber, numberLimit));
}

WorkFile::~WorkFile() { remove(); }

void WorkFile::remove() const {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

WorkFile::WorkFile(WorkFile&& other) noexcept
    : folder_(std::move(other.folder_)), path_(std::move(other.path_)) {
  other.path_.clear();
}

void WorkFile::write(std::string_view text) const {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) throw SaveError("cannot create the cache folder \"" + folder_ + "\": " + error.message());
  FileText::writeOwnerOnly(path_, text);
}

}  // namespace tlk2
