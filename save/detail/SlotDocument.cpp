#include "save/detail/SlotDocument.hpp"

#include "core/InvariantText.hpp"
#include "save/SaveError.hpp"
#include "save/detail/TextForms.hpp"

namespace tlk2 {

namespace {

void appendText(pugi::xml_node parent, const char* name, std::string_view text) {
  parent.append_child(name).append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

void appendFloat(pugi::xml_node parent, const char* name, float value) {
  appendText(parent, name, core::formatFloat(value));
}

bool readFlag(pugi::xml_node field, bool current) {
  const std::string_view text = field.text().get();
  if (text == "True") return true;
  if (text == "False") return false;
  return current;
}

}  // namespace

namespace {

// Whether any node lies more than `levels` below `top`, found by a walk that
// keeps no stack (so any depth is safe to look at).
bool nestedDeeperThan(pugi::xml_node top, int levels) {
  int depth = 0;
  pugi::xml_node node = top;
  while (true) {
    if (pugi::xml_node child = node.first_child()) {
      if (++depth > levels) return true;
      node = child;
      continue;
    }
    while (node != top && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node == top) return false;
    node = node.next_sibling();
  }
}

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
// about a third faster).
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_eol;

// Collects the serialised document in one string.
class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& text) : text_(text) {}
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
  document.save(writer, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return text;
}

void SlotDocument::parse(pugi::xml_document& document, std::string_view text) {
  checkParsed(document, document.load_buffer(text.data(), text.size(), kParseOptions));
}

void SlotDocument::parseInPlace(pugi::xml_document& document, std::string& text) {
  checkParsed(document, document.load_buffer_inplace(text.data(), text.size(), kParseOptions));
}

pugi::xml_node SlotDocument::required(pugi::xml_node root, const char* section) {
  pugi::xml_node found = root.child(section);
  if (!found) throw DocumentError(std::string("the document has no \"") + section + "\" section");
  return found;
}

void SlotDocument::requireSlotSections(pugi::xml_node root) {
  for (const char* section : {"CustomValuesGL", "LastMap", "maps"}) required(root, section);
}

void SlotDocument::makeEmptySlot(pugi::xml_node root) {
  root.append_child("CustomValuesGL");
  root.append_child("LastMap");
  root.append_child("maps");
}

void SlotDocument::makeSnapshot(pugi::xml_node root, int count, std::string_view scene,
                                const SceneContent& content) {
  appendText(root, "Count", core::formatInt(count));
  appendText(root, "Scene", scene);
  pugi::xml_node objects = root.append_child("GameObjects");
  root.append_child("maps");
  pugi::xml_node values = root.append_child("CustomValues");
  pugi::xml_node transforms = root.append_child("Transforms");
  fill(content, values, objects, transforms);
}

void SlotDocument::replaceGlobalValues(pugi::xml_node root, const std::vector<TLK2_CustomValue>& values) {
  pugi::xml_node first = required(root, "CustomValuesGL");
  for (pugi::xml_node section : root.children("CustomValuesGL")) section.remove_children();
  for (const TLK2_CustomValue& value : values) appendValue(first, value);
}

void SlotDocument::addMapEntry(pugi::xml_node root, std::string_view mapName, std::string_view scene,
                               const SceneContent& content) {
  pugi::xml_node maps = required(root, "maps");
  for (pugi::xml_node section : root.children("maps")) {
    for (pugi::xml_node entry : section.children()) {
      for (pugi::xml_node field : entry.children("MapName")) {
        if (field.text().get() == mapName) {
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
  fill(content, values, objects, transforms);
}

void SlotDocument::fill(const SceneContent& content, pugi::xml_node values, pugi::xml_node objects,
                        pugi::xml_node transforms) {
  for (const TLK2_CustomValue& value : content.values) appendValue(values, value);
  for (const TLK2_GameObject& object : content.objects) appendGameObject(objects, object);
  for (const TLK2_Transform& transform : content.transforms) appendTransform(transforms, transform);
}

void SlotDocument::setLastMap(pugi::xml_node root, std::string_view mapName) {
  pugi::xml_node lastMap = required(root, "LastMap");
  lastMap.remove_children();
  lastMap.append_child(pugi::node_pcdata).set_value(std::string(mapName).c_str());
}

bool SlotDocument::mapExists(pugi::xml_node root, std::string_view mapName) {
  for (pugi::xml_node section : root.children("maps")) {
    for (pugi::xml_node entry : section.children()) {
      for (pugi::xml_node field : entry.children("MapName")) {
        if (field.text().get() == mapName) return true;
      }
    }
  }
  return false;
}

void SlotDocument::appendValue(pugi::xml_node parent, const TLK2_CustomValue& value) {
  pugi::xml_node record = parent.append_child("CU");
  appendText(record, "id", value.Id);
  appendText(record, "type", value.Type);
  appendText(record, "value", value.Value);
}

void SlotDocument::appendGameObject(pugi::xml_node parent, const TLK2_GameObject& object) {
  pugi::xml_node record = parent.append_child("GO");
  appendText(record, "ID", core::formatInt(object.id));
  appendText(record, "RscName", object.rsc_Name);
  appendFloat(record, "PosX", object.pos_X);
  appendFloat(record, "PosY", object.pos_Y);
  appendFloat(record, "PosZ", object.pos_Z);
  appendFloat(record, "RotX", object.rot_X);
  appendFloat(record, "RotY", object.rot_Y);
  appendFloat(record, "RotZ", object.rot_Z);
  appendFloat(record, "ScaleX", object.scale_X);
  appendFloat(record, "ScaleY", object.scale_Y);
  appendFloat(record, "ScaleZ", object.scale_Z);
  appendText(record, "ObjName", object.obj_Name);
  appendText(record, "MaterialColor", core::formatColorHex(object.mat_clr));
}

void SlotDocument::appendTransform(pugi::xml_node parent, const TLK2_Transform& transform) {
  pugi::xml_node record = parent.append_child("IG_TR");
  appendText(record, "ID", transform.id);
  appendText(record, "LocPos", core::formatBool(transform.pos_local));
  appendFloat(record, "PosX", transform.pos_X);
  appendFloat(record, "PosY", transform.pos_Y);
  appendFloat(record, "PosZ", transform.pos_Z);
  appendText(record, "LocRot", core::formatBool(transform.rot_local));
  appendFloat(record, "RotX", transform.rot_X);
  appendFloat(record, "RotY", transform.rot_Y);
  appendFloat(record, "RotZ", transform.rot_Z);
  appendText(record, "LocScale", core::formatBool(transform.scale_local));
  appendFloat(record, "ScaleX", transform.scale_X);
  appendFloat(record, "ScaleY", transform.scale_Y);
  appendFloat(record, "ScaleZ", transform.scale_Z);
}

TLK2_CustomValue SlotDocument::readValue(pugi::xml_node record) {
  TLK2_CustomValue value;
  for (pugi::xml_node field : record.children()) {
    const std::string_view name = field.name();
    if (name == "id") value.Id = field.text().get();
    if (name == "type") value.Type = field.text().get();
    if (name == "value") value.Value = field.text().get();
  }
  return value;
}

TLK2_Transform SlotDocument::readTransform(pugi::xml_node record) {
  TLK2_Transform transform;
  for (pugi::xml_node field : record.children()) {
    const std::string_view name = field.name();
    const char* text = field.text().get();
    if (name == "ID")
      transform.id = text;
    else if (name == "LocPos")
      transform.pos_local = readFlag(field, transform.pos_local);
    else if (name == "LocRot")
      transform.rot_local = readFlag(field, transform.rot_local);
    else if (name == "LocScale")
      transform.scale_local = readFlag(field, transform.scale_local);
    else if (name == "PosX")
      transform.pos_X = TextForms::parseFloating(text);
    else if (name == "PosY")
      transform.pos_Y = TextForms::parseFloating(text);
    else if (name == "PosZ")
      transform.pos_Z = TextForms::parseFloating(text);
    else if (name == "RotX")
      transform.rot_X = TextForms::parseFloating(text);
    else if (name == "RotY")
      transform.rot_Y = TextForms::parseFloating(text);
    else if (name == "RotZ")
      transform.rot_Z = TextForms::parseFloating(text);
    else if (name == "ScaleX")
      transform.scale_X = TextForms::parseFloating(text);
    else if (name == "ScaleY")
      transform.scale_Y = TextForms::parseFloating(text);
    else if (name == "ScaleZ")
      transform.scale_Z = TextForms::parseFloating(text);
  }
  return transform;
}

}  // namespace tlk2
