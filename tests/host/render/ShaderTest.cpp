/*
 * Checks a registry of shaders and a table of global shader floats, both fetched as services of
 * the fixture's world. Shaders are looked up by exact name, the last one added under a name wins,
 * and a miss gives null plus one logged line. Floats are kept apart by name and read as zero
 * before the first write.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/render/Shader.hpp"
#include "host/render/ShaderGlobals.hpp"
#include "host/render/Shaders.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class ShaderTest : public testing_support::WorldTest {};

TEST_F(ShaderTest, ShadersAreFoundByNameAndAMissingOneIsReported) {
  host::Shaders& shaders = world.service<host::Shaders>();
  auto first = std::make_shared<host::Shader>("Projector/Caustics");
  shaders.add(first);
  EXPECT_EQ(shaders.find("Projector/Caustics"), first);
  auto replacement = std::make_shared<host::Shader>("Projector/Caustics", nullptr, false);
  shaders.add(replacement);
  EXPECT_EQ(shaders.find("Projector/Caustics"), replacement);
  EXPECT_FALSE(shaders.find("Projector/Caustics")->isSupported());
  EXPECT_TRUE(log.texts().empty());

  // Only the case of one letter differs, so the lookup must miss. The log was still empty just
  // before, which ties the message to this call.
  EXPECT_EQ(shaders.find("Projector/caustics"), nullptr);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"Shader \"Projector/caustics\" not found"}));
}

TEST_F(ShaderTest, GlobalFloatsReadZeroUntilSetAndKeepTheLastValue) {
  host::ShaderGlobals& globals = world.service<host::ShaderGlobals>();
  EXPECT_EQ(globals.getFloat("_WaterLocalUvNX"), 0.f);
  globals.setFloat("_WaterLocalUvNX", 0.6f);
  globals.setFloat("_WaterLocalUvNX", -0.8f);
  globals.setFloat("_WaterLocalUvNZ", 0.6f);
  EXPECT_EQ(globals.getFloat("_WaterLocalUvNX"), -0.8f);
  EXPECT_EQ(globals.getFloat("_WaterLocalUvNZ"), 0.6f);
}

}  // namespace
