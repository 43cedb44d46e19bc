#pragma once

#include <cstdint>
#include <unordered_map>

namespace host {
class Texture;
}

namespace frontend::gl {

// The GL copies of the host's textures: each is uploaded when first drawn
// and again after the host uploaded new pixels (its revision changed).
class GlTextures {
 public:
  GlTextures() = default;
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // Binds the texture's current copy to the active texture unit.
  void bind(const host::Texture& texture);
  // Lets go of the copies of textures not bound since the last call.
  void forgetUnused();

 private:
  struct Copy {
    unsigned name = 0;
    std::uint64_t revision = 0;
    bool used = false;
  };
  std::unordered_map<const host::Texture*, Copy> copies_;
};

}  // namespace frontend::gl
