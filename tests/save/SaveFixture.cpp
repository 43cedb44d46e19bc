/*
 * Implements the shared base of the save tests. packStore() writes the store asset into a private
 * content folder and points the world at it, and addManager() then creates a manager in that
 * world. The remaining helpers turn a slot name into a path and a stored file into readable XML.
 */
#include "tests/save/SaveFixture.hpp"

#include <filesystem>
#include <fstream>

#include "host/core/World.hpp"
#include "host/platform/Paths.hpp"
#include "save/SaveTemplates.hpp"
#include "save/Tallykeep2.hpp"
#include "save/detail/FileText.hpp"

namespace save_tests {

namespace {

// The value is inserted unescaped, so it must not contain XML markup.
std::string field(const std::string& name, const std::string& value) {
  return "  <field name=\"" + name + "\">" + value + "</field>\n";
}

std::string flag(bool value) { return value ? "true" : "false"; }

}  // namespace

// Opening the stream truncates the file, so a second call replaces the earlier settings
// completely.
void SaveTest::packStore(const StoreSettings& settings) {
  std::filesystem::create_directories(contentDir.path() / "assets");
  std::ofstream out(contentDir.path() / "assets" / "store.xml");
  out << "<asset>\n"
      << field("path", settings.path) << field("DirectoryName", settings.directoryName)
      << field("EncryptionKey", settings.key) << field("Extension", settings.extension)
      << "  <list name=\"identifiers\"></list>\n"
      << field("showDebug", flag(settings.showDebug)) << field("showMessage", flag(settings.showMessage))
      << field("showErrors", flag(settings.showErrors))
      << field("useThumbnails", flag(settings.useThumbnails)) << "</asset>\n";
  world.paths().content = contentDir.path();
  tlk2::registerTemplates(world.templates());
}

// The manager member is moved to the newest manager, which slotPath() then uses. Pass false to
// look at a manager before its first frame.
tlk2::TLK2_Manager& SaveTest::addManager(bool started) {
  world.construct([&] {
    host::GameObject& object = world.createObject("SaveManager");
    manager = &object.addComponent<tlk2::TLK2_Manager>();
  });
  if (started) step();
  return *manager;
}

// Needs a manager first. No separator is added after the folder, so getSavesPath() has to end with
// one.
std::string SaveTest::slotPath(const std::string& slotName) const {
  return manager->getSavesPath() + slotName + "." + manager->Storage.Extension;
}

std::string SaveTest::decryptedText(const std::string& file) const {
  return tlk2::Tallykeep2::Decrypt(tlk2::FileText::read(file));
}

// A failed assertion leaves this function but not its caller, which goes on with the document as
// it is.
void SaveTest::parse(const std::string& file, pugi::xml_document& into) const {
  ASSERT_TRUE(into.load_string(decryptedText(file).c_str()));
}

// Document order is kept, so comparing the result checks order as well as names.
std::string SaveTest::childNames(pugi::xml_node node) {
  std::string names;
  for (pugi::xml_node child : node.children()) {
    if (!names.empty()) names += ' ';
    names += child.name();
  }
  return names;
}

}  // namespace save_tests
