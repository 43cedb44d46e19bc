// The saves that rewrite a slot (SaveGame, SaveAsMap, SaveGlobal) store the
// very bytes of the same changes made on the slot's parsed document, for a
// slot the game wrote (kept as text) and for one written by hand (parsed).
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>
#include <string>

#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/SlotOutline.hpp"
#include "tests/save/SceneFixture.hpp"

namespace {

using save_tests::SceneTest;
using tlk2::SlotDocument;

// A save, and the same changes made on the slot's document from what the
// manager holds after it.
struct Save {
  const char* name;
  std::function<void(tlk2::TLK2_Manager&)> run;
  std::function<void(pugi::xml_node root, const tlk2::TLK2_Manager&, const std::string& scene)> onNodes;
};

const Save kSaves[] = {
    {"SaveGame", [](tlk2::TLK2_Manager& m) { m.SaveGame("Cave"); },
     [](pugi::xml_node root, const tlk2::TLK2_Manager& m, const std::string& scene) {
       SlotDocument::replaceGlobalValues(root, m.lst_CustomValues);
       SlotDocument::addMapEntry(root, "Cave", scene,
                                 {m.lst_map_CustomValues, m.lst_GameObjects, m.lst_Transform});
       SlotDocument::setLastMap(root, "Cave");
     }},
    {"SaveAsMap", [](tlk2::TLK2_Manager& m) { m.SaveAsMap("Farm"); },
     [](pugi::xml_node root, const tlk2::TLK2_Manager& m, const std::string& scene) {
       SlotDocument::addMapEntry(root, "Farm", scene,
                                 {m.lst_map_CustomValues, m.lst_GameObjects, m.lst_Transform});
     }},
    {"SaveGlobal", [](tlk2::TLK2_Manager& m) { m.SaveGlobal(); },
     [](pugi::xml_node root, const tlk2::TLK2_Manager& m, const std::string&) {
       SlotDocument::replaceGlobalValues(root, m.lst_CustomValues);
     }},
};

class SlotRewriteTest : public SceneTest {
 protected:
  SlotRewriteTest() {
    open("Game");
    selectSlot();
  }

  std::string stored() const { return tlk2::FileText::read(manager->SelectedFilePath); }

  // Runs `save` and compares the stored file with the enciphered text of the
  // same changes made on the document of the slot as it was.
  void expectSameBytesAsOnTheDocument(const Save& save) {
    SCOPED_TRACE(save.name);
    const std::string before = decryptedText(manager->SelectedFilePath);
    save.run(*manager);
    pugi::xml_document document;
    SlotDocument::parse(document, before);
    save.onNodes(document.document_element(), *manager, world.activeSceneName());
    EXPECT_TRUE(stored() == tlk2::Tallykeep2::Encrypt(SlotDocument::serialise(document)));
  }
};

TEST_F(SlotRewriteTest, ASlotWithSeveralMapsAndSlotValuesGetsTheBytesOfTheDocumentEdit) {
  plantTree({1.f, 2.f, 3.f}, {0.2f, 0.4f, 0.6f, 1.f});
  plantTree({-0.5f, 1e-7f, 123456789.f}).setName("Tree <&> \"two\"");
  step();
  manager->setIntGlobal("Wood", 12);
  manager->setString("Note", "");
  manager->SaveGame("Farm");
  manager->SaveGame("Cave");
  manager->setStringGlobal("Markup", "<maps>\n\t\t<Map>");
  manager->SaveGlobal();
  manager->SaveAsMap("Forest");
  ASSERT_TRUE(tlk2::SlotOutline::find(decryptedText(manager->SelectedFilePath)));
  for (const Save& save : kSaves) expectSameBytesAsOnTheDocument(save);
}

TEST_F(SlotRewriteTest, ASlotWrittenByHandGetsTheBytesOfTheDocumentEdit) {
  plantTree({4.f, 5.f, 6.f});
  step();
  const std::string handwritten =
      "<?xml version=\"1.0\"?>\r\n<!-- kept by hand -->\r\n<TLK2 version=\"2\">"
      "<CustomValuesGL><CU><id>Wood</id><type>int</type><value>3</value></CU></CustomValuesGL>"
      "<LastMap>Farm</LastMap><maps><Map><MapName>Cave</MapName><Scene>Game</Scene></Map>"
      "<Map><MapName>Farm</MapName><![CDATA[<notes>]]></Map></maps></TLK2>";
  for (const Save& save : kSaves) {
    tlk2::FileText::replaceAtomically(manager->SelectedFilePath, tlk2::Tallykeep2::Encrypt(handwritten));
    ASSERT_FALSE(tlk2::SlotOutline::find(decryptedText(manager->SelectedFilePath)));
    expectSameBytesAsOnTheDocument(save);
  }
}

}  // namespace
