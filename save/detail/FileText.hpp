#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tlk2 {

// Whole-file reads and writes of the save system; failures throw SaveError
// with the system's reason.
class FileText {
 public:
  static std::string read(const std::filesystem::path& file);
  // Creates or truncates `file` readable by its owner only, without following a
  // symbolic link, and writes `text`.
  static void writeOwnerOnly(const std::filesystem::path& file, std::string_view text);
  // Replaces `file` atomically: writes beside it, flushes to disk, renames over
  // it. A failure at any point leaves the previous content as it was.
  static void replaceAtomically(const std::filesystem::path& file, std::string_view text);
};

}  // namespace tlk2
