/*
 * Keeps a slot as a node tree on top of the text it was parsed from, and writes it back
 * enciphered. open, create and fromText all end in load, which puts the plain text in the work
 * file and then parses it. writeText needs no document, so a slot kept as plain text goes through
 * the same closing steps.
 */
#include "save/detail/StoredDocument.hpp"

#include <utility>

#include "save/SaveError.hpp"
#include "save/detail/FileText.hpp"
#include "save/detail/SlotDocument.hpp"

namespace tlk2 {

namespace {

constexpr const char* kEmptyRootLiteral = "<TLK2></TLK2>";

}  // namespace

// The document lives on the heap so that its address stays the same when a StoredDocument is
// moved. The cipher is held by pointer and must outlive the object.
StoredDocument::StoredDocument(std::string operation, std::string file, const SlotCipher& cipher,
                               WorkFile work)
    : operation_(std::move(operation)),
      file_(std::move(file)),
      cipher_(&cipher),
      work_(std::move(work)),
      document_(std::make_unique<pugi::xml_document>()) {}

StoredDocument StoredDocument::open(std::string operation, std::string file, const SlotCipher& cipher,
                                    WorkFile work) {
  StoredDocument stored(std::move(operation), std::move(file), cipher, std::move(work));
  stored.guarded([&] {
    TextBuffer plain;
    cipher.decryptFile(stored.file_, plain);
    stored.load(std::move(plain));
  });
  return stored;
}

StoredDocument StoredDocument::create(std::string operation, std::string file, const SlotCipher& cipher,
                                      WorkFile work) {
  StoredDocument stored =
      fromText(std::move(operation), std::move(file), cipher, std::move(work), kEmptyRootLiteral);
  stored.root().remove_children();
  return stored;
}

StoredDocument StoredDocument::fromText(std::string operation, std::string file, const SlotCipher& cipher,
                                        WorkFile work, std::string_view xml) {
  StoredDocument stored(std::move(operation), std::move(file), cipher, std::move(work));
  stored.guarded([&] {
    TextBuffer copy;
    // Parsing in place writes into its buffer, while `xml` is a read-only view that may show a
    // literal or text the caller soon releases.
    copy.assign(xml);
    stored.load(std::move(copy));
  });
  return stored;
}

void StoredDocument::load(TextBuffer xml) {
  // The work file comes first because parsing alters the buffer. The buffer is moved into the
  // member before parsing, as the nodes point into it.
  work_.write(xml.view());
  parsedText_ = std::move(xml);
  SlotDocument::parseInPlace(*document_, parsedText_.data(), parsedText_.size());
}

pugi::xml_node StoredDocument::root() const { return SlotDocument::rootOf(*document_); }

std::string StoredDocument::text(const std::vector<SlotDocument::StreamedSection>& streamed) const {
  return SlotDocument::serialise(*document_, streamed);
}

void StoredDocument::write(const std::function<void(const std::string& workPath)>& saved,
                           const std::vector<SlotDocument::StreamedSection>& streamed) const {
  guarded([&] { writeText(work_, file_, *cipher_, text(streamed), saved); });
}

void StoredDocument::writeText(WorkFile& work, const std::string& file, const SlotCipher& cipher,
                               std::string xml,
                               const std::function<void(const std::string& workPath)>& saved) {
  work.removeStaleBeside();
  // `saved` may read the new text at the work path, so it is written first; enciphering then
  // reuses the storage of `xml`, after which the plain text is no longer there to write.
  work.write(xml);
  if (saved) saved(work.path());
  const SlotCipher::Enciphered enciphered = cipher.encryptedInPlace(std::move(xml));
  FileText::replaceAtomically(file, enciphered.base64Size(), [&](const FileText::Descriptor& out) {
    enciphered.writeBase64([&out](std::string_view piece) { out.writeAll(piece); });
  });
  work.remove();
}

}  // namespace tlk2
