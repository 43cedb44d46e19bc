/*
 * Composes the paths of slots and thumbnails as text and looks on the disk for what lies there.
 * The other paths are built on savesPath(), whose trailing "/" the concatenations rely on and
 * which is dropped again where the folder itself is examined or cleaned. The settings are copied
 * at construction, so a later change to the store is not seen, while the disk is read anew on each
 * call.
 */
#include "save/detail/SaveFolder.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "save/SaveError.hpp"
#include "save/TLK2_store.hpp"
#include "save/detail/FileText.hpp"

namespace tlk2 {

namespace {

// With this directory name the slots lie directly in the persistent data folder.
constexpr std::string_view kNoFolder = "N/A";

std::string withoutEvery(std::string text, std::string_view piece) {
  // An empty piece would be found at the same place forever. The search below resumes at each cut,
  // so a piece formed by joining what is left around it stays.
  if (piece.empty()) return text;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
  return text;
}

// A path that cannot be looked at counts as missing; for a thumbnail that only means the slot is
// listed without one.
bool pathExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

}  // namespace

SaveFolder::SaveFolder(std::string persistentDataPath, const TLK2_store& store)
    : persistentDataPath_(std::move(persistentDataPath)),
      directoryName_(store.DirectoryName),
      extension_(store.Extension) {}

std::string SaveFolder::savesPath() const {
  if (directoryName_ == kNoFolder) return persistentDataPath_ + "/";
  return persistentDataPath_ + "/" + directoryName_ + "/";
}

std::string SaveFolder::slotFileName(std::string_view slotName) const {
  return std::string(slotName) + "." + extension_;
}

std::string SaveFolder::slotPath(std::string_view slotName) const {
  return savesPath() + slotFileName(slotName);
}

std::string SaveFolder::thumbnailPath(std::string_view slotFileName) const {
  return savesPath() + "Thumbnails/" + std::string(slotFileName) + ".png";
}

std::string SaveFolder::slotNameOf(std::string_view fileName) const {
  const std::string suffix = "." + extension_;
  // The strict size test leaves a name that is nothing but the suffix whole, so the slot name does
  // not become empty.
  if (fileName.size() > suffix.size() && fileName.ends_with(suffix)) fileName.remove_suffix(suffix.size());
  return std::string(fileName);
}

std::string SaveFolder::withoutSavesPath(std::string_view path) const {
  return withoutEvery(std::string(path), savesPath());
}

std::vector<TLK2_Save> SaveFolder::listSlots() const {
  struct Listed {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
  };
  const std::string folder = savesPath();
  const std::string suffix = "." + extension_;
  std::vector<Listed> files;
  if (!asFileOperation("getSaves", folder, [&] { return exists(); }))
    throw SaveFileError("getSaves", folder, "the save folder does not exist");
  try {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name.size() < suffix.size() || !name.ends_with(suffix)) continue;
      // The time is read once per file, so a slot written meanwhile cannot make the sort's
      // comparisons contradict each other.
      files.push_back({entry.path(), entry.last_write_time()});
    }
  } catch (const std::filesystem::filesystem_error& error) {
    throw SaveFileError("getSaves", folder, error.code().message());
  }
  std::stable_sort(files.begin(), files.end(),
                   [](const Listed& a, const Listed& b) { return a.written > b.written; });

  // Asked once before the loop, which spares a lookup per slot when there are no thumbnails.
  const bool thumbnailFolder = pathExists(folder + "/Thumbnails");
  std::vector<TLK2_Save> saves;
  for (const Listed& file : files) {
    const std::string fileName = file.path.filename().string();
    TLK2_Save save{slotNameOf(fileName), folder + fileName, false, {}};
    const std::string thumbnail = folder + "/Thumbnails/" + fileName + ".png";
    if (thumbnailFolder && pathExists(thumbnail)) {
      save.hasThumbnail = true;
      save.pathToThumbnail = thumbnail;
    }
    saves.push_back(std::move(save));
  }
  return saves;
}

void SaveFolder::removeStalePartials() const {
  const std::string saves = std::filesystem::path(savesPath()).parent_path().string();
  for (const std::string& folder : {saves, saves + "/Thumbnails"}) FileText::removeStalePartials(folder);
}

bool SaveFolder::exists() const {
  // Without the trailing "/", so that a file in the folder's place is seen as one.
  const std::filesystem::path folder = std::filesystem::path(savesPath()).parent_path();
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(folder, failed);
  if (status.type() == std::filesystem::file_type::directory) return true;
  // The error code is tested, not file_type::not_found, since that type can also stand for a path
  // that leads through a plain file, which has to be refused below.
  if (failed == std::errc::no_such_file_or_directory) return false;
  throw SaveError("cannot use \"" + folder.string() + "\" as the save folder: " +
                  (failed ? failed.message() : std::string("it is not a folder")));
}

bool SaveFolder::isUsableSlotName(std::string_view name) {
  // The length 3 is given because a view made from the bare literal would end before its NUL and
  // leave that character out of the search.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace tlk2
