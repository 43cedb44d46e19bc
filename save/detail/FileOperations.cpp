/*
 * Forwards each file call to the system through virtual methods, reached by way of one shared
 * pointer that a Replacement swaps for its lifetime.
 */
#include "save/detail/FileOperations.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tlk2 {

int FileOperations::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileOperations::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int FileOperations::ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int FileOperations::fsync(int fd) { return ::fsync(fd); }

int FileOperations::close(int fd) { return ::close(fd); }

int FileOperations::rename(const char* from, const char* to) { return std::rename(from, to); }

int FileOperations::unlink(const char* path) { return ::unlink(path); }

// Answers a reference to the pointer itself, so that a Replacement can set it; function statics
// exist from the first call on.
FileOperations*& FileOperations::inUse() {
  static FileOperations system;
  static FileOperations* current = &system;
  return current;
}

FileOperations& FileOperations::current() { return *inUse(); }

// Remembers what was in use, so nested replacements must end in reverse order.
FileOperations::Replacement::Replacement(FileOperations& replacement) : previous_(inUse()) {
  inUse() = &replacement;
}

FileOperations::Replacement::~Replacement() { inUse() = previous_; }

}  // namespace tlk2
