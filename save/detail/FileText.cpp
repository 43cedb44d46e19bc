/*
 * Reads whole files and replaces them so that a crash leaves either the old or the new content. A
 * replacement runs in a fixed order: sweep old partials, create a new one, write, flush, close,
 * rename, flush the folder. The process id in a partial's name is what parsePartial later reads
 * back for the sweep. Opening, writing, flushing, closing, renaming and unlinking go through
 * FileOperations::current(), while read, stat and chmod calls go straight to the system.
 */
#include "save/detail/FileText.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>

#include "host/platform/Log.hpp"
#include "save/SaveError.hpp"
#include "save/detail/Entropy.hpp"
#include "save/detail/FileOperations.hpp"

namespace tlk2 {

namespace {

// Takes errno as an argument, so it is read before building the message can change it.
[[noreturn]] void failed(std::string_view what, const std::filesystem::path& file, int error) {
  throw SaveError(std::string(what) + " \"" + file.string() + "\": " + std::strerror(error));
}

void requireStorable(std::string_view what, const std::filesystem::path& file, std::size_t size) {
  if (size > FileText::kLargestFile)
    throw SaveError(std::string(what) + " \"" + file.string() + "\": " + std::to_string(size) +
                    " bytes is more than a save file holds (at most " +
                    std::to_string(FileText::kLargestFile) + ")");
}

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr int kNamesTried = 100;

FileOperations& system() { return FileOperations::current(); }

// A bare name such as "slot" has an empty parent path, which cannot be opened.
std::filesystem::path folderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// A rename changes the folder, which flushing the file does not cover; until the folder is
// flushed, a crash may bring the old entry back.
void syncFolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = folderOf(file);
  const int fd = system().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) failed("cannot open the folder", folder, errno);
  FileText::Descriptor opened(fd, folder);
  opened.sync();
  opened.closeChecked();
}

// Replacement files carry their writer's process id, so that a sweep can tell
// a write in progress from what a killed writer left:
// "<target>.pid<writer>.partial", or "<target>.pid<writer>-<n>.partial".
constexpr std::string_view kWriterMark = ".pid";
constexpr std::string_view kPartialEnd = ".partial";

struct PartialName {
  std::string_view target;
  pid_t writer;
};

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// For "slot.pid42-7.partial" the end is cut, the last ".pid" is found at 4, and "42-7" is cut at
// the dash: target "slot", writer 42. Searching from the back lets a target contain ".pid" itself.
// The target points into `name` and lives no longer than it.
std::optional<PartialName> parsePartial(std::string_view name) {
  if (!name.ends_with(kPartialEnd)) return std::nullopt;
  name.remove_suffix(kPartialEnd.size());
  const std::size_t mark = name.rfind(kWriterMark);
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view writer = name.substr(mark + kWriterMark.size());
  if (const std::size_t dash = writer.find('-'); dash != std::string_view::npos) {
    if (!allDigits(writer.substr(dash + 1))) return std::nullopt;
    writer = writer.substr(0, dash);
  }
  pid_t pid = 0;
  // from_chars refuses a number too large for pid_t. Zero must not get through, as kill(0, 0) asks
  // about the caller's own process group.
  if (!allDigits(writer) ||
      std::from_chars(writer.data(), writer.data() + writer.size(), pid).ec != std::errc{} || pid <= 0)
    return std::nullopt;
  return PartialName{name.substr(0, mark), pid};
}

// Signal 0 only checks that the process exists; EPERM means it does but belongs to another user.
bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A name beside `file` for its replacement, another one when that exists (a
// leftover of an earlier process with the same id, or a link planted there).
FileText::Descriptor createPartial(const std::filesystem::path& file) {
  const std::string writer = std::string(kWriterMark) + std::to_string(::getpid());
  std::filesystem::path partial = file;
  partial += writer + std::string(kPartialEnd);
  // The plain name is tried first, then up to 99 with a random number; an error other than an
  // existing name leaves through createNew.
  for (int tried = 0; tried < kNamesTried; ++tried) {
    if (auto created = FileText::createNew(partial)) return std::move(*created);
    partial = file;
    partial += writer + "-" + std::to_string(Entropy::between(0, 1000000000)) + std::string(kPartialEnd);
  }
  failed("cannot create a new file beside", file, EEXIST);
}

}  // namespace

