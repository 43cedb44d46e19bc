/*
 * Builds, changes, reads and writes the XML tree behind slots and snapshots. Text enters through
 * parse or parseInPlace, which both end in checkParsed, and rootOf then finds the node that the
 * editing methods work on. Records leave either as nodes, through fill, or as StreamedSections,
 * whose elements stay empty in the tree while serialise writes the records straight into the text.
 * A caller that streams must therefore keep both the tree and the scene content alive until
 * serialise returns.
 */
#include "save/detail/SlotDocument.hpp"

#include "core/InvariantText.hpp"
#include "save/SaveError.hpp"
#include "save/detail/RecordFields.hpp"
#include "save/detail/RecordText.hpp"
#include "save/detail/TextForms.hpp"

namespace tlk2 {

namespace {

constexpr const char* kRootName = "TLK2";

// Makes an element with one text child. The length is passed along, so `text` need not end in a
// null character.
void appendText(pugi::xml_node parent, const char* name, std::string_view text) {
  parent.append_child(name).append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

// The match is exact in case: "true", like any other unknown text, leaves the flag at `current`.
bool readFlag(std::string_view text, bool current) {
  if (text == "True") return true;
  if (text == "False") return false;
  return current;
}

// The number a field of a placement record sets, or nullptr.
float* floatField(TLK2_Transform& transform, FieldName name) {
  // The result points into `transform` and is good only while that object lives. The id and the
  // three local flags are not numbers and give nullptr.
  switch (name) {
    case FieldName::PosX:
      return &transform.pos_X;
    case FieldName::PosY:
      return &transform.pos_Y;
    case FieldName::PosZ:
      return &transform.pos_Z;
    case FieldName::RotX:
      return &transform.rot_X;
    case FieldName::RotY:
      return &transform.rot_Y;
    case FieldName::RotZ:
      return &transform.rot_Z;
    case FieldName::ScaleX:
      return &transform.scale_X;
    case FieldName::ScaleY:
      return &transform.scale_Y;
    case FieldName::ScaleZ:
      return &transform.scale_Z;
    default:
      return nullptr;
  }
}

template <class Record>
void appendRecord(pugi::xml_node parent, const Record& record) {
  pugi::xml_node node = parent.append_child(recordName(record));
  visitFields(record, [&](const char* name, const auto& value) { appendText(node, name, fieldText(value)); });
}

// The writer captures `records` by reference, so the vector must outlive the returned section.
template <class Record>
SlotDocument::StreamedSection streamed(pugi::xml_node section, const std::vector<Record>& records) {
  return {section, [&records](std::string& out, int depth) {
            for (const Record& record : records) RecordText::appendRecord(out, depth, record);
          }};
}

// How many elements enclose `node` below the document.
int depthOf(pugi::xml_node node) {
  // The document node ends the loop uncounted, so the root element has depth 0. For GameObjects
  // inside a Map the parents Map, maps and root give 3.
  int depth = 0;
  for (pugi::xml_node at = node.parent(); at && at.type() != pugi::node_document; at = at.parent()) ++depth;
  return depth;
}

}  // namespace

namespace {

// Whether any node lies more than `levels` below `top`, found by a walk that
// keeps no stack (so any depth is safe to look at).
bool nestedDeeperThan(pugi::xml_node top, int levels) {
  // `depth` is the distance of `node` from `top`, one more on each descent and one less on each
  // climb. With the document as `top`, the root element is at 1 and a text directly inside it at
  // 2, since text nodes count as well.
  int depth = 0;
  pugi::xml_node node = top;
  while (true) {
    if (pugi::xml_node child = node.first_child()) {
      if (++depth > levels) return true;
      node = child;
      continue;
    }
    // A node without children sends the walk up until some ancestor has a next sibling. Stopping
    // at `top` keeps it inside the subtree, and arriving there means that all nodes have been
    // seen.
    while (node != top && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node == top) return false;
    node = node.next_sibling();
  }
}

// Runs after the tree has been loaded, so when it throws the document may hold a partial or
// refused tree that the caller must not go on using.
void checkParsed(const pugi::xml_document& document, const pugi::xml_parse_result& parsed) {
  if (!parsed)
    throw DocumentError("the text is not well-formed XML (" + std::string(parsed.description()) +
                        " at offset " + std::to_string(parsed.offset) + ")");
  if (!document.document_element()) throw DocumentError("the document has no root element");
  // Removing or copying a subtree recurses once per level.
  if (nestedDeeperThan(document, SlotDocument::kDeepestNesting))
    throw DocumentError("the document is nested deeper than " +
                        std::to_string(SlotDocument::kDeepestNesting) + " levels");
}

// Save files are written with "\n" line ends only, and a value's own "\r" must
// come back as it was, so line ends are not normalised (which also parses
// about a third faster). Text comes as character data, escaped or in CDATA
// sections; documents carry no attributes, so their values are not converted.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes;

// Collects the serialised document in one string.
class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& text) : text_(text) {}
  // pugixml may hand over the output in several pieces, so each one is appended.
  void write(const void* data, std::size_t size) override {
    text_.append(static_cast<const char*>(data), size);
  }

