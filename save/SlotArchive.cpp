/*
 * Joins folder naming, cipher and XML parsing into operations on whole slots. Operations that take
 * a slot name check it before any file work, and the file work runs inside asFileOperation, which
 * gives other failures an operation and a file name.
 */
#include "save/SlotArchive.hpp"

#include <filesystem>
#include <pugixml.hpp>

#include "save/SaveError.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SaveFolder.hpp"
#include "save/detail/SlotCipher.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/TextBuffer.hpp"

namespace tlk2 {

namespace {

// The parsed document is dropped at once; the call matters only for the exception that stops an
// import.
void requireWellFormed(std::string_view text) {
  pugi::xml_document document;
  SlotDocument::parse(document, text);
}

}  // namespace

// Defined here so that the header needs none of the internal types. The parts are const and held
// by a shared pointer, so copies of an archive share them.
struct SlotArchive::Parts {
  SaveFolder folder;
  SlotCipher cipher;
};

SlotArchive::SlotArchive(std::string persistentDataPath, const TLK2_store& store)
    : parts_(std::make_shared<const Parts>(
          Parts{SaveFolder(std::move(persistentDataPath), store), SlotCipher(store.EncryptionKey)})) {}

std::size_t SlotArchive::largestFile() { return FileText::kLargestFile; }
std::string SlotArchive::savesPath() const { return parts_->folder.savesPath(); }
bool SlotArchive::savesPathExists() const { return parts_->folder.exists(); }
std::string SlotArchive::encrypt(std::string_view plain) const { return parts_->cipher.encrypt(plain); }
std::string SlotArchive::decrypt(std::string_view base64) const { return parts_->cipher.decrypt(base64); }

std::vector<TLK2_Save> SlotArchive::list() const { return parts_->folder.listSlots(); }

// Rejects the name before a path is built from it, so this error carries the slot name where
// others carry a path.
std::string SlotArchive::checkedSlotPath(const std::string& operation, const std::string& slotName) const {
  if (!SaveFolder::isUsableSlotName(slotName))
    throw SaveFileError(operation, slotName, SaveFolder::kSlotNameRule);
  return parts_->folder.slotPath(slotName);
}

std::string SlotArchive::decryptedSlot(const std::string& slotName) const {
  const std::string path = checkedSlotPath("show", slotName);
  return asFileOperation("show", path, [&] { return parts_->cipher.decrypt(FileText::read(path)); });
}

void SlotArchive::verify(const std::string& slotName) const {
  verifyFile(checkedSlotPath("verify", slotName));
}

void SlotArchive::verifyFile(const std::string& path) const {
  asFileOperation("verify", path, [&] {
    // The buffer must outlive the document, because parsing in place leaves the document pointing
    // into it. Declared first, it is destroyed last.
    TextBuffer plain;
    parts_->cipher.decryptFile(path, plain);
    pugi::xml_document document;
    SlotDocument::parseInPlace(document, plain.data(), plain.size());
  });
}

void SlotArchive::exportSlot(const std::string& slotName, const std::string& file) const {
  // A failure to read the slot is reported as "show" on the slot's path; only writing the target
  // is reported as "export".
  const std::string text = decryptedSlot(slotName);
  asFileOperation("export", file, [&] { FileText::replaceAtomically(file, text); });
}

void SlotArchive::importSlot(const std::string& file, const std::string& slotName) const {
  const std::string path = checkedSlotPath("import", slotName);
  // The source is read and parsed before the save folder is touched, so a malformed file leaves
  // the slot as it was. Errors here name the source file, those of the next step the slot's path.
  const std::string text = asFileOperation("import", file, [&] {
    std::string xml = FileText::read(file);
    requireWellFormed(xml);
    return xml;
  });
  asFileOperation("import", path, [&] {
    std::filesystem::create_directories(parts_->folder.savesPath());
    FileText::replaceAtomically(path, parts_->cipher.encrypt(text));
  });
}

}  // namespace tlk2
