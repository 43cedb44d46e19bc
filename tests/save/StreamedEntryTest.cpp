// A map entry whose records are written straight as text gives the very bytes
// of the same entry built as nodes and serialised, whatever the records hold
// and whatever the slot held before.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "save/detail/SlotDocument.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using tlk2::SlotDocument;

struct Texts {
  const char* name;
  std::string text;  // names and ids of every record
};

// GoogleTest prints a parameter through this overload, so a failure shows the short name instead
// of raw bytes.
void PrintTo(const Texts& texts, std::ostream* out) { *out << texts.name; }

// The numbers cover different text forms: zero for id 0, fractions with no exact binary value, and
// magnitudes large and small. Both ways of writing must turn them into the same text.
tlk2::TLK2_GameObject objectNamed(const std::string& text, int id) {
  tlk2::TLK2_GameObject object;
  object.id = id;
  object.rsc_Name = text;
  object.obj_Name = text + " " + std::to_string(id);
  object.pos_X = 0.1f * static_cast<float>(id);
  object.pos_Y = -123456789.f;
  object.pos_Z = 1e-7f;
  object.rot_Y = 359.99f;
  object.scale_X = object.scale_Y = object.scale_Z = 1.5f;
  object.mat_clr = {0.2f, 0.4f, 0.6f, 0.8f};
  return object;
}

// Negative zero and 1e30 are further number forms to match, and pos_local alternates, true for id
// 0 and false for id 1, so both boolean texts occur.
tlk2::TLK2_Transform transformNamed(const std::string& text, int id) {
  tlk2::TLK2_Transform transform;
  transform.id = text + std::to_string(id);
  transform.pos_local = id % 2 == 0;
  transform.scale_local = true;
  transform.pos_X = -0.f;
  transform.rot_Z = 3.14159265f;
  transform.scale_Y = 1e30f;
  return transform;
}

// A slot that already holds the map (to be emptied) and another map with
// records and values, then the new entry: built as nodes, and streamed.
std::string savedText(const Texts& texts, int objects, int transforms, bool streamed) {
  std::string old;
  {
    // The old slot is built and serialised in a scope of its own, so only its text goes on to the
    // next step. Farm will be replaced, while Cave has to come through unchanged.
    pugi::xml_document before;
    pugi::xml_node root = before.append_child("TLK2");
    SlotDocument::makeEmptySlot(root);
    const std::vector<tlk2::TLK2_CustomValue> values{{"string", "note", texts.text}};
    const std::vector<tlk2::TLK2_GameObject> kept{objectNamed("Kept", 1)};
    const std::vector<tlk2::TLK2_Transform> none;
    SlotDocument::addMapEntry(root, "Cave", "Underground", {values, kept, none});
    SlotDocument::addMapEntry(root, "Farm", "Game", {values, kept, none});
    old = SlotDocument::serialise(before);
  }
  pugi::xml_document document;
  // A pugixml tree parsed in place points into its source text. old is declared before document
  // and so outlives it; it must stay unchanged until the document is serialised.
  SlotDocument::parseInPlace(document, old);
  std::vector<tlk2::TLK2_GameObject> objectRecords;
  for (int i = 0; i < objects; ++i) objectRecords.push_back(objectNamed(texts.text, i));
  std::vector<tlk2::TLK2_Transform> transformRecords;
  for (int i = 0; i < transforms; ++i) transformRecords.push_back(transformNamed(texts.text, i));
  const std::vector<tlk2::TLK2_CustomValue> values{{"int", texts.text, "7"}};
  const tlk2::SceneContent content{values, objectRecords, transformRecords};
  const pugi::xml_node root = document.document_element();
  if (!streamed) {
    SlotDocument::addMapEntry(root, "Farm", "Game", content);
    SlotDocument::setLastMap(root, "Farm");
    return SlotDocument::serialise(document);
  }
  // The tree alone does not hold the streamed records, so the returned sections have to be passed
  // to serialise. Setting the last map in between shows that they stand a later change to the
  // tree.
  const auto sections = SlotDocument::addStreamedMapEntry(root, "Farm", "Game", content);
  SlotDocument::setLastMap(root, "Farm");
  return SlotDocument::serialise(document, sections);
}

class StreamedEntry : public testing::TestWithParam<Texts> {};

TEST_P(StreamedEntry, GivesTheBytesOfTheEntryBuiltAsNodes) {
  // The pairs cover no records, objects only, transforms only, and both.
  for (const auto& [objects, transforms] : {std::pair{0, 0}, {3, 0}, {0, 2}, {4, 3}}) {
    SCOPED_TRACE(std::to_string(objects) + " objects, " + std::to_string(transforms) + " transforms");
    const std::string built = savedText(GetParam(), objects, transforms, false);
    EXPECT_EQ(savedText(GetParam(), objects, transforms, true), built);
    // The streamed text equals the built one, so this also proves that no marker comment is left
    // in it, even when a record's own text looks like one.
    EXPECT_EQ(built.find("<!--"), std::string::npos);
  }
}

// Starts at 1 because the zero byte has a case of its own.
std::string everyByte() {
  std::string text;
  for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
  return text;
}

// The NulInside text is given its length, 6 + 1 + 5 = 12, since a string made from the bare
// literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(Texts, StreamedEntry,
                         testing::Values(Texts{"Plain", "Tree"}, Texts{"Empty", ""},
                                         Texts{"Markup", "a<b>&c\"d'e"},
                                         Texts{"LineEndsAndTabs", "one\ntwo\r\nthree\tfour"},
                                         Texts{"EveryByte", everyByte()},
                                         Texts{"NulInside", std::string("before\0after", 12)},
                                         Texts{"Utf8", "\xC3\xA9t\xC3\xA9 \xE6\x9C\xA8"},
                                         Texts{"LooksLikeAMarker", "<!--0-->"}),
                         testing_support::CaseName());

}  // namespace