 private:
  std::string& text_;
};

}  // namespace

std::string SlotDocument::serialise(const pugi::xml_document& document) {
  std::string text;
  StringWriter writer(text);
  // The indented format puts each marker comment on a line of its own, which the streamed overload
  // relies on to cut whole lines.
  document.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return text;
}

// Each streamed section gets a comment in place of its records (parsing drops
// comments, so every comment in the text is one of these); the text is
// written around them and each comment's line is replaced by the records.
std::string SlotDocument::serialise(const pugi::xml_document& document,
                                    const std::vector<StreamedSection>& streamed) {
  // The node handles allow changes although `document` is const: the tree holds the markers only
  // while the skeleton is written, and they are removed right after.
  std::vector<pugi::xml_node> markers;
  for (const StreamedSection& records : streamed) {
    pugi::xml_node section = records.section;
    markers.push_back(section.append_child(pugi::node_comment));
  }
  for (std::size_t i = 0; i < markers.size(); ++i) markers[i].set_value(std::to_string(i).c_str());
  std::string skeleton = serialise(document);
  for (pugi::xml_node marker : markers) marker.parent().remove_child(marker);

  std::string text;
  text.reserve(skeleton.size());
  std::size_t copied = 0;
  // The search only moves forward from `copied`, so `streamed` must list its sections in document
  // order.
  for (std::size_t i = 0; i < streamed.size(); ++i) {
    const std::string comment = "<!--" + std::to_string(i) + "-->\n";
    const std::size_t at = skeleton.find(comment, copied);
    // The marker's whole line is dropped, from its indentation to its line end. For a section at
    // depth 3 that is four tabs, the comment and the newline; writeRecords gets depth 4 and has to
    // supply indentation and line ends itself.
    const std::size_t lineStart = skeleton.rfind('\n', at) + 1;
    text.append(skeleton, copied, lineStart - copied);
    streamed[i].writeRecords(text, depthOf(streamed[i].section) + 1);
    copied = at + comment.size();
  }
  text.append(skeleton, copied);
  return text;
}

// load_buffer parses a copy of its own, so `text` may go away afterwards.
void SlotDocument::parse(pugi::xml_document& document, std::string_view text) {
  checkParsed(document, document.load_buffer(text.data(), text.size(), kParseOptions));
}

// Parsing changes the buffer and the document keeps its strings in it, so `text` must outlive the
// document and stay untouched meanwhile.
void SlotDocument::parseInPlace(pugi::xml_document& document, char* text, std::size_t size) {
  checkParsed(document, document.load_buffer_inplace(text, size, kParseOptions));
}

// If the first top-level element has another name, a later one with the right name is still found.
// Without one the result is a null node, for which required() throws, since a null node has no
// children.
pugi::xml_node SlotDocument::rootOf(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  return std::string_view(root.name()) == kRootName ? root : document.child(kRootName);
}

pugi::xml_node SlotDocument::required(pugi::xml_node root, const char* section) {
  pugi::xml_node found = root.child(section);
  if (!found) throw DocumentError(std::string("the document has no \"") + section + "\" section");
  return found;
}

// Tested in the listed order, so the error names the first section that is absent.
void SlotDocument::requireSlotSections(pugi::xml_node root) {
  for (const char* section : {"CustomValuesGL", "LastMap", "maps"}) required(root, section);
}

// Appends without looking for sections already there, so `root` should be new. The three names are
// those that requireSlotSections asks for.
void SlotDocument::makeEmptySlot(pugi::xml_node root) {
  root.append_child("CustomValuesGL");
  root.append_child("LastMap");
  root.append_child("maps");
}

void SlotDocument::makeSnapshot(pugi::xml_node root, int count, std::string_view scene,
                                const SceneContent& content) {
  appendText(root, "Count", core::formatInt(count));
  appendText(root, "Scene", scene);
  // All sections are created before any is filled, so their order in the document does not depend
  // on the order in which fill works. The maps section stays empty.
  pugi::xml_node objects = root.append_child("GameObjects");
  root.append_child("maps");
  pugi::xml_node values = root.append_child("CustomValues");
  pugi::xml_node transforms = root.append_child("Transforms");
  fill(content, values, objects, transforms);
}

void SlotDocument::replaceGlobalValues(pugi::xml_node root, const std::vector<TLK2_CustomValue>& values) {
  // Throws before anything is removed if there is no such section. Repeated sections are all
  // emptied and the new values go into the first, so no old value survives in a duplicate.
  pugi::xml_node first = required(root, "CustomValuesGL");
  for (pugi::xml_node section : root.children("CustomValuesGL")) section.remove_children();
  for (const TLK2_CustomValue& value : values) appendValue(first, value);
}

void SlotDocument::addMapEntry(pugi::xml_node root, std::string_view mapName, std::string_view scene,
                               const SceneContent& content) {
  const MapEntry entry = emptyMapEntry(root, mapName, scene);
  fill(content, entry.values, entry.objects, entry.transforms);
}

