/*
 * Checks the range of the draws and that a seed repeats its sequence.
 */
#include "base/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Random, CoversItsRangeAndNothingElse) {
  SetRandomSeed(12345);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 6000; ++i) {
    const int r = Random(6);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 6);
    ++seen[r];
  }
  // The fixed seed makes this repeatable; 850 is about five standard deviations below the mean.
  for (int count : seen) EXPECT_GT(count, 850);  // about 1000 each
  // An empty range still yields 0.
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(1), 0);
}

TEST(Random, SameSeedSameDraws) {
  SetRandomSeed(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random(1000));
  SetRandomSeed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(1000), first[i]);
}

}  // namespace
