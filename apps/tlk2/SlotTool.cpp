/*
 * Carries out the slot commands by passing them to the archive and turning exceptions into
 * messages and exit statuses. Most commands go through reporting(), which ends the command at the
 * first failure. Verification instead catches failures slot by slot, so one bad slot does not hide
 * the state of the others.
 */
#include "apps/tlk2/SlotTool.hpp"

#include <array>
#include <iostream>
#include <stdexcept>

namespace apps {

namespace {

// All of `in`; more than a save file holds is refused rather than read into memory.
std::string allOf(std::istream& in) {
  std::string text;
  std::array<char, 1 << 16> buffer{};
  // The last read usually comes up short and sets the fail bit, so gcount() decides whether it
  // still brought bytes to keep.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    // Checked before appending, so `text` never grows past the limit however long the input is.
    if (text.size() + got > tlk2::SlotArchive::largestFile())
      throw std::runtime_error("standard input holds more than a save file (at most " +
                               std::to_string(tlk2::SlotArchive::largestFile()) + " bytes)");
    text.append(buffer.data(), got);
  }
  return text;
}

}  // namespace

SlotTool::SlotTool(tlk2::SlotArchive archive, std::ostream& out, std::ostream& err)
    : archive_(std::move(archive)), out_(out), err_(err) {}

template <class Work>
int SlotTool::reporting(Work&& work) {
  try {
    work();
    return 0;
  } catch (const std::exception& error) {
    err_ << "tlk2: " << error.what() << '\n';
    return 1;
  }
}

bool SlotTool::noSaveFolder() {
  // Callers return early on true and still end with status 0: a save folder that does not exist
  // yet is not a failure.
  if (archive_.savesPathExists()) return false;
  err_ << "tlk2: no slots: the save folder \"" << archive_.savesPath() << "\" does not exist yet\n";
  return true;
}

int SlotTool::list() {
  return reporting([&] {
    if (noSaveFolder()) return;
    for (const tlk2::TLK2_Save& save : archive_.list())
      out_ << save.name << (save.hasThumbnail ? "  [thumbnail]" : "") << '\n';
  });
}

int SlotTool::show(const std::string& slot) {
  // The slot is decrypted in full before anything is printed, so a failing slot leaves no partial
  // output. The encrypt and decrypt commands work the same way.
  return reporting([&] { out_ << archive_.decryptedSlot(slot); });
}

int SlotTool::exportSlot(const std::string& slot, const std::string& file) {
  return reporting([&] { archive_.exportSlot(slot, file); });
}

int SlotTool::importSlot(const std::string& file, const std::string& slot) {
  return reporting([&] { archive_.importSlot(file, slot); });
}

template <class Work>
bool SlotTool::verified(const std::string& label, Work&& work) {
  try {
    work();
    out_ << label << ": ok\n";
    return true;
  } catch (const std::exception& error) {
    out_ << label << ": FAILED: " << error.what() << '\n';
    return false;
  }
}

int SlotTool::verify(const std::vector<std::string>& slots) {
  bool allHeld = true;
  if (!slots.empty()) {
    // `&=` does not short-circuit, so the remaining slots are still checked after one has failed.
    for (const std::string& slot : slots) allHeld &= verified(slot, [&] { archive_.verify(slot); });
    return allHeld ? 0 : 1;
  }
  // Listing is kept apart from checking: an error while listing goes to `err_` and ends the
  // command, while a bad slot gets its own line on `out_`. Without a save folder the list stays
  // empty and the status is 0.
  std::vector<tlk2::TLK2_Save> listed;
  const int status = reporting([&] {
    if (!noSaveFolder()) listed = archive_.list();
  });
  if (status != 0) return status;
  for (const tlk2::TLK2_Save& save : listed)
    allHeld &= verified(save.name, [&] { archive_.verifyFile(save.path); });
  return allHeld ? 0 : 1;
}

int SlotTool::encrypt(std::istream& in) {
  return reporting([&] { out_ << archive_.encrypt(allOf(in)); });
}

int SlotTool::decrypt(std::istream& in) {
  return reporting([&] { out_ << archive_.decrypt(allOf(in)); });
}

}  // namespace apps
