#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlk2 {

// Whole-file reads and writes of the save system, through FileOperations;
// failures throw SaveError naming the file, what failed and the system's reason.
class FileText {
 public:
  // The largest file the save system reads or writes: a slot of 100,000 saved
  // objects takes about a third of it. A larger file is refused rather than
  // read into memory, and never written in place of one.
  static constexpr std::size_t kLargestFile = std::size_t{128} << 20;

  // An open descriptor that closes itself.
  class Descriptor {
   public:
    Descriptor(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
    ~Descriptor() { close(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_), file_(std::move(other.file_)) {
      other.fd_ = -1;
    }
    Descriptor& operator=(Descriptor&&) = delete;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return fd_; }
    const std::filesystem::path& file() const { return file_; }
    // Writes all of `text` at the current offset, going on after short writes.
    void writeAll(std::string_view text) const;
    // Reads up to `size` bytes at the current offset into `into`, going on
    // after short reads; answers how many it read (fewer only at the end).
    std::size_t readUpTo(char* into, std::size_t size) const;
    void sync() const;
    // Closes now; throws when closing reports an error (a delayed write failure).
    void closeChecked();

   private:
    int close();
    int fd_;
    std::filesystem::path file_;
  };

  // The content of a regular file (a symbolic link is followed). A folder, a
  // FIFO, a device, or a file larger than kLargestFile is refused.
  static std::string read(const std::filesystem::path& file);
  // A file opened to be read in parts, refused as read() refuses it, and its
  // size when it was opened (a reader takes no more than that).
  struct Opened {
    Descriptor descriptor;
    std::size_t size;
  };
  static Opened openForReading(const std::filesystem::path& file);
  // Creates `file` readable and writable by its owner only; nothing when a
  // file of that name exists (without following or writing through it).
  static std::optional<Descriptor> createNew(const std::filesystem::path& file);
  // Creates or truncates `file` readable by its owner only, without following a
  // symbolic link, and writes `text`.
  static void writeOwnerOnly(const std::filesystem::path& file, std::string_view text);
  // Replaces `file` atomically: refuses a text larger than kLargestFile (which
  // read() would refuse), removes the stale replacements of `file`, then writes
  // a new file beside it ("<file>.pid<this process>.partial", created
  // exclusively, so nothing is written through an existing name), flushes it
  // to disk, renames it over `file` and flushes the folder. A failure before the
  // rename leaves the previous content and no new file; a failed folder flush
  // is reported although the new content is in place by then.
  static void replaceAtomically(const std::filesystem::path& file, std::string_view text);
  // The same for a text of `size` bytes that `write` writes to the new file
  // (in pieces, through Descriptor::writeAll).
  static void replaceAtomically(const std::filesystem::path& file, std::size_t size,
                                const std::function<void(const Descriptor& out)>& write);
  // Removes `file`; a file that is not there is no failure.
  static void remove(const std::filesystem::path& file);
  // Removes from `folder` the replacement files whose writer process is gone
  // (a killed save or export leaves one), those of `targetName` only when one
  // is given. A replacement whose writer still runs is another process's write
  // in progress and stays. A failed removal is logged as an error.
  static void removeStalePartials(const std::filesystem::path& folder, std::string_view targetName = {});
  // The regular files of this user directly in `folder` (none when there is no
  // such folder) whose names `matches` accepts: what the save system may sweep.
  template <class Matches>
  static std::vector<std::string> ownFiles(const std::string& folder, Matches&& matches) {
    std::vector<std::string> found;
    for (std::string& name : ownFileNames(folder))
      if (matches(name)) found.push_back(folder + "/" + name);
    return found;
  }

 private:
  static std::vector<std::string> ownFileNames(const std::string& folder);
};

}  // namespace tlk2
