/*
 * Holds the random generator to an exact sequence, which seeded boards depend on. The state is a
 * public field, so tests set it to choose a starting point and read it to see how far it moved.
 */
#include "battle/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DrawCase {
  std::uint32_t start;
  int bound;
  std::vector<int> draws;
};

TEST(RandomSource, DrawsFollowTheFixedSequence) {
  // Every listed draw equals the new state times the bound, divided by 2^32 and rounded down. From
  // 12345 the state becomes 1655067934, and times 10 that gives 3.85, so 3; the old state would
  // have given 0.
  const DrawCase cases[] = {
      {0, 10, {0, 0, 8, 2, 2}}, {0, 2, {0, 0, 1, 0, 0}}, {0, 1000, {0, 31, 861, 202, 272}},
      {0, 11, {0, 0, 9, 2, 3}}, {12345, 10, {3}},
  };
  for (const auto& c : cases) {
    RandomSource random;
    random.GeneratorSeed = c.start;
    std::vector<int> got;
    for (std::size_t i = 0; i < c.draws.size(); ++i) got.push_back(random.RandomBelow(c.bound));
    EXPECT_EQ(got, c.draws) << "start " << c.start << " bound " << c.bound;
  }
}

TEST(RandomSource, StateAdvancesBeforeTheDraw) {
  RandomSource random;
  std::vector<std::uint32_t> states;
  for (int i = 0; i < 5; ++i) {
    random.RandomBelow(10);
    states.push_back(random.GeneratorSeed);
  }
  // The first steps fit state * 134775813 + 1 modulo 2^32: 0 gives 1, and 1 gives 134775814.
  EXPECT_EQ(states, (std::vector<std::uint32_t>{1, 134775814, 3698175007u, 870078620, 1172187917}));

  random.GeneratorSeed = 12345;
  random.RandomBelow(10);
  EXPECT_EQ(random.GeneratorSeed, 1655067934u);
}

TEST(RandomSource, SameStateGivesSameMixedDraws) {
  const int bounds[] = {2, 10, 10, 1000, 11, 2, 7};
  std::vector<int> first, second;
  RandomSource random;
  for (auto* out : {&first, &second}) {
    // Both passes restart from the same state; without this the second would carry on where the
    // first ended.
    random.GeneratorSeed = 777;
    for (int b : bounds) out->push_back(random.RandomBelow(b));
  }
  EXPECT_EQ(first, second);
}

// The date must drop out: 12:34:56.789 is 43200000 + 2040000 + 56000 + 789 = 45296789. The 1969
// case lies before the clock's epoch, where the time is negative and rounding towards zero would
// pick the wrong day.
TEST(RandomSource, ClockSeedIsMillisecondsOfTheUtcDay) {
  using namespace std::chrono;
  struct {
    sys_days day;
    milliseconds time;
    std::uint32_t expected;
  } cases[] = {
      {2026y / 12 / 18, hours{0}, 0},
      {2026y / 12 / 18, hours{23} + minutes{59} + seconds{59} + milliseconds{999}, 86399999},
      {2001y / 2 / 3, hours{12} + minutes{34} + seconds{56} + milliseconds{789}, 45296789},
      {1969y / 7 / 20, hours{20} + minutes{17}, 73020000},
  };
  for (const auto& c : cases) EXPECT_EQ(MillisecondsOfDay(c.day + c.time), c.expected);

  RandomSource random;
  random.SeedFromClock();
  // The real clock is read here, so only the range can be checked: a day has 86400000
  // milliseconds.
  EXPECT_LT(random.GeneratorSeed, 86400000u);
}

}  // namespace
