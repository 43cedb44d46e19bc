// Fuzzes the outline that saves read a slot's plain text by against the
// parser and the serialiser: a text with an outline is one the parser reads,
// copying it through its outline gives the bytes of its document serialised,
// and a save's changes made on the text give the bytes of the same changes
// made on the document. The input is the plain text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveError.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/SlotEdit.hpp"
#include "save/detail/SlotOutline.hpp"

namespace {

using tlk2::SlotDocument;
using tlk2::SlotOutline;

void require(bool holds) {
  if (!holds) std::abort();
}

std::string copiedThrough(std::string_view text, const SlotOutline& outline) {
  std::string copy;
  outline.appendLines(copy, text, outline.rootStart());
  for (const SlotOutline::Section& section : outline.sections()) outline.appendLines(copy, text, section.lines);
  outline.appendLines(copy, text, outline.rootEnd());
  return copy;
}

// The name of the first entry that has one, so that saves replace entries.
std::string_view someMapName(const SlotOutline& outline) {
  for (const SlotOutline::Section& section : outline.sections()) {
    for (const SlotOutline::Entry& entry : section.entries)
      if (!entry.mapNames.empty()) return entry.mapNames.front();
  }
  return "Farm";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<SlotOutline> outline = SlotOutline::find(text);
  if (!outline) return 0;
  pugi::xml_document document;
  try {
    SlotDocument::parse(document, text);
  } catch (const tlk2::DocumentError&) {
    std::abort();  // the outline took in a text no reader takes
  }
  require(copiedThrough(text, *outline) == SlotDocument::serialise(document));
  if (!outline->hasSlotSections()) return 0;

  static const std::vector<tlk2::TLK2_CustomValue> values{{"string", "Note", "<a>&\x01"}};
  static const std::vector<tlk2::TLK2_GameObject> objects(2);
  static const std::vector<tlk2::TLK2_Transform> transforms(1);
  tlk2::SlotEdit edit;
  edit.globalValues = &values;
  edit.map.emplace(tlk2::SlotEdit::MapEntry{someMapName(*outline), "Game", {values, objects, transforms}});
  edit.marksLastMap = true;
  const std::string rewritten = edit.rewrite(text, *outline);
  const pugi::xml_node root = document.document_element();
  SlotDocument::replaceGlobalValues(root, values);
  SlotDocument::addMapEntry(root, edit.map->mapName, edit.map->scene, edit.map->content);
  SlotDocument::setLastMap(root, edit.map->mapName);
  require(rewritten == SlotDocument::serialise(document));
  return 0;
}
