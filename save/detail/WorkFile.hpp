#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "save/detail/FileText.hpp"

namespace tlk2 {

// The short-lived file that holds a document's plain XML while one operation
// runs: "<cache folder>/<number>.xml", created new (never through an existing
// name), readable by its owner only, and removed when the object goes,
// whichever way the operation ends. A removal that fails is logged as an error.
class WorkFile {
 public:
  // Ranges of the number: at least kLowestNumber and below one of the limits.
  static constexpr int kLowestNumber = 50;
  static constexpr int kWriterLimit = 500000;
  static constexpr int kReaderLimit = 50000000;

  // A work file in `cacheFolder`, named after `number` unless a file of that
  // name exists; then another number below `numberLimit` is drawn.
  WorkFile(std::string_view cacheFolder, int number, int numberLimit = kReaderLimit);
  // A work file in the current world's cache folder, its number drawn from the
  // operating system's entropy, at least kLowestNumber and below `numberLimit`.
  static WorkFile draw(int numberLimit);
  ~WorkFile();
  WorkFile(WorkFile&& other) noexcept;
  WorkFile& operator=(WorkFile&&) = delete;
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  const std::string& path() const { return path_; }
  // Creates the cache folder and the file on the first call; later calls
  // replace the content of the same file.
  void write(std::string_view text);
  // Removes the file now (it is removed on destruction otherwise).
  void remove();

  // Removes the work files that earlier runs left in `cacheFolder` (a crash
  // leaves one behind), sparing those this process holds open.
  static void removeStale(const std::string& cacheFolder);
  // The same for the folder of this work file.
  void removeStaleBeside() const { removeStale(folder_); }

 private:
  void create();

  std::string folder_;
  std::string path_;
  int numberLimit_;
  std::optional<FileText::Descriptor> file_;
};

}  // namespace tlk2
