/*
 * Judges by clip and text alone, so a phrase with just a duration counts as empty.
 */
#include "narration/Phrase.hpp"

namespace Voxtale {

bool Phrase::HasSomethingToPlay() const { return audio != nullptr || !text.empty(); }

}  // namespace Voxtale
