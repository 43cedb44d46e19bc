#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace host {

// Why readRegularFile refused a file.
class RegularFileError : public std::runtime_error {
 public:
  enum class Problem { Missing, Unreadable, NotRegular, TooLarge };

  RegularFileError(Problem problem, const std::string& reason)
      : std::runtime_error(reason), problem_(problem) {}
  Problem problem() const { return problem_; }

 private:
  Problem problem_;
};

// The whole content of `file`, a regular file (a symbolic link is followed) of
// at most `largest` bytes. A folder, FIFO or device is refused without
// waiting on it. Throws RegularFileError; what() holds the cause: the
// system's reason, or for a file too large its size and the limit.
std::string readRegularFile(const std::filesystem::path& file, std::size_t largest);

// Writes `bytes` as the whole of `file` (made or truncated). Answers the
// system's error when it could not (a full disc may show only as the file is
// closed), an empty code when all was written.
std::error_code writeWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Why `error` refused its file, to follow the file's name: "not found",
// "cannot be read (Permission denied)", "is not a regular file",
// "is too large (N bytes, more than the limit of M)".
std::string describeRefusal(const RegularFileError& error);

}  // namespace host
