#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "save/TLK2_CustomValue.hpp"
#include "save/TLK2_GameObject.hpp"
#include "save/TLK2_Transform.hpp"
#include "save/detail/SavedRecords.hpp"

namespace tlk2 {

// What a map entry or a snapshot holds besides its names.
struct SceneContent {
  const std::vector<TLK2_CustomValue>& values;
  const std::vector<TLK2_GameObject>& objects;
  const std::vector<TLK2_Transform>& transforms;
};

// The element layout of slot and snapshot documents and of their records. The
// edits throw DocumentError when the document lacks the section they need.
class SlotDocument {
 public:
  // Levels of nesting a document may have, its root being the first: real
  // slots have fewer than 20, and nothing that walks a tree runs on more.
  static constexpr int kDeepestNesting = 256;

  // Parses XML text into `document`; throws DocumentError for text that is not
  // well-formed or has no root element.
  static void parse(pugi::xml_document& document, std::string_view text);
  // The document's text as the save files hold it: no declaration, each
  // element on a line of its own, indented by one tab per level, UTF-8.
  static std::string serialise(const pugi::xml_document& document);
  // Records of one section written straight as text when the document is
  // serialised, instead of being built as nodes first.
  struct StreamedSection {
    pugi::xml_node section;
    std::function<void(std::string& text, int depth)> writeRecords;
  };
  // The same text as if each section held its records as nodes.
  static std::string serialise(const pugi::xml_document& document, const std::vector<StreamedSection>& streamed);
  // The same, parsing in place inside `text`, which must outlive the document.
  static void parseInPlace(pugi::xml_document& document, char* text, std::size_t size);
  static void parseInPlace(pugi::xml_document& document, std::string& text) {
    parseInPlace(document, text.data(), text.size());
  }

  // The document's root "TLK2": its first element when so named, else the
  // first element of that name at the top (an empty node without one).
  static pugi::xml_node rootOf(const pugi::xml_document& document);

  // Appends "CustomValuesGL", "LastMap" and "maps" to an empty root.
  static void makeEmptySlot(pugi::xml_node root);
  // Appends "Count", "Scene", "GameObjects", "maps", "CustomValues" and
  // "Transforms" to an empty root and fills them.
  static void makeSnapshot(pugi::xml_node root, int count, std::string_view scene,
                           const SceneContent& content);

  // Throws DocumentError unless the root has the three sections of a slot (a
  // snapshot, for one, lacks two of them).
  static void requireSlotSections(pugi::xml_node root);
  // Empties every "CustomValuesGL" and fills the first from `values`.
  static void replaceGlobalValues(pugi::xml_node root, const std::vector<TLK2_CustomValue>& values);
  // Empties every entry named `mapName` and appends a full one to the first "maps".
  static void addMapEntry(pugi::xml_node root, std::string_view mapName, std::string_view scene,
                          const SceneContent& content);
  // The same, with the objects' and transforms' records left to serialise
  // (as the sections answered); `content` must outlive that.
  static std::vector<StreamedSection> addStreamedMapEntry(pugi::xml_node root, std::string_view mapName,
                                                          std::string_view scene, const SceneContent& content);
  static void setLastMap(pugi::xml_node root, std::string_view mapName);

  // Records.
  static void appendValue(pugi::xml_node parent, const TLK2_CustomValue& value);
  static void appendGameObject(pugi::xml_node parent, const TLK2_GameObject& object);
  static void appendTransform(pugi::xml_node parent, const TLK2_Transform& transform);
  // A "CU" record: fields from its "id", "type" and "value" children (a later
  // child of the same name wins; missing ones stay empty).
  static TLK2_CustomValue readValue(pugi::xml_node record);
  // Sets the field of a "CU" record that a child named `name` holds; a child
  // of another name changes nothing.
  static void setValueField(TLK2_CustomValue& value, std::string_view name, std::string_view text);
  // An "IG_TR" record; flags other than "True" or "False" stay false.
  static TLK2_Transform readTransform(pugi::xml_node record);
  static TLK2_Transform readTransform(const SavedRecord& record);

 private:
  struct MapEntry {
    pugi::xml_node values, objects, transforms;
  };
  // Empties every entry named `mapName` and appends a new one with its names
  // and empty sections.
  static MapEntry emptyMapEntry(pugi::xml_node root, std::string_view mapName, std::string_view scene);
  static pugi::xml_node required(pugi::xml_node root, const char* section);
  static void fill(const SceneContent& content, pugi::xml_node values, pugi::xml_node objects,
                   pugi::xml_node transforms);
};

}  // namespace tlk2
