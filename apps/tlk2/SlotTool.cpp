#include "apps/tlk2/SlotTool.hpp"

#include <iostream>
#include <iterator>
#include <sstream>

namespace apps {

namespace {

std::string allOf(std::istream& in) {
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Base64 piped in from a terminal or a text file usually ends with a line break.
std::string withoutTrailingSpace(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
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

int SlotTool::list() {
  return reporting([&] {
    for (const tlk2::TLK2_Save& save : archive_.list())
      out_ << save.name << (save.hasThumbnail ? "  [thumbnail]" : "") << '\n';
  });
}

int SlotTool::show(const std::string& slot) {
  return reporting([&] { out_ << archive_.decryptedSlot(slot); });
}

int SlotTool::exportSlot(const std::string& slot, const std::string& file) {
  return reporting([&] { archive_.exportSlot(slot, file); });
}

int SlotTool::importSlot(const std::string& file, const std::string& slot) {
  return reporting([&] { archive_.importSlot(file, slot); });
}

int SlotTool::verify(std::vector<std::string> slots) {
  if (slots.empty()) {
    const int listed = reporting([&] {
      for (const tlk2::TLK2_Save& save : archive_.list()) slots.push_back(save.name);
    });
    if (listed != 0) return listed;
  }
  int status = 0;
  for (const std::string& slot : slots) {
    try {
      archive_.verify(slot);
      out_ << slot << ": ok\n";
    } catch (const std::exception& error) {
      out_ << slot << ": FAILED: " << error.what() << '\n';
      status = 1;
    }
  }
  return status;
}

int SlotTool::encrypt(std::istream& in) {
  return reporting([&] { out_ << archive_.cipher().encrypt(allOf(in)); });
}

int SlotTool::decrypt(std::istream& in) {
  return reporting([&] { out_ << archive_.cipher().decrypt(withoutTrailingSpace(allOf(in))); });
}

}  // namespace apps
