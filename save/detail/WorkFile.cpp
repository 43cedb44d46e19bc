/*
 * Keeps a document's plain text on disk for the length of one operation. The file appears at the
 * first write, which also enters its path in a process-wide set; removal closes it, takes the path
 * out of the set and deletes it. The sweep for leftovers consults that set, so it spares files
 * that are still in use here.
 */
#include "save/detail/WorkFile.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "host/core/CurrentWorld.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "save/SaveError.hpp"
#include "save/detail/Entropy.hpp"
#include "save/detail/FileOperations.hpp"

namespace tlk2 {

namespace {

constexpr int kNamesTried = 100;

// The work files this process holds, which no stale-file sweep may remove.
std::set<std::string>& held() {
  static std::set<std::string> paths;
  return paths;
}

std::string pathFor(std::string_view folder, int number) {
  return std::string(folder) + "/" + std::to_string(number) + ".xml";
}

int drawnNumber(int numberLimit) {
  return static_cast<int>(Entropy::between(WorkFile::kLowestNumber, static_cast<std::uint32_t>(numberLimit)));
}

// "<digits>.xml", the name of a work file.
bool isWorkFileName(std::string_view name) {
  // The size test rejects a bare ".xml", which would otherwise pass because all_of is true for an
  // empty range.
  if (!name.ends_with(".xml") || name.size() == 4) return false;
  name.remove_suffix(4);
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void logFailedRemoval(const SaveError& error) {
  host::Log::error(std::string("[TLK2] A work file holding a document in plain text is left behind: ") +
                   error.what());
}

}  // namespace

WorkFile::WorkFile(std::string_view cacheFolder, int number, int numberLimit)
    : folder_(cacheFolder), path_(pathFor(cacheFolder, number)), numberLimit_(numberLimit) {}

WorkFile WorkFile::draw(int numberLimit) {
  return WorkFile(host::currentWorld().paths().temporaryCachePathText(), drawnNumber(numberLimit), numberLimit);
}

WorkFile::~WorkFile() { remove(); }

WorkFile::WorkFile(WorkFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      path_(std::move(other.path_)),
      numberLimit_(other.numberLimit_),
      file_(std::move(other.file_)) {
  // A moved-from optional still holds a value, so without this reset the destructor of `other`
  // would try to remove a file it no longer owns.
  other.file_.reset();
}

void WorkFile::create() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) throw SaveError("cannot create the cache folder \"" + folder_ + "\": " + error.message());
  for (int tried = 0; tried < kNamesTried; ++tried) {
    // The first try uses the path given at construction; a new number is drawn only after that
    // name proved taken.
    if (tried > 0) path_ = pathFor(folder_, drawnNumber(numberLimit_));
    if (auto created = FileText::createNew(path_)) {
      file_.emplace(std::move(*created));
      // Registered before any text is written, so a write that fails still leaves a file that
      // remove() finds and a sweep spares.
      held().insert(path_);
      return;
    }
  }
  throw SaveError("cannot create a work file in \"" + folder_ + "\": every name tried exists");
}

void WorkFile::write(std::string_view text) {
  if (!file_) {
    // Truncating does not move the file offset. Without the seek, a write at the old offset, say
    // 300, would leave 300 zero bytes before the new text.
    create();
  } else if (FileOperations::current().ftruncate(file_->fd(), 0) != 0 ||
             ::lseek(file_->fd(), 0, SEEK_SET) != 0) {
    throw SaveError("cannot write \"" + path_ + "\": " + std::strerror(errno));
  }
  file_->writeAll(text);
}

void WorkFile::remove() {
  // Does nothing when no file was created or it has already been removed, so an explicit call and
  // the destructor can both run.
  if (!file_) return;
  file_.reset();
  held().erase(path_);
  try {
    FileText::remove(path_);
  } catch (const SaveError& error) {
    logFailedRemoval(error);
  }
}

void WorkFile::removeStale(const std::string& cacheFolder) {
  for (const std::string& path : FileText::ownFiles(cacheFolder, isWorkFileName)) {
    if (held().count(path) != 0) continue;
    try {
      FileText::remove(path);
    } catch (const SaveError& failed) {
      // One file that cannot be removed does not stop the sweep from going on to the next.
      logFailedRemoval(failed);
    }
  }
}

}  // namespace tlk2
