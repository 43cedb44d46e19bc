#pragma once

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "save/SaveError.hpp"
#include "save/detail/SlotCipher.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/TextBuffer.hpp"
#include "save/detail/WorkFile.hpp"

namespace tlk2 {

// A slot or snapshot document opened for one operation. The stored file holds
// the enciphered XML; the plain XML lives only in the operation's work file.
// Every failure throws SaveFileError naming the operation and the stored file,
// and leaves the stored file as it was.
class StoredDocument {
 public:
  // Decrypts `file` into the work file and parses it from there.
  static StoredDocument open(std::string operation, std::string file, const SlotCipher& cipher,
                             WorkFile work);
  // A document whose root "TLK2" is empty, built from the literal "<TLK2></TLK2>"
  // through the work file; `file` is where write() will store it.
  static StoredDocument create(std::string operation, std::string file, const SlotCipher& cipher,
                               WorkFile work);
  // A document parsed from plain XML text (a tool importing a slot, a save
  // rewriting a slot it cannot keep as text).
  static StoredDocument fromText(std::string operation, std::string file, const SlotCipher& cipher,
                                 WorkFile work, std::string_view xml);

  pugi::xml_node root() const;
  const std::string& workPath() const { return work_.path(); }
  const std::string& file() const { return file_; }
  // The document as the serialiser writes it: no declaration, indented
  // children, the streamed sections' records written in their places.
  std::string text(const std::vector<SlotDocument::StreamedSection>& streamed = {}) const;

  // Removes the work file once the parsed document is all an operation needs.
  void discardWorkFile() const { work_.remove(); }

  // Removes work files that earlier runs left behind, saves to the work file,
  // calls `saved` with its path, encrypts the work file's text and replaces
  // the stored file atomically.
  void write(const std::function<void(const std::string& workPath)>& saved = {},
             const std::vector<SlotDocument::StreamedSection>& streamed = {}) const;
  // The same for a document's text: `xml` is released as it is enciphered.
  static void writeText(WorkFile& work, const std::string& file, const SlotCipher& cipher, std::string xml,
                        const std::function<void(const std::string& workPath)>& saved);

  // Runs `work` on the document; a SaveError it throws becomes a SaveFileError
  // naming this operation and file.
  template <class Work>
  decltype(auto) guarded(Work&& work) const {
    return asFileOperation(operation_, file_, std::forward<Work>(work));
  }

 private:
  StoredDocument(std::string operation, std::string file, const SlotCipher& cipher, WorkFile work);
  // Writes `xml` to the work file and parses the same bytes (kept in memory, so
  // the work file is not read back).
  void load(TextBuffer xml);

  std::string operation_;
  std::string file_;
  const SlotCipher* cipher_;
  // The operation's scratch file, not part of the document's state.
  mutable WorkFile work_;
  std::unique_ptr<pugi::xml_document> document_;
  TextBuffer parsedText_;  // the buffer the document was parsed in place from
};

}  // namespace tlk2