std::vector<SlotDocument::StreamedSection> SlotDocument::addStreamedMapEntry(pugi::xml_node root,
                                                                             std::string_view mapName,
                                                                             std::string_view scene,
                                                                             const SceneContent& content) {
  const MapEntry entry = emptyMapEntry(root, mapName, scene);
  // The values become nodes at once, while objects and transforms are left to the returned
  // sections, which refer to `content`. An empty list gets no section and its element stays empty.
  // Objects go before transforms because that is their order in the entry, as serialise needs it.
  for (const TLK2_CustomValue& value : content.values) appendValue(entry.values, value);
  std::vector<StreamedSection> sections;
  if (!content.objects.empty()) sections.push_back(streamed(entry.objects, content.objects));
  if (!content.transforms.empty()) sections.push_back(streamed(entry.transforms, content.transforms));
  return sections;
}

SlotDocument::MapEntry SlotDocument::emptyMapEntry(pugi::xml_node root, std::string_view mapName,
                                                   std::string_view scene) {
  // Looked up first, so a document without the section is refused before any old entry is cleared.
  pugi::xml_node maps = required(root, "maps");
  for (pugi::xml_node section : root.children("maps")) {
    for (pugi::xml_node entry : section.children()) {
      for (pugi::xml_node field : entry.children("MapName")) {
        if (field.text().get() == mapName) {
          // The old entry loses its content but its element stays, empty; the new entry goes to
          // the end of the first maps section. The break is required, as the loop stands on a
          // child that has just been removed.
          entry.remove_children();
          break;
        }
      }
    }
  }
  pugi::xml_node entry = maps.append_child("Map");
  appendText(entry, "MapName", mapName);
  appendText(entry, "Scene", scene);
  pugi::xml_node values = entry.append_child("CustomValues");
  pugi::xml_node objects = entry.append_child("GameObjects");
  pugi::xml_node transforms = entry.append_child("Transforms");
  return {values, objects, transforms};
}

// Records keep the order of their lists. The target sections must exist already, and nothing in
// them is cleared.
void SlotDocument::fill(const SceneContent& content, pugi::xml_node values, pugi::xml_node objects,
                        pugi::xml_node transforms) {
  for (const TLK2_CustomValue& value : content.values) appendValue(values, value);
  for (const TLK2_GameObject& object : content.objects) appendGameObject(objects, object);
  for (const TLK2_Transform& transform : content.transforms) appendTransform(transforms, transform);
}

void SlotDocument::setLastMap(pugi::xml_node root, std::string_view mapName) {
  pugi::xml_node lastMap = required(root, "LastMap");
  // Removing the old text first keeps repeated calls from piling up several names.
  lastMap.remove_children();
  // The copy provides the terminating null character that this form of set_value needs and a
  // string_view may lack.
  lastMap.append_child(pugi::node_pcdata).set_value(std::string(mapName).c_str());
}

void SlotDocument::appendValue(pugi::xml_node parent, const TLK2_CustomValue& value) {
  appendRecord(parent, value);
}

void SlotDocument::appendGameObject(pugi::xml_node parent, const TLK2_GameObject& object) {
  appendRecord(parent, object);
}

void SlotDocument::appendTransform(pugi::xml_node parent, const TLK2_Transform& transform) {
  appendRecord(parent, transform);
}

TLK2_CustomValue SlotDocument::readValue(pugi::xml_node record) {
  TLK2_CustomValue value;
  // Of a repeated field the last one wins; a field that is absent leaves its member as
  // constructed.
  for (pugi::xml_node field : record.children()) setValueField(value, field.name(), field.text().get());
  return value;
}

// Names are compared exactly, in lower case here, and an unknown name changes nothing.
void SlotDocument::setValueField(TLK2_CustomValue& value, std::string_view name, std::string_view text) {
  if (name == "id") value.Id = text;
  if (name == "type") value.Type = text;
  if (name == "value") value.Value = text;
}

TLK2_Transform SlotDocument::readTransform(pugi::xml_node record) {
  SavedRecords read;
  read.add(record);
  // The record's fields live in the temporary cursor, which lasts until the end of this full
  // expression, so the overload can read them before they go.
  return readTransform(read.cursor().next());
}

TLK2_Transform SlotDocument::readTransform(const SavedRecord& record) {
  TLK2_Transform transform;
  // Fields may come in any order. Absent ones keep the defaults of TLK2_Transform, and a later
  // duplicate number or id replaces the earlier one.
  for (const SavedField& field : record.fields) {
    switch (field.name) {
      case FieldName::ID:
        transform.id = field.text;
        break;
      case FieldName::LocPos:
        transform.pos_local = readFlag(field.text, transform.pos_local);
        break;
      case FieldName::LocRot:
        transform.rot_local = readFlag(field.text, transform.rot_local);
        break;
      case FieldName::LocScale:
        transform.scale_local = readFlag(field.text, transform.scale_local);
        break;
      default:
        // Names that floatField does not know, such as Other or RscName, give nullptr and are
        // passed over.
        if (float* number = floatField(transform, field.name)) *number = TextForms::parseFloating(field.text);
        break;
    }
  }
  return transform;
}

}  // namespace tlk2
