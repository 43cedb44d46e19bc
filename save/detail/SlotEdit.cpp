/*
 * Applies a save's changes either to parsed nodes or by building new text from the old. applyTo
 * leaves the work to SlotDocument and passes on the sections still to be written. rewrite reserves
 * its output once, then walks the outline in text order, copying the lines it keeps and writing
 * changed sections through RecordText. A change to what one route writes needs its match in the
 * other.
 */
#include "save/detail/SlotEdit.hpp"

#include <algorithm>
#include <utility>

#include "save/detail/RecordText.hpp"

namespace tlk2 {

namespace {

constexpr std::string_view kValuesSection = "CustomValuesGL";
constexpr std::string_view kLastMapSection = "LastMap";
constexpr std::string_view kMapsSection = "maps";
constexpr std::string_view kEntryName = "Map";
// Nesting of the slot's elements below the root.
constexpr int kSectionDepth = 1;
constexpr int kEntryDepth = 2;
constexpr int kFieldDepth = 3;
// The cipher pads the text by up to one block in the same storage.
constexpr std::size_t kCipherBlock = 16;

// Named so that the choice in appendSection is between two lvalues of one type and copies no
// vector.
const std::vector<TLK2_CustomValue> kNoValues;

}  // namespace

std::vector<SlotDocument::StreamedSection> SlotEdit::applyTo(pugi::xml_node root) const {
  // Checked before the first edit, so a document lacking a section throws while still unchanged.
  SlotDocument::requireSlotSections(root);
  if (globalValues != nullptr) SlotDocument::replaceGlobalValues(root, *globalValues);
  if (!map) return {};
  auto streamed = SlotDocument::addStreamedMapEntry(root, map->mapName, map->scene, map->content);
  if (marksLastMap) SlotDocument::setLastMap(root, map->mapName);
  return streamed;
}

std::string SlotEdit::rewrite(std::string_view text, const SlotOutline& outline) const {
  std::string out;
  out.reserve(rewrittenBound(text, outline));
  outline.appendLines(out, text, outline.rootStart());
  // appendSection clears each flag at the first section of its name, as later ones are treated
  // differently.
  bool firstValues = true;
  bool firstLastMap = true;
  bool firstMaps = true;
  for (const SlotOutline::Section& section : outline.sections())
    appendSection(out, text, outline, section, firstValues, firstLastMap, firstMaps);
  outline.appendLines(out, text, outline.rootEnd());
  return out;
}

// Each section as the document edit leaves it: every "CustomValuesGL"
// emptied and the first filled, the first "LastMap" set, every "maps" with its
// entries of the map emptied and the new entry last in the first one.
void SlotEdit::appendSection(std::string& out, std::string_view text, const SlotOutline& outline,
                             const SlotOutline::Section& section, bool& firstValues, bool& firstLastMap,
                             bool& firstMaps) const {
  if (globalValues != nullptr && section.name == kValuesSection) {
    const bool first = std::exchange(firstValues, false);
    RecordText::appendSection(out, kSectionDepth, section.name, first ? *globalValues : kNoValues);
  } else if (marksLastMap && map && section.name == kLastMapSection && std::exchange(firstLastMap, false)) {
    // The flag is exchanged last in the test, so only a "LastMap" section uses it up; a second one
    // fails the test and is copied as it stands.
    RecordText::appendTextElement(out, kSectionDepth, section.name, map->mapName);
  } else if (map && section.name == kMapsSection) {
    appendMaps(out, text, outline, section, std::exchange(firstMaps, false));
  } else {
    outline.appendLines(out, text, section.lines);
  }
}

void SlotEdit::appendMaps(std::string& out, std::string_view text, const SlotOutline& outline,
                          const SlotOutline::Section& section, bool first) const {
  // An empty later section is the single line "<maps />" and must stay so; the code below would
  // split it into a start and an end tag. The first section gains an entry, so it needs both tags
  // even when it was empty.
  if (!first && section.entries.empty()) {
    outline.appendLines(out, text, section.lines);
    return;
  }
  RecordText::appendStartTag(out, kSectionDepth, section.name);
  for (const SlotOutline::Entry& entry : section.entries) {
    if (replaces(entry))
      RecordText::appendEmptyElement(out, kEntryDepth, entry.name);
    else
      outline.appendLines(out, text, entry.lines);
  }
  if (first) appendNewEntry(out);
  RecordText::appendEndTag(out, kSectionDepth, section.name);
}

void SlotEdit::appendNewEntry(std::string& out) const {
  RecordText::appendStartTag(out, kEntryDepth, kEntryName);
  RecordText::appendTextElement(out, kFieldDepth, "MapName", map->mapName);
  RecordText::appendTextElement(out, kFieldDepth, "Scene", map->scene);
  RecordText::appendSection(out, kFieldDepth, "CustomValues", map->content.values);
  RecordText::appendSection(out, kFieldDepth, "GameObjects", map->content.objects);
  RecordText::appendSection(out, kFieldDepth, "Transforms", map->content.transforms);
  RecordText::appendEndTag(out, kEntryDepth, kEntryName);
}

// One matching name is enough, and an entry without a "MapName" child matches nothing. The outline
// has resolved the references, so "A&amp;B" in the text is compared as "A&B".
bool SlotEdit::replaces(const SlotOutline::Entry& entry) const {
  return std::any_of(entry.mapNames.begin(), entry.mapNames.end(),
                     [&](const std::string& name) { return name == map->mapName; });
}

// The kept text (less the entries that shrink to an empty line) and a bound
// of each written part, so that the text is written without moving.
std::size_t SlotEdit::rewrittenBound(std::string_view text, const SlotOutline& outline) const {
  // The old global values and "LastMap" stay counted even when they are replaced, which only makes
  // the bound larger.
  std::size_t bound = text.size() + kCipherBlock;
  if (globalValues != nullptr)
    bound += RecordText::sectionBound(kSectionDepth, kValuesSection, *globalValues);
  if (!map) return bound;
  if (marksLastMap) bound += RecordText::textElementBound(kSectionDepth, kLastMapSection, map->mapName);
  for (const SlotOutline::Section& section : outline.sections()) {
    // Takes off the old lines and adds back one tag line: an entry of 500 bytes with a tag bound
    // of 12 lowers the bound by 488. The test must stay the one appendMaps uses.
    for (const SlotOutline::Entry& entry : section.entries) {
      if (replaces(entry))
        bound -= entry.lines.end - entry.lines.begin - RecordText::tagLineBound(kEntryDepth, entry.name);
    }
  }
  // Twice for a start and an end tag, since a "<maps />" in the old text grows into two lines.
  return bound + 2 * RecordText::tagLineBound(kSectionDepth, kMapsSection) +
         2 * RecordText::tagLineBound(kEntryDepth, kEntryName) +
         RecordText::textElementBound(kFieldDepth, "MapName", map->mapName) +
         RecordText::textElementBound(kFieldDepth, "Scene", map->scene) +
         RecordText::sectionBound(kFieldDepth, "CustomValues", map->content.values) +
         RecordText::sectionBound(kFieldDepth, "GameObjects", map->content.objects) +
         RecordText::sectionBound(kFieldDepth, "Transforms", map->content.transforms);
}

}  // namespace tlk2
