#pragma once

#include <string>
#include <vector>

#include "save/detail/FileOperations.hpp"

namespace save_tests {

// The save system's file operations with one chosen call failing, or every
// write cut short. Calls are counted from 1 in the order they are made and
// recorded as "<call> <path>" ("fsync <path>" names the file the descriptor
// was opened on; a folder's open reads "open-folder").
class FaultyFiles : public tlk2::FileOperations {
 public:
  // The call that fails (0: none) and the error it reports.
  int failAt = 0;
  int error = 0;
  // Every write writes at most this many bytes (0: all).
  std::size_t shortWrites = 0;

  std::vector<std::string> calls;
  // The call that failed, as recorded; empty when none did.
  std::string failed;

  int open(const char* path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* data, std::size_t size) override;
  int ftruncate(int fd, off_t length) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const char* from, const char* to) override;
  int unlink(const char* path) override;

 private:
  // Records the call; answers whether it is the one that fails (errno is set then).
  bool fails(const std::string& call);
  std::string pathOf(int fd) const;

  std::vector<std::pair<int, std::string>> open_;
};

}  // namespace save_tests
