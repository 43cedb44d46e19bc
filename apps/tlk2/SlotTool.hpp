#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "save/SlotArchive.hpp"

namespace apps {

// The commands of the slot tool over one data folder. Each answers the exit
// status: 0 on success, 1 when an operation fails (reported in one line on `err`).
class SlotTool {
 public:
  SlotTool(tlk2::SlotArchive archive, std::ostream& out, std::ostream& err);

  int list();
  int show(const std::string& slot);
  int exportSlot(const std::string& slot, const std::string& file);
  int importSlot(const std::string& file, const std::string& slot);
  // Every listed slot when `slots` is empty.
  int verify(const std::vector<std::string>& slots);
  int encrypt(std::istream& in);
  int decrypt(std::istream& in);

 private:
  template <class Work>
  int reporting(Work&& work);
  // Says so on `err` when the data folder has no save folder yet (no slots);
  // throws when the save folder's path cannot be a folder.
  bool noSaveFolder();
  // Prints "<label>: ok" or "<label>: FAILED: <reason>"; answers whether it held.
  template <class Work>
  bool verified(const std::string& label, Work&& work);

  tlk2::SlotArchive archive_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace apps