void FileText::Descriptor::writeAll(std::string_view text) const {
  while (!text.empty()) {
    const ssize_t written = system().write(fd_, text.data(), text.size());
    if (written < 0) {
      // Interrupted before a byte was written, so the same span is tried again.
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

// The descriptor is given up even when closing fails, so the destructor cannot close a number that
// another open has been given since. A moved-from Descriptor holds -1 and closes nothing.
int FileText::Descriptor::close() {
  const int result = fd_ >= 0 ? system().close(fd_) : 0;
  fd_ = -1;
  return result;
}

std::size_t FileText::Descriptor::readUpTo(char* into, std::size_t size) const {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd_, into + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failed("cannot read", file_, errno);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

FileText::Opened FileText::openForReading(const std::filesystem::path& file) {
  // Not blocking: opening a FIFO for reading would wait for a writer.
  const int fd = system().open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) failed("cannot open", file, errno);
  // Owns the descriptor before the checks that throw, so a refused file is closed. fstat asks
  // about the open file, not about whatever the path names by then.
  Descriptor in(fd, file);
  struct stat info {};
  if (::fstat(fd, &info) != 0) failed("cannot read", file, errno);
  if (!S_ISREG(info.st_mode)) throw SaveError("cannot read \"" + file.string() + "\": not a regular file");
  const auto size = static_cast<std::size_t>(info.st_size);
  requireStorable("cannot read", file, size);
  return {std::move(in), size};
}

std::string FileText::read(const std::filesystem::path& file) {
  const Opened opened = openForReading(file);
  std::string text(opened.size, '\0');
  // A file that shrank since it was opened gives a shorter text: 100 bytes expected and 80 read
  // leave 80.
  text.resize(opened.descriptor.readUpTo(text.data(), text.size()));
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
  // The mode given to open counts only for a file it creates; an existing one is restricted here,
  // before the text goes in.
  if (::fchmod(fd, kOwnerOnly) != 0) failed("cannot restrict", file, errno);
  out.writeAll(text);
  out.closeChecked();
}

void FileText::replaceAtomically(const std::filesystem::path& file, std::string_view text) {
  replaceAtomically(file, text.size(), [text](const Descriptor& out) { out.writeAll(text); });
}

void FileText::replaceAtomically(const std::filesystem::path& file, std::size_t size,
                                 const std::function<void(const Descriptor& out)>& write) {
  // Only the stated `size` is held against the limit, so it must be what `write` will write.
  requireStorable("cannot replace", file, size);
  removeStalePartials(folderOf(file), file.filename().string());
  Descriptor out = createPartial(file);
  const std::filesystem::path partial = out.file();
  try {
    write(out);
    // Flushed before the rename, or a crash could leave `file` naming content that never reached
    // the disk; closed before it, so that a late write error still keeps the old file.
    out.sync();
    out.closeChecked();
    if (system().rename(partial.c_str(), file.c_str()) != 0) failed("cannot replace", file, errno);
  } catch (const SaveError& error) {
    if (system().unlink(partial.c_str()) != 0 && errno != ENOENT)
      throw SaveError(std::string(error.what()) + "; cannot remove \"" + partial.string() +
                      "\": " + std::strerror(errno));
    throw;
  }
  // Outside the try: after the rename the partial's name is gone, so a failure here has nothing to
  // remove.
  syncFolderOf(file);
}

std::vector<std::string> FileText::ownFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return names;
  for (const auto& entry : entries) {
    struct stat info {};
    // lstat does not follow a symbolic link, so links are left out.
    if (::lstat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
      names.push_back(entry.path().filename().string());
  }
  return names;
}

void FileText::remove(const std::filesystem::path& file) {
  if (system().unlink(file.c_str()) != 0 && errno != ENOENT) failed("cannot remove", file, errno);
}

void FileText::removeStalePartials(const std::filesystem::path& folder, std::string_view targetName) {
  const auto stale = [&](const std::string& name) {
    const std::optional<PartialName> partial = parsePartial(name);
    return partial && (targetName.empty() || partial->target == targetName) && !processRuns(partial->writer);
  };
  for (const std::string& partial : ownFiles(folder.string(), stale)) {
    // Each removal is tried by itself, so a SaveError from one stops neither the others nor the
    // replacement that asked for the sweep.
    try {
      remove(partial);
    } catch (const SaveError& error) {
      host::Log::error(std::string("[TLK2] ") + error.what());
    }
  }
}

}  // namespace tlk2
