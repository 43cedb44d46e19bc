/*
 * Passes each file operation on to the real one after recording it, unless it is the call picked
 * to fail, which returns -1 with errno set. Descriptors are remembered with their paths from open
 * to close, so that calls which receive only a number can be recorded by file.
 */
#include "tests/save/FaultyFiles.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace save_tests {

bool FaultyFiles::fails(const std::string& call) {
  calls.push_back(call);
  // The call is recorded before the comparison, so the first one has number 1 and a failAt of 0
  // never matches.
  if (static_cast<int>(calls.size()) != failAt) return false;
  failed = call;
  errno = error;
  return true;
}

std::string FaultyFiles::pathOf(int fd) const {
  const auto found =
      std::find_if(open_.begin(), open_.end(), [&](const auto& entry) { return entry.first == fd; });
  // A descriptor that was not opened through this object has no known path.
  return found == open_.end() ? "?" : found->second;
}

int FaultyFiles::open(const char* path, int flags, mode_t mode) {
  if (fails(((flags & O_DIRECTORY) != 0 ? "open-folder " : "open ") + std::string(path))) return -1;
  const int fd = FileOperations::open(path, flags, mode);
  if (fd >= 0) open_.emplace_back(fd, path);
  return fd;
}

ssize_t FaultyFiles::write(int fd, const void* data, std::size_t size) {
  if (fails("write " + pathOf(fd))) return -1;
  return FileOperations::write(fd, data, shortWrites == 0 ? size : std::min(size, shortWrites));
}

int FaultyFiles::ftruncate(int fd, off_t length) {
  if (fails("ftruncate " + pathOf(fd))) return -1;
  return FileOperations::ftruncate(fd, length);
}

int FaultyFiles::fsync(int fd) {
  if (fails("fsync " + pathOf(fd))) return -1;
  return FileOperations::fsync(fd);
}

int FaultyFiles::close(int fd) {
  // The path has to be read before the entry is erased, and the entry must go because the system
  // may hand out the same number again.
  const std::string path = pathOf(fd);
  std::erase_if(open_, [&](const auto& entry) { return entry.first == fd; });
  // The descriptor is released either way, as the system does.
  const int result = FileOperations::close(fd);
  if (fails("close " + path)) return -1;
  return result;
}

int FaultyFiles::rename(const char* from, const char* to) {
  if (fails("rename " + std::string(from) + " " + to)) return -1;
  return FileOperations::rename(from, to);
}

int FaultyFiles::unlink(const char* path) {
  if (fails("unlink " + std::string(path))) return -1;
  return FileOperations::unlink(path);
}

}  // namespace save_tests
