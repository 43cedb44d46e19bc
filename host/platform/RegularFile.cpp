/*
 * Reads and writes whole files and reports failures in two ways. readRegularFile opens first, then
 * judges the open descriptor by type and size, then reads, throwing a RegularFileError at the
 * first obstacle; describeRefusal turns such an error into words. writeWholeFile hands back an
 * error code instead.
 */
#include "host/platform/RegularFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace host {

namespace {

// Closes the descriptor however the read ends.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() { ::close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void refuse(RegularFileError::Problem problem, int error) {
  throw RegularFileError(problem, error != 0 ? std::strerror(error) : "");
}

[[noreturn]] void refuseSize(std::size_t size, std::size_t largest) {
  throw RegularFileError(RegularFileError::Problem::TooLarge, std::to_string(size) +
                                                                  " bytes, more than the limit of " +
                                                                  std::to_string(largest));
}

}  // namespace

std::string readRegularFile(const std::filesystem::path& file, std::size_t largest) {
  using Problem = RegularFileError::Problem;
  // Not blocking, so that a FIFO in the file's place is refused instead of waited on.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) refuse(errno == ENOENT ? Problem::Missing : Problem::Unreadable, errno);
  // From here the descriptor is closed on every exit, including the throws below.
  const OpenFile in(fd);
  struct stat info {};
  // Asked of the descriptor, not the path, so type and size belong to the file that is read even
  // if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) refuse(Problem::Unreadable, errno);
  if (!S_ISREG(info.st_mode)) refuse(Problem::NotRegular, 0);
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > largest) refuseSize(size, largest);
  std::string text(size, '\0');
  std::size_t done = 0;
  // One read may return less than asked, so the loop goes on from done. A file that shrank ends it
  // early through a read of 0, and one that grew is cut at the size first seen.
  while (done < text.size()) {
    const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse(Problem::Unreadable, errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  text.resize(done);
  return text;
}

std::error_code writeWholeFile(const std::filesystem::path& file, std::string_view bytes) {
  const auto systemError = [] { return std::error_code(errno, std::generic_category()); };
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) return systemError();
  std::error_code error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) error = systemError();
  // Closing flushes what is still buffered and so can fail after a good fwrite. It runs after a
  // failed one too, whose error is then kept.
  if (std::fclose(out) != 0 && !error) error = systemError();
  return error;
}

std::string describeRefusal(const RegularFileError& error) {
  switch (error.problem()) {
    case RegularFileError::Problem::Missing:
      return "not found";
    case RegularFileError::Problem::Unreadable:
      return "cannot be read (" + std::string(error.what()) + ")";
    case RegularFileError::Problem::NotRegular:
      return "is not a regular file";
    case RegularFileError::Problem::TooLarge:
      return "is too large (" + std::string(error.what()) + ")";
  }
  return error.what();
}

}  // namespace host
