// A save's changes made straight on the slot's text give the bytes of the same
// changes made on the parsed document as nodes and serialised: for slots with
// several maps and slot values, the replaced entry first, in the middle, last,
// saved before or absent, and text that looks like the markup looked for.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "save/detail/SlotDocument.hpp"
#include "save/detail/SlotEdit.hpp"
#include "save/detail/SlotOutline.hpp"
#include "tests/save/HandwrittenSlot.hpp"

namespace {

using tlk2::SlotDocument;
using tlk2::SlotEdit;
using tlk2::SlotOutline;

// Owns the three record lists of a map entry; content() bundles them in the form that SlotDocument
// and SlotEdit take. Callers here keep the Records alive while the content is in use.
struct Records {
  std::vector<tlk2::TLK2_CustomValue> values;
  std::vector<tlk2::TLK2_GameObject> objects;
  std::vector<tlk2::TLK2_Transform> transforms;
  tlk2::SceneContent content() const { return {values, objects, transforms}; }
};

// Makes records that are awkward to search and to print. With "Farm" and 2, the values are Farm0,
// which is empty, and Farm1, which holds "<MapName>Farm"; the first object has no resource name.
Records recordsNamed(const std::string& text, int count) {
  Records records;
  for (int i = 0; i < count; ++i) {
    records.values.push_back({"string", text + std::to_string(i), i % 2 == 0 ? "" : "<MapName>" + text});
    tlk2::TLK2_GameObject object;
    object.id = i;
    object.rsc_Name = i == 0 ? "" : text;
    object.obj_Name = text + " " + std::to_string(i);
    object.pos_X = 0.1f * static_cast<float>(i);
    // Large enough to be printed with an exponent, as the tiny scale below tests the other end of
    // the range.
    object.rot_Y = -123456789.f;
    object.mat_clr = {1.f, 0.5f, 0.f, 1.f};
    records.objects.push_back(object);
    tlk2::TLK2_Transform transform;
    // Imitates the start of a map entry, tabs included, though in the slot it is only the text of
    // an id.
    transform.id = "\t\t<Map>" + std::to_string(i);
    transform.pos_local = i % 2 == 0;
    transform.scale_Z = 1e-7f;
    records.transforms.push_back(transform);
  }
  return records;
}

// A slot made by saves, as the serialiser writes it.
std::string savedSlot(const std::vector<std::string>& maps,
                      const std::vector<tlk2::TLK2_CustomValue>& globals) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("TLK2");
  // Comes first, because the calls below fill the sections it creates.
  SlotDocument::makeEmptySlot(root);
  SlotDocument::replaceGlobalValues(root, globals);
  for (const std::string& map : maps) {
    const Records records = recordsNamed(map, 2);
    // "Cave" gets the scene "Farm", so that name also occurs in an entry which is not the map
    // "Farm" and must not be emptied for it.
    SlotDocument::addMapEntry(root, map, map == "Cave" ? "Farm" : "Game", records.content());
    // Overwritten on each pass, so the last name in the list remains.
    SlotDocument::setLastMap(root, map);
  }
  return SlotDocument::serialise(document);
}

struct Slot {
  const char* name;
  std::string text;
};

std::vector<Slot> slots() {
  // The second value is named like the element that holds a map's name, and its text spells out a
  // whole such element for "Farm".
  const std::vector<tlk2::TLK2_CustomValue> globals{
      {"int", "Wood", "12"}, {"string", "MapName", "<MapName>Farm</MapName>"}, {"string", "Empty", ""}};
  return {
      {"New", savedSlot({}, {})},
      {"SeveralMaps", savedSlot({"Farm", "Cave", "Forest"}, globals)},
      {"SavedAgain", savedSlot({"Farm", "Cave", "Farm", "Farm"}, globals)},
      {"LookAlikeNames", savedSlot({"Farm ", "farm", "a<b>&\x01", "", "Farm\n"}, {})},
      {"Handwritten", save_tests::handwrittenSlot()},
  };
}

// The same changes made on nodes only, the way saves first made them.
std::string byNodes(const std::string& text, const SlotEdit& edit) {
  pugi::xml_document document;
  SlotDocument::parse(document, text);
  const pugi::xml_node root = document.document_element();
  // A null pointer leaves the slot values alone, while a pointer to an empty list clears them.
  if (edit.globalValues != nullptr) SlotDocument::replaceGlobalValues(root, *edit.globalValues);
  if (edit.map) SlotDocument::addMapEntry(root, edit.map->mapName, edit.map->scene, edit.map->content);
  // Reads the name from edit.map, so marksLastMap may be set only on an edit that has a map.
  if (edit.marksLastMap) SlotDocument::setLastMap(root, edit.map->mapName);
  return SlotDocument::serialise(document);
}

