/*
 * Checks that a material keeps textures, offsets and scales separately for each property name, and
 * that its shader function computes the shaded color. The main texture's accessors are a shortcut
 * to the same storage under the main texture's property name. Values that were never set read as
 * defaults instead of failing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/render/Material.hpp"
#include "host/render/Shader.hpp"

namespace {

using core::Vec2;

TEST(MaterialTest, TexturesAndTheirOffsetsAreKeptPerProperty) {
  host::Material material;
  auto sand = std::make_shared<host::Texture>(2, 2);
  // Reading an unset property must not create it, which is why hasProperty is asked after the two
  // getters.
  EXPECT_EQ(material.getTexture("_Caustic"), nullptr);
  EXPECT_EQ(material.getTextureOffset("_Caustic"), Vec2::zero());
  EXPECT_FALSE(material.hasProperty("_Caustic"));

  material.setTexture("_Caustic", sand);
  material.setTextureOffset("_Caustic", {0.25f, 0.5f});
  // Set through the shortcut and read below by property name as well, which shows that both reach
  // one value.
  material.setMainTextureOffset({0.1f, 0.2f});
  EXPECT_TRUE(material.hasProperty("_Caustic"));
  EXPECT_EQ(material.getTexture("_Caustic"), sand);
  EXPECT_EQ(material.getTextureOffset("_Caustic"), (Vec2{0.25f, 0.5f}));
  EXPECT_EQ(material.getTextureOffset(host::Material::kMainTexture), (Vec2{0.1f, 0.2f}));
  EXPECT_EQ(material.mainTextureOffset(), (Vec2{0.1f, 0.2f}));
  // Null is a valid texture to set and takes the place of the earlier one.
  material.setTexture("_Caustic", nullptr);
  EXPECT_EQ(material.getTexture("_Caustic"), nullptr);
}

TEST(MaterialTest, ATextureScaleReadsOneUntilSetAndIsKeptPerProperty) {
  host::Material material;
  // The default scale is one and not zero, since a zero scale would map the whole surface to a
  // single texture point.
  EXPECT_EQ(material.mainTextureScale(), (Vec2{1.f, 1.f}));
  material.setMainTextureScale({2.f, 3.f});
  material.setTextureScale("_Caustic", {0.5f, 0.5f});
  EXPECT_EQ(material.mainTextureScale(), (Vec2{2.f, 3.f}));
  EXPECT_EQ(material.getTextureScale("_Caustic"), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(material.mainTextureOffset(), Vec2::zero()) << "a scale leaves the offset alone";
}

TEST(MaterialTest, AMaterialOfAShaderIsNamedAfterItAndShadesThroughIt) {
  auto darken =
      std::make_shared<host::Shader>("Hidden/Darken", [](const core::RgbaF& pixel, const host::Material& m) {
        // The shader gets the material passed in, so a value set after construction still takes
        // effect: with 0.5, a red of 1 becomes 0.5 and green 0.5 becomes 0.25, while alpha stays
        // 1.
        const float k = m.getFloat("_Amount");
        return core::RgbaF{pixel.r * k, pixel.g * k, pixel.b * k, pixel.a};
      });
  host::Material material(darken);
  EXPECT_EQ(material.name(), "Hidden/Darken");
  EXPECT_EQ(material.shader(), darken);
  EXPECT_EQ(material.color(), core::RgbaF::white());
  EXPECT_EQ(material.hideFlags, host::Material::HideFlags::None);
  material.setFloat("_Amount", 0.5f);
  EXPECT_EQ(material.shade({1.f, 0.5f, 0.f, 1.f}), (core::RgbaF{0.5f, 0.25f, 0.f, 1.f}));

  const host::Material plain;
  EXPECT_EQ(plain.shader(), nullptr);
  // With no shader the pixel comes back unchanged.
  EXPECT_EQ(plain.shade({0.2f, 0.4f, 0.6f, 1.f}), (core::RgbaF{0.2f, 0.4f, 0.6f, 1.f}));
}

}  // namespace
