/*
 * Holds an opened slot either as text with its outline or as a parsed document; the constructor
 * chooses, and write follows whichever is set. On the text route write uses up the outline and the
 * text, so it can run only once.
 */
#include "save/detail/SlotRewrite.hpp"

#include <utility>

#include "save/SaveError.hpp"

namespace tlk2 {

SlotRewrite::SlotRewrite(std::string operation, std::string file, const SlotCipher& cipher, WorkFile work)
    : operation_(std::move(operation)), file_(std::move(file)), cipher_(cipher) {
  asFileOperation(operation_, file_, [&] {
    cipher_.decryptFile(file_, text_);
    outline_ = SlotOutline::find(text_.view());
    if (outline_ && outline_->hasSlotSections()) {
      work.write(text_.view());
      work_.emplace(std::move(work));
      return;
    }
    outline_.reset();
    parsed_.emplace(StoredDocument::fromText(operation_, file_, cipher_, std::move(work), text_.view()));
    text_.release();
  });
}

void SlotRewrite::write(const SlotEdit& edit, const std::function<void(const std::string& workPath)>& saved) {
  if (parsed_) {
    parsed_->write(saved, parsed_->guarded([&] { return edit.applyTo(parsed_->root()); }));
    return;
  }
  asFileOperation(operation_, file_, [&] {
    std::string rewritten = edit.rewrite(text_.view(), *outline_);
    // The outline's names are views into text_, so it goes first; `rewritten` needs neither while
    // it is enciphered.
    outline_.reset();
    text_.release();
    StoredDocument::writeText(*work_, file_, cipher_, std::move(rewritten), saved);
  });
}

}  // namespace tlk2
