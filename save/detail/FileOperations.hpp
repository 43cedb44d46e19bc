#pragma once

#include <sys/types.h>

#include <cstddef>

namespace tlk2 {

// The system calls under the save system's file layer (FileText, WorkFile).
// Each answers as the call of the same name: -1 with errno set on failure.
// Tests put a replacement in place to make a chosen call fail.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int ftruncate(int fd, off_t length);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  virtual int unlink(const char* path);

  // The operations in use: the system's, unless a Replacement is alive.
  static FileOperations& current();

  // Puts `replacement` in place of the operations in use while alive.
  class Replacement {
   public:
    explicit Replacement(FileOperations& replacement);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

   private:
    FileOperations* previous_;
  };

 private:
  static FileOperations*& inUse();
};

}  // namespace tlk2
