#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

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
// waiting on it. Throws RegularFileError; what() holds the system's reason
// when there is one.
std::string readRegularFile(const std::filesystem::path& file, std::size_t largest);

}  // namespace host