// The same changes made by the edit on the parsed document.
std::string byDocumentEdit(const std::string& text, const SlotEdit& edit) {
  pugi::xml_document document;
  SlotDocument::parse(document, text);
  // Arguments are evaluated before the call, so applyTo has changed the document by the time
  // serialise reads it.
  return SlotDocument::serialise(document, edit.applyTo(document.document_element()));
}

// Five slots, twelve map names, with and without records, and three kinds of save give 360 edits.
// Each is made on nodes, on the text and on the parsed document, and the three results must be
// equal.
TEST(SlotEdit, OnTheTextGivesTheBytesOfTheSameChangesOnTheDocument) {
  const Records records = recordsNamed("New", 3);
  const Records none;
  const std::vector<tlk2::TLK2_CustomValue> globals{{"bool", "Done", "True"}, {"string", "Note", "a&b"}};
  const std::vector<tlk2::TLK2_CustomValue> noGlobals;
  // The length is needed: built from the literal alone, the string would end at the NUL and be
  // plain "Farm".
  const std::string withNul("Farm\0x", 6);
  for (const Slot& slot : slots()) {
    // Found once per slot and used for all its edits, which holds because slot.text does not
    // change.
    const std::optional<SlotOutline> outline = SlotOutline::find(slot.text);
    ASSERT_TRUE(outline && outline->hasSlotSections()) << slot.name;
    for (const std::string mapName : {"Farm", "Cave", "Forest", "Mine", "", "One", "Elsewhere", "Inner",
                                      "Deeper", "a<b>&\x01", "Farm ", "Farm\n"}) {
      for (const bool withRecords : {true, false}) {
        // The three edits differ in what they touch: SaveGame changes slot values, map entry and
        // last map, SaveAsMap only the entry, SaveGlobal only the slot values.
        SlotEdit saveGame;
        saveGame.globalValues = withRecords ? &globals : &noGlobals;
        // Both operands are const objects of one type, so the conditional picks one of them and
        // makes no temporary copy.
        saveGame.map.emplace(
            SlotEdit::MapEntry{mapName, "Scene <1>", (withRecords ? records : none).content()});
        saveGame.marksLastMap = true;
        SlotEdit saveAsMap;
        saveAsMap.map.emplace(*saveGame.map);
        SlotEdit saveGlobal;
        saveGlobal.globalValues = saveGame.globalValues;
        for (const auto& [kind, edit] :
             {std::pair{"SaveGame", &saveGame}, {"SaveAsMap", &saveAsMap}, {"SaveGlobal", &saveGlobal}}) {
          SCOPED_TRACE(std::string(slot.name) + ", " + kind + " \"" + mapName + "\"" +
                       (withRecords ? " with records" : " without records"));
          const std::string expected = byNodes(slot.text, *edit);
          const std::string rewritten = edit->rewrite(slot.text, *outline);
          EXPECT_EQ(rewritten, expected);
          EXPECT_EQ(byDocumentEdit(slot.text, *edit), expected);
          // Room for the cipher's padding, so enciphering does not move it.
          EXPECT_GE(rewritten.capacity(), rewritten.size() + 16);
        }
      }
    }
    SCOPED_TRACE(std::string(slot.name) + ", a map name holding a NUL");
    SlotEdit edit;
    edit.map.emplace(SlotEdit::MapEntry{withNul, "Game", records.content()});
    edit.marksLastMap = true;
    // No particular result is demanded for such a name, only that the text edit treats it as the
    // node calls do.
    EXPECT_EQ(edit.rewrite(slot.text, *outline), byNodes(slot.text, edit));
  }
}

TEST(SlotEdit, EmptiesEveryEarlierEntryOfTheMapWhereverItLies) {
  // Building this slot already empties the first two "Farm" entries. The edit then empties the
  // third and appends its own, so five elements become six.
  const std::string text = savedSlot({"Farm", "Cave", "Farm", "Forest", "Farm"}, {});
  const std::optional<SlotOutline> outline = SlotOutline::find(text);
  ASSERT_TRUE(outline);
  const Records records = recordsNamed("Now", 1);
  SlotEdit edit;
  edit.map.emplace(SlotEdit::MapEntry{"Farm", "Game", records.content()});
  pugi::xml_document document;
  const std::string rewritten = edit.rewrite(text, *outline);
  SlotDocument::parse(document, rewritten);
  std::vector<std::string> entries;
  // An emptied element is told by its missing child, since child_value would return "" for it just
  // as for a map with an empty name.
  for (pugi::xml_node entry : document.document_element().child("maps").children())
    entries.push_back(entry.first_child() ? entry.child_value("MapName") : "(emptied)");
  EXPECT_EQ(entries,
            (std::vector<std::string>{"(emptied)", "Cave", "(emptied)", "Forest", "(emptied)", "Farm"}));
}

}  // namespace
