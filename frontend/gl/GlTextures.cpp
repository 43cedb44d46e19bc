/*
 * Keeps one GL copy per host texture, found by the texture's address, uploads it again when its
 * revision changes, and drops copies left unbound between two calls of forgetUnused.
 */
#include "frontend/gl/GlTextures.hpp"

#include <epoxy/gl.h>

#include "host/render/Texture.hpp"

namespace frontend::gl {

GlTextures::~GlTextures() {
  for (const auto& [texture, copy] : copies_) glDeleteTextures(1, &copy.name);
}

void GlTextures::bind(const host::Texture& texture) {
  Copy& copy = copies_[&texture];
  copy.used = true;
  if (copy.name == 0) glGenTextures(1, &copy.name);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // The copy is already bound here, so an unchanged texture costs no upload.
  if (copy.revision == texture.revision()) return;
  copy.revision = texture.revision();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.uploadedPixelData().data());
}

void GlTextures::forgetUnused() {
  for (auto copy = copies_.begin(); copy != copies_.end();) {
    if (copy->second.used) {
      copy->second.used = false;
      ++copy;
    } else {
      glDeleteTextures(1, &copy->second.name);
      // erase returns the next entry, which keeps the loop valid.
      copy = copies_.erase(copy);
    }
  }
}

}  // namespace frontend::gl
