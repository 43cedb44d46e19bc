#pragma once

#include <cstddef>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "save/TLK2_CustomValue.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/SlotOutline.hpp"

namespace tlk2 {

// What a save changes in a slot, made either on the parsed document or
// straight on the slot's text; both give the same serialised bytes.
struct SlotEdit {
  // The map entry to add (the older entries of the same name are emptied).
  struct MapEntry {
    std::string_view mapName;
    std::string_view scene;
    SceneContent content;
  };

  // When set, every "CustomValuesGL" is emptied and the first gets these.
  const std::vector<TLK2_CustomValue>* globalValues = nullptr;
  std::optional<MapEntry> map;
  // Whether the first "LastMap" is set to the map's name (with a map only).
  bool marksLastMap = false;

  // Makes the changes on a slot document's root (throwing DocumentError when
  // it lacks a section of a slot); answers the sections whose records are
  // left to serialise (see SlotDocument::addStreamedMapEntry).
  std::vector<SlotDocument::StreamedSection> applyTo(pugi::xml_node root) const;
  // The serialised document `text` (whose outline is `outline`, with the
  // sections of a slot) with the changes made, its text kept where nothing
  // changes. Its storage has room for the cipher's padding.
  std::string rewrite(std::string_view text, const SlotOutline& outline) const;

 private:
  void appendSection(std::string& out, std::string_view text, const SlotOutline& outline,
                     const SlotOutline::Section& section, bool& firstValues, bool& firstLastMap,
                     bool& firstMaps) const;
  void appendMaps(std::string& out, std::string_view text, const SlotOutline& outline,
                  const SlotOutline::Section& section, bool first) const;
  void appendNewEntry(std::string& out) const;
  bool replaces(const SlotOutline::Entry& entry) const;
  std::size_t rewrittenBound(std::string_view text, const SlotOutline& outline) const;
};

}  // namespace tlk2
