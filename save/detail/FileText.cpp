#include "save/detail/FileText.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "save/SaveError.hpp"
#include "save/detail/Entropy.hpp"
#include "save/detail/FileOperations.hpp"

namespace tlk2 {

namespace {

[[noreturn]] void failed(std::string_view what, const std::filesystem::path& file, int error) {
  throw SaveError(std::string(what) + " \"" + file.string() + "\": " + std::strerror(error));
}

void requireStorable(std::string_view what, const std::filesystem::path& file, std::size_t size) {
  if (size > FileText::kLargestFile)
    throw SaveError(std::string(what) + " \"" + file.string() + "\": " + std::to_string(size) +
                    " bytes is more than a save file holds (at most " + std::to_string(FileText::kLargestFile) +
                    ")");
}

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr int kNamesTried = 100;

FileOperations& system() { return FileOperations::current(); }

void syncFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const int fd = system().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) failed("cannot open the folder", folder, errno);
  FileText::Descriptor opened(fd, folder);
  opened.sync();
  opened.closeChecked();
}

// A name beside `file` for its replacement: "<file>.partial", or another
// one when that exists (a leftover, or a link planted there).
FileText::Descriptor createPartial(const std::filesystem::path& file) {
  std::filesystem::path partial = file;
  partial += ".partial";
  for (int tried = 0; tried < kNamesTried; ++tried) {
    if (auto created = FileText::createNew(partial)) return std::move(*created);
    partial = file;
    partial += "." + std::to_string(Entropy::between(0, 1000000000)) + ".partial";
  }
  failed("cannot create a new file beside", file, EEXIST);
}

}  // namespace

void FileText::Descriptor::writeAll(std::string_view text) const {
  while (!text.empty()) {
    const ssize_t written = system().write(fd_, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      failed("cannot write", file_, errno);
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void FileText::Descriptor::sync() const {
  if (system().fsync(fd_) != 0) failed("cannot flush", file_, errno);
}

void FileText::Descriptor::closeChecked() {
  if (close() != 0) failed("cannot write", file_, errno);
}

int FileText::Descriptor::close() {
  const int result = fd_ >= 0 ? system().close(fd_) : 0;
  fd_ = -1;
  return result;
}

std::string FileText::read(const std::filesystem::path& file) {
  // Not blocking: opening a FIFO for reading would wait for a writer.
  const int fd = system().open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) failed("cannot open", file, errno);
  const Descriptor in(fd, file);
  struct stat info {};
  if (::fstat(fd, &info) != 0) failed("cannot read", file, errno);
  if (!S_ISREG(info.st_mode)) throw SaveError("cannot read \"" + file.string() + "\": not a regular file");
  const auto size = static_cast<std::size_t>(info.st_size);
  requireStorable("cannot read", file, size);
  std::string text(size, '\0');
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed("cannot read", file, errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  text.resize(done);
  return text;
}

std::optional<FileText::Descriptor> FileText::createNew(const std::filesystem::path& file) {
  const int fd = system().open(file.c_str(), kNewFileFlags, kOwnerOnly);
  if (fd >= 0) return Descriptor(fd, file);
  if (errno == EEXIST) return std::nullopt;
  failed("cannot create", file, errno);
}

void FileText::writeOwnerOnly(const std::filesystem::path& file, std::string_view text) {
  const int fd =
      system().open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) failed("cannot open", file, errno);
  Descriptor out(fd, file);
  if (::fchmod(fd, kOwnerOnly) != 0) failed("cannot restrict", file, errno);
  out.writeAll(text);
  out.closeChecked();
}

void FileText::replaceAtomically(const std::filesystem::path& file, std::string_view text) {
  requireStorable("cannot replace", file, text.size());
  Descriptor out = createPartial(file);
  const std::filesystem::path partial = out.file();
  try {
    out.writeAll(text);
    out.sync();
    out.closeChecked();
    if (system().rename(partial.c_str(), file.c_str()) != 0) failed("cannot replace", file, errno);
  } catch (const SaveError& error) {
    if (system().unlink(partial.c_str()) != 0 && errno != ENOENT)
      throw SaveError(std::string(error.what()) + "; cannot remove \"" + partial.string() +
                      "\": " + std::strerror(errno));
    throw;
  }
  syncFolderOf(file);
}

std::vector<std::string> FileText::ownFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return names;
  for (const auto& entry : entries) {
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
      names.push_back(entry.path().filename().string());
  }
  return names;
}

void FileText::remove(const std::filesystem::path& file) {
  if (system().unlink(file.c_str()) != 0 && errno != ENOENT) failed("cannot remove", file, errno);
}

}  // namespace tlk2
