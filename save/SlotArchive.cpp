#include "save/SlotArchive.hpp"

#include <filesystem>
#include <pugixml.hpp>

#include "save/SaveError.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotDocument.hpp"

namespace tlk2 {

namespace {

void requireWellFormed(const std::string& text) {
  pugi::xml_document document;
  SlotDocument::parse(document, text);
}

}  // namespace

SlotArchive::SlotArchive(std::string persistentDataPath, const TLK2_store& store)
    : folder_(std::move(persistentDataPath), store), cipher_(store.EncryptionKey) {}

std::vector<TLK2_Save> SlotArchive::list() const { return folder_.listSlots(); }

std::string SlotArchive::checkedSlotPath(const std::string& operation, const std::string& slotName) const {
  if (!SaveFolder::isUsableSlotName(slotName))
    throw SaveFileError(operation, slotName, SaveFolder::kSlotNameRule);
  return folder_.slotPath(slotName);
}

std::string SlotArchive::decryptedSlot(const std::string& slotName) const {
  const std::string path = checkedSlotPath("show", slotName);
  return asFileOperation("show", path, [&] { return cipher_.decrypt(FileText::read(path)); });
}

void SlotArchive::verify(const std::string& slotName) const {
  verifyFile(checkedSlotPath("verify", slotName));
}

void SlotArchive::verifyFile(const std::string& path) const {
  asFileOperation("verify", path, [&] { requireWellFormed(cipher_.decrypt(FileText::read(path))); });
}

void SlotArchive::exportSlot(const std::string& slotName, const std::string& file) const {
  const std::string text = decryptedSlot(slotName);
  asFileOperation("export", file, [&] { FileText::replaceAtomically(file, text); });
}

void SlotArchive::importSlot(const std::string& file, const std::string& slotName) const {
  const std::string path = checkedSlotPath("import", slotName);
  const std::string text = asFileOperation("import", file, [&] {
    std::string xml = FileText::read(file);
    requireWellFormed(xml);
    return xml;
  });
  asFileOperation("import", path, [&] {
    std::filesystem::create_directories(folder_.savesPath());
    FileText::replaceAtomically(path, cipher_.encrypt(text));
  });
}

}  // namespace tlk2
