#pragma once

#include <functional>
#include <optional>
#include <string>

#include "save/detail/SlotCipher.hpp"
#include "save/detail/SlotEdit.hpp"
#include "save/detail/SlotOutline.hpp"
#include "save/detail/StoredDocument.hpp"
#include "save/detail/TextBuffer.hpp"
#include "save/detail/WorkFile.hpp"

namespace tlk2 {

// A slot opened by a save that rewrites it (a map save, a global save). A
// slot text as the serialiser writes it (every slot the save system wrote)
// is kept as text and rewritten from its outline, which takes a fraction of
// the memory of its parsed document; any other text is parsed and edited as
// a document. The file written holds the same bytes either way. Failures
// throw SaveFileError naming the operation and the slot, and leave the slot
// as it was.
class SlotRewrite {
 public:
  // Reads and deciphers `file` and writes its plain text to the work file.
  SlotRewrite(std::string operation, std::string file, const SlotCipher& cipher, WorkFile work);
  SlotRewrite(const SlotRewrite&) = delete;
  SlotRewrite& operator=(const SlotRewrite&) = delete;

  // Makes `edit` on the slot and writes it back (StoredDocument::write).
  void write(const SlotEdit& edit, const std::function<void(const std::string& workPath)>& saved);

 private:
  std::string operation_;
  std::string file_;
  const SlotCipher& cipher_;
  // The plain text read and its outline, or the document parsed from it.
  TextBuffer text_;
  std::optional<SlotOutline> outline_;
  std::optional<WorkFile> work_;
  std::optional<StoredDocument> parsed_;
};

}  // namespace tlk2
