/*
 * Checks a list of per-vertex vectors that represents runs of zeros without storing them. Each
 * case builds one through a lambda, and a shared loop compares its size, contents, stored count
 * and single reads with a plain vector. A second test covers copying into a caller's vector, which
 * must already have the matching length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/render/VertexDeltas.hpp"

namespace {

using core::Vec3;
using host::VertexDeltas;

const Vec3 a{1.f, 2.f, 3.f};
const Vec3 b{-4.f, 5.f, 0.5f};
// Two zero components do not make a zero delta: c counts as stored wherever it is appended.
const Vec3 c{0.f, 0.f, 7.f};
const Vec3 zero = Vec3::zero();

struct BuildCase {
  std::string name;
  std::function<VertexDeltas()> build;
  std::vector<Vec3> expected;
  std::size_t stored;
};

TEST(VertexDeltasTest, ReadsEveryDeltaInOrderAndStoresOnlyTheGivenValues) {
  const std::vector<BuildCase> cases = {
      {"empty", [] { return VertexDeltas(); }, {}, 0},
      {"plain list", [] { return VertexDeltas({a, b}); }, {a, b}, 2},
      {"zeros only", [] { return VertexDeltas::zeros(3); }, {zero, zero, zero}, 0},
      {"zeros between values",
       [] {
         VertexDeltas deltas;
         deltas.appendValues(std::vector<Vec3>{a});
         deltas.appendZeros(2);
         deltas.appendValues(std::vector<Vec3>{b, c});
         deltas.appendZeros(1);
         return deltas;
       },
       {a, zero, zero, b, c, zero},
       3},
      {"another list appended with its zeros",
       [] {
         // This one reads 0, b, 0, c and stores two values. The outer list starts as 0, 0, a, so
         // appending it twice gives 3 + 4 + 4 = 11 entries with 1 + 2 + 2 = 5 stored.
         VertexDeltas inner;
         inner.appendZeros(1);
         inner.appendValues(std::vector<Vec3>{b});
         inner.appendZeros(1);
         inner.appendValues(std::vector<Vec3>{c});
         VertexDeltas outer = VertexDeltas::zeros(2);
         outer.appendValues(std::vector<Vec3>{a});
         outer.append(inner);
         outer.append(inner);
         return outer;
       },
       {zero, zero, a, zero, b, zero, c, zero, b, zero, c},
       5},
  };
  for (const BuildCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const VertexDeltas deltas = testCase.build();
    EXPECT_EQ(deltas.size(), testCase.expected.size());
    EXPECT_EQ(deltas.toVector(), testCase.expected);
    EXPECT_EQ(deltas.storedCount(), testCase.stored);
    for (std::size_t vertex = 0; vertex < testCase.expected.size(); ++vertex) {
      EXPECT_EQ(deltas.at(vertex), testCase.expected[vertex]) << "vertex " << vertex;
    }
    // One past the end must throw, which for the empty list is already index 0.
    EXPECT_THROW(static_cast<void>(deltas.at(testCase.expected.size())), std::out_of_range);
  }
}

TEST(VertexDeltasTest, CopyOverwritesTheWholeTargetAndRefusesAnotherLength) {
  VertexDeltas deltas = VertexDeltas::zeros(1);
  deltas.appendValues(std::vector<Vec3>{a});
  // Filled with c so that a zero skipped by the copy, rather than written, would show.
  std::vector<Vec3> target(2, c);
  deltas.copyTo(target);
  EXPECT_EQ(target, (std::vector<Vec3>{zero, a}));
  std::vector<Vec3> tooLong(3);
  EXPECT_THROW(deltas.copyTo(tooLong), std::invalid_argument);
}

}  // namespace
