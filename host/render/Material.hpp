#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/RgbaF.hpp"
#include "core/Vec2.hpp"
#include "host/render/Shader.hpp"
#include "host/render/Texture.hpp"

namespace host {

// Surface settings a renderer draws with: the shader, a main colour and
// texture, and named float, colour and texture properties, each texture
// property with an offset (where the texture starts, in texture units) and a
// scale (how many times it repeats across the surface).
class Material {
 public:
  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kMainTexture = "_MainTex";

  // Whether the material is shown in the scene's listings and saved with it;
  // effects make their working materials hidden and unsaved.
  enum class HideFlags { None, HideAndDontSave };

  explicit Material(std::string name = "Default-Material", core::RgbaF color = core::RgbaF::white());
  // A material of the shader, named after it.
  explicit Material(std::shared_ptr<const Shader> shader);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  HideFlags hideFlags = HideFlags::None;

  // The main colour (the property "_Color").
  core::RgbaF color() const { return getColor(kMainColor); }
  void setColor(const core::RgbaF& color) { setColor(kMainColor, color); }

  bool hasProperty(std::string_view property) const;
  // A property never set reads as 0 (floats), clear black (colours), no
  // texture, or offset (0, 0).
  float getFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  core::RgbaF getColor(std::string_view property) const;
  void setColor(std::string_view property, const core::RgbaF& value);
  std::shared_ptr<const Texture> getTexture(std::string_view property) const;
  void setTexture(std::string_view property, std::shared_ptr<const Texture> texture);
  core::Vec2 getTextureOffset(std::string_view property) const;
  void setTextureOffset(std::string_view property, const core::Vec2& offset);
  // A scale never set reads as (1, 1).
  core::Vec2 getTextureScale(std::string_view property) const;
  void setTextureScale(std::string_view property, const core::Vec2& scale);

  // The main texture's offset (of "_MainTex").
  core::Vec2 mainTextureOffset() const { return getTextureOffset(kMainTexture); }
  void setMainTextureOffset(const core::Vec2& offset) { setTextureOffset(kMainTexture, offset); }
  core::Vec2 mainTextureScale() const { return getTextureScale(kMainTexture); }
  void setMainTextureScale(const core::Vec2& scale) { setTextureScale(kMainTexture, scale); }

  // A pixel as this material's shader turns it.
  core::RgbaF shade(const core::RgbaF& pixel) const { return shader_ ? shader_->shade(pixel, *this) : pixel; }

 private:
  template <class Value>
  using Properties = std::map<std::string, Value, std::less<>>;

  std::string name_;
  std::shared_ptr<const Shader> shader_;
  Properties<float> floats_;
  Properties<core::RgbaF> colors_;
  Properties<std::shared_ptr<const Texture>> textures_;
  Properties<core::Vec2> offsets_;
  Properties<core::Vec2> scales_;
};

}  // namespace host
