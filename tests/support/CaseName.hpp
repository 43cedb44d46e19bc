#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Names each instance of a parameterised test after its case's `name`, so the
// names read well and stay the same from build to build:
//
//   INSTANTIATE_TEST_SUITE_P(Cases, Suite, testing::ValuesIn(kCases), testing_support::CaseName());
//
// Pair it with a PrintTo for the case type, so that listings print the name
// rather than the case's bytes:
//
//   void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
struct CaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace testing_support
