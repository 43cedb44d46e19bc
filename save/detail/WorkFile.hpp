#pragma once

#include <string>
#include <string_view>

namespace tlk2 {

// The short-lived file that holds a document's plain XML while one operation
// runs: "<cache folder>/<number>.xml", readable by its owner only, removed when
// the object goes, whichever way the operation ends.
class WorkFile {
 public:
  // Ranges of the drawn number: at least kLowestNumber and below one of the limits.
  static constexpr int kLowestNumber = 50;
  static constexpr int kWriterLimit = 500000;
  static constexpr int kReaderLimit = 50000000;

  WorkFile(std::string_view cacheFolder, int number);
  // A work file in the current world's cache folder, its number drawn from the
  // world's random source, at least kLowestNumber and below `numberLimit`.
  static WorkFile draw(int numberLimit);
  ~WorkFile();
  WorkFile(WorkFile&& other) noexcept;
  WorkFile& operator=(WorkFile&&) = delete;
  WorkFile(const WorkFile&) = delete;
  WorkFile& operator=(const WorkFile&) = delete;

  const std::string& path() const { return path_; }
  // Creates the cache folder when missing; replaces any file of the same name.
  void write(std::string_view text) const;
  // Removes the file now (it is removed on destruction otherwise).
  void remove() const;

 private:
  std::string folder_;
  std::string path_;
};

}  // namespace tlk2
