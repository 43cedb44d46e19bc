/*
 * Checks what happens when a component wakes up without the references it needs: one warning names
 * the object and everything missing, and the component is disabled. A table of cases sets or
 * leaves out three references and compares the exact text. A last test passes a warning worded by
 * the caller and expects the same disabling.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/MissingReference.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// Plain flags take the place of real references, so a case can choose freely which are missing.
// `ready` keeps the result of the check for the test to read.
struct Door : host::Component {
  bool hasHinge = false;
  bool hasLock = false;
  bool hasSign = false;
  bool ready = false;
  void awake() override {
    ready =
        host::requireReferences(*this, "Door", {{"hinge", hasHinge}, {"lock", hasLock}, {"sign", hasSign}});
  }
};

struct MissingCase {
  std::string_view name;
  bool hinge, lock, sign;
  std::string_view warning;  // empty: every reference is set
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

// The rows fix the grammar of the list as well as its content: one name stands alone, two are
// joined by "and", three read "hinge, lock and sign". Names keep the order in which awake() passes
// them.
constexpr MissingCase kCases[] = {
    {"AllSet", true, true, true, ""},
    {"OneMissing", true, false, true, "Door on Gate has no lock; it is disabled"},
    {"TwoMissing", false, true, false, "Door on Gate has no hinge and sign; it is disabled"},
    {"AllMissing", false, false, false, "Door on Gate has no hinge, lock and sign; it is disabled"},
};

class MissingReferences : public testing_support::WorldTest,
                          public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingReferences, NameTheObjectAndWhatIsMissingAndDisable) {
  const MissingCase& c = GetParam();
  Door* door = nullptr;
  // The flags are set after addComponent but have to be in place when awake() reads them, so the
  // object is built inside construct(), which holds awake() back until the function has returned.
  world.construct([&]() -> host::GameObject& {
    host::GameObject& gate = world.createObject("Gate");
    door = &gate.addComponent<Door>();
    door->hasHinge = c.hinge;
    door->hasLock = c.lock;
    door->hasSign = c.sign;
    return gate;
  });
  const bool complete = c.warning.empty();
  EXPECT_EQ(door->ready, complete);
  EXPECT_EQ(door->enabled(), complete);
  EXPECT_EQ(logTexts(),
            complete ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.warning)});
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingReferences, testing::ValuesIn(kCases), testing_support::CaseName());

using MissingReferenceWording = testing_support::WorldTest;

TEST_F(MissingReferenceWording, AWarningOfItsOwnWordingAlsoDisables) {
  host::GameObject& gate = world.createObject("Gate");
  Door& door = gate.addComponent<Door>();
  // All flags of this Door are false, so its awake() has its own warning to give; clearing the log
  // keeps that one out of the comparison below.
  log.clear();
  host::disableForMissing(door, "Door Warning: Gate cannot open. Disabling script");
  EXPECT_FALSE(door.enabled());
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Door Warning: Gate cannot open. Disabling script"});
}

}  // namespace
