/*
 * Takes a slot document from its encrypted file through a plain-text work file into a parsed tree,
 * and back again. The factory functions fill the work file and parse from it; write renders the
 * tree into the same work file, encrypts what is there and replaces the slot file.
 */
#include "save/StoredDocument.hpp"

#include <sstream>
#include <utility>

#include "save/FileText.hpp"
#include "save/SaveError.hpp"
#include "save/SlotDocument.hpp"

namespace tlk2 {

namespace {

constexpr const char* kRootName = "TLK2";
constexpr const char* kEmptyRootLiteral = "<TLK2></TLK2>";

}  // namespace

// Only the cipher's address is kept, so the caller's cipher must outlive this object. The XML
// document lives on the heap, so nodes taken from it stay valid when the object is moved.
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
    stored.work_.write(cipher.decrypt(FileText::read(stored.file_)));
    stored.parseWorkFile();
  });
  return stored;
}

StoredDocument StoredDocument::create(std::string operation, std::string file, const SlotCipher& cipher,
                                      WorkFile work) {
  StoredDocument stored =
      fromText(std::move(operation), std::move(file), cipher, std::move(work), kEmptyRootLiteral);
  pugi::xml_node root = stored.root();
  while (pugi::xml_node child = root.first_child()) root.remove_child(child);
  return stored;
}

StoredDocument StoredDocument::fromText(std::string operation, std::string file, const SlotCipher& cipher,
                                        WorkFile work, const std::string& xml) {
  StoredDocument stored(std::move(operation), std::move(file), cipher, std::move(work));
  stored.guarded([&] {
    stored.work_.write(xml);
    stored.parseWorkFile();
  });
  return stored;
}

void StoredDocument::parseWorkFile() {
  const pugi::xml_parse_result parsed = document_->load_file(work_.path().c_str());
  if (!parsed)
    throw DocumentError("the text is not well-formed XML (" + std::string(parsed.description()) +
                        " at offset " + std::to_string(parsed.offset) + ")");
  if (!document_->document_element()) throw DocumentError("the document has no root element");
}

// Top-level siblings are searched when the first element has another name: "<a/><TLK2/>" gives the
// second element. Without a match the result is an empty node, which callers can test.
pugi::xml_node StoredDocument::root() const {
  pugi::xml_node root = document_->document_element();
  return std::string_view(root.name()) == kRootName ? root : document_->child(kRootName);
}

// Leaves out the XML declaration that pugixml would otherwise put in front, and indents by two
// spaces.
std::string StoredDocument::text() const {
  std::ostringstream out;
  document_->save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

// The order matters: the callback sees the finished work file before the slot file changes, and an
// exception from it stops the replacement. The text is read back from the work file, so changes
// the callback makes there reach the slot. The work file is removed only after the replacement has
// succeeded.
void StoredDocument::write(const std::function<void(const std::string& workPath)>& saved) const {
  guarded([&] {
    work_.write(text());
    if (saved) saved(work_.path());
    FileText::replaceAtomically(file_, cipher_->encrypt(work_.read()));
    work_.remove();
  });
}

}  // namespace tlk2
