#include "save/detail/FileText.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "save/SaveError.hpp"

namespace tlk2 {

namespace {

[[noreturn]] void failed(std::string_view what, const std::filesystem::path& file, int error) {
  throw SaveError(std::string(what) + " \"" + file.string() + "\": " + std::strerror(error));
}

// An open descriptor that closes itself.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& file, int flags)
      : fd_(::open(file.c_str(), flags, S_IRUSR | S_IWUSR)) {
    if (fd_ < 0) failed("cannot open", file, errno);
  }
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int fd() const { return fd_; }
  int close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void writeAll(const Descriptor& out, const std::filesystem::path& file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(out.fd(), text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failed("cannot write", file, errno);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void syncFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string FileText::read(const std::filesystem::path& file) {
  Descriptor in(file, O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (::fstat(in.fd(), &info) != 0) failed("cannot read", file, errno);
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t got = ::read(in.fd(), text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed("cannot read", file, errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  text.resize(done);
  return text;
}

void FileText::writeOwnerOnly(const std::filesystem::path& file, std::string_view text) {
  Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (::fchmod(out.fd(), S_IRUSR | S_IWUSR) != 0) failed("cannot restrict", file, errno);
  writeAll(out, file, text);
  if (out.close() != 0) failed("cannot write", file, errno);
}

void FileText::replaceAtomically(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::path partial = file;
  partial += ".partial";
  try {
    Descriptor out(partial, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    writeAll(out, partial, text);
    if (::fsync(out.fd()) != 0) failed("cannot flush", partial, errno);
    if (out.close() != 0) failed("cannot write", partial, errno);
    if (::rename(partial.c_str(), file.c_str()) != 0) failed("cannot replace", file, errno);
  } catch (...) {
    ::unlink(partial.c_str());
    throw;
  }
  syncFolderOf(file);
}

}  // namespace tlk2
