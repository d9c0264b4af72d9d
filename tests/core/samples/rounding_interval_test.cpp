#include "samples/rounding_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "samples/rounding_text.h"
#include "samples/sample_rules.h"

namespace {

using Stats = std::array<std::string, kSampleStatCount>;

// r from the paired t as the t test defines it: the variance of the differences,
// sX² + sY² - 2 r sX sY, equals n (mX - mY)² / t².
double PairedR(double mx, double sx, double my, double sy, double t, double n) {
  const double differenceVariance = n * (mx - my) * (mx - my) / (t * t);
  return (sx * sx + sy * sy - differenceVariance) / (2 * sx * sy);
}

struct Extremes {
  double least = INFINITY;
  double greatest = -INFINITY;
};

// Every statistic on its own even grid from its lower to its upper rounding bound, written out
// here from the typed decimals, so no shortcut of the code under test is assumed.
Extremes GridExtremes(const Stats& stats) {
  constexpr int kMeanAndTPoints = 9;
  constexpr int kSdPoints = 41;
  std::array<std::vector<double>, 5> axes;
  for (int k = 0; k < 5; ++k) {
    const std::string& text = stats[k];
    const auto point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    const double half = 0.5 * std::pow(10.0, -decimals);
    const double value = std::stod(text);
    const int points = (k == 1 || k == 3) ? kSdPoints : kMeanAndTPoints;
    for (int i = 0; i < points; ++i) axes[k].push_back(value - half + 2 * half * i / (points - 1));
  }
  const double n = std::stod(stats[5]);
  Extremes extremes;
  for (const double mx : axes[0])
    for (const double sx : axes[1])
      for (const double my : axes[2])
        for (const double sy : axes[3])
          for (const double t : axes[4]) {
            const double r = PairedR(mx, sx, my, sy, t, n);
            extremes.least = std::min(extremes.least, r);
            extremes.greatest = std::max(extremes.greatest, r);
          }
  return extremes;
}

TEST(RoundingInterval, TypedTextsStandForHalfAUnitEitherSide) {
  struct Row {
    const char* text;
    long double lower, upper;
  };
  const Row rows[] = {{"6.5", 6.45L, 6.55L},
                      {"100", 99.5L, 100.5L},
                      {"-3.20", -3.205L, -3.195L},
                      {"15.", 14.5L, 15.5L},
                      {" 12.25", 12.245L, 12.255L}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const RoundingBounds bounds = BoundsOfTyped(row.text);
    // Within a few units of the extended format's last place.
    EXPECT_NEAR(static_cast<double>(bounds.lower), static_cast<double>(row.lower), 1e-15);
    EXPECT_NEAR(static_cast<double>(bounds.upper), static_cast<double>(row.upper), 1e-15);
  }
}

TEST(RoundingInterval, TheWorkedExampleAndWhatItsMeansAloneDo) {
  const RoundingInterval typed = RecoveredRInterval({"100", "15", "90", "12", "6.5", "40"});
  char shown[16];
  std::snprintf(shown, sizeof shown, "%.4f", static_cast<double>(typed.r));
  EXPECT_STREQ(shown, "0.7620");
  EXPECT_TRUE(typed.Wide());
  // The SDs and t written to many places are all but exact, so only the means move r: the mean
  // difference runs from 9 to 11, and r = (15² + 12² - 40 d² / 6.5²) / (2 · 15 · 12).
  const RoundingInterval meansOnly =
      RecoveredRInterval({"100", "15.000000", "90", "12.000000", "6.5000000", "40"});
  const double atNine = (369 - 40 * 81 / 42.25) / 360;
  const double atEleven = (369 - 40 * 121 / 42.25) / 360;
  // The other statistics' residual rounding (5e-7) moves r by less than 1e-6.
  EXPECT_NEAR(static_cast<double>(meansOnly.upper), atNine, 1e-6);
  EXPECT_NEAR(static_cast<double>(meansOnly.lower), atEleven, 1e-6);
  EXPECT_NEAR(static_cast<double>(meansOnly.upper - meansOnly.r), 0.05, 0.005);
  EXPECT_NEAR(static_cast<double>(meansOnly.r - meansOnly.lower), 0.05, 0.006);
}

TEST(RoundingInterval, MatchesABruteForceGridOnTwentySamples) {
  // Varied decimals, sizes and r; the rows marked "edge" have their least r on an edge of the SD
  // box, away from its corners.
  const Stats samples[] = {
      {"100", "15", "90", "12", "6.5", "40"},
      {"100", "15", "90", "12", "8.6", "40"},         // edge
      {"50.0", "10.0", "45.0", "8.0", "4.72", "30"},  // edge
      {"50.2", "9.8", "48.7", "10.1", "2.31", "25"},
      {"23.4", "4.1", "21.9", "3.9", "3.02", "60"},
      {"102.35", "14.80", "98.10", "13.95", "3.17", "112"},
      {"7.5", "1.5", "6.9", "1.4", "2.9", "18"},
      {"65", "12", "60", "11", "5.2", "55"},
      {"31.2", "6.4", "29.0", "6.1", "4.46", "44"},
      {"88", "10", "85", "9", "2.7", "20"},
      {"45.6", "8.2", "47.9", "8.8", "-3.1", "70"},
      {"12.0", "3.0", "10.5", "2.5", "5.0", "33"},
      {"200", "30", "185", "28", "4.4", "48"},
      {"0.85", "0.12", "0.80", "0.11", "2.05", "36"},
      {"55", "10", "52", "8", "2.6", "27"},
      {"18.3", "3.3", "17.1", "3.0", "3.9", "51"},
      {"140", "20", "130", "18", "5.5", "64"},
      {"9.9", "1.9", "9.1", "1.7", "3.35", "41"},
      {"75", "14", "74", "13", "0.9", "22"},
      {"60.0", "11.5", "58.2", "10.9", "2.48", "38"},
  };
  for (const Stats& stats : samples) {
    SCOPED_TRACE(stats[0] + " " + stats[1] + " " + stats[2] + " " + stats[3] + " " + stats[4] +
                 " " + stats[5]);
    ASSERT_FALSE(StatisticsFault(stats));
    const RoundingInterval interval = RecoveredRInterval(stats);
    const Extremes grid = GridExtremes(stats);
    // The grid holds every corner, where the greatest r lies, so it must agree to rounding error.
    EXPECT_NEAR(static_cast<double>(interval.upper), grid.greatest, 1e-12);
    // The least r may lie between grid points on an SD edge, where r is flat to first order: with
    // 41 points over an SD's rounding width the grid misses it by far less than 1e-5, and never
    // finds a value below the exact one.
    EXPECT_LE(static_cast<double>(interval.lower), grid.least + 1e-12);
    EXPECT_NEAR(static_cast<double>(interval.lower), grid.least, 1e-5);
    EXPECT_LE(interval.lower, interval.r);
    EXPECT_GE(interval.upper, interval.r);
  }
}

TEST(RoundingInterval, FlagsIntervalsThatReachZeroOrOneOrAreWide) {
  struct Row {
    Stats stats;
    bool inconsistent;
    bool wide;
  };
  const Row rows[] = {
      {{"100.0", "15.0", "90.0", "12.0", "6.50", "40"}, false, false},
      {{"100", "15", "90", "12", "6.5", "40"}, false, true},
      {{"10", "2", "10", "2", "4", "30"}, true, true},  // the means may be equal: r reaches 1
      {{"75", "14", "74", "13", "0.9", "22"}, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stats[0]);
    const RoundingInterval interval = RecoveredRInterval(row.stats);
    EXPECT_EQ(interval.MayBeInconsistent(), row.inconsistent);
    EXPECT_EQ(interval.Wide(), row.wide);
  }
}

// The numbers themselves are checked against the grid above; here the grid gives them again and
// the sentence around them is checked.
TEST(RoundingInterval, DescribedInOneSentence) {
  const auto shown = [](double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", value);
    return std::string(text);
  };
  const auto range = [&](const Stats& stats) {
    const Extremes grid = GridExtremes(stats);
    return shown(grid.least) + " to " + shown(grid.greatest) + ".";
  };
  const Stats precise = {"100.0", "15.0", "90.0", "12.0", "6.50", "40"};
  const Stats example = {"100", "15", "90", "12", "6.5", "40"};
  const Stats doubtful = {"75", "14", "74", "13", "0.9", "22"};
  const std::vector<std::pair<Stats, std::string>> rows = {
      {precise, "r = 0.7620; rounding allows " + range(precise)},
      {example,
       "r = 0.7620; rounding allows " + range(example) + " Check: the interval is wider than 0.1."},
      {doubtful, "r = " + shown(PairedR(75, 14, 74, 13, 0.9, 22)) + "; rounding allows " +
                     range(doubtful) +
                     " Check: it reaches below 0 or up to 1, so the figures may not belong "
                     "together."},
      {{"100", "15", "90", "12", "0.5", "40"}, "no r: these statistics would not pass Compute."},
  };
  for (const auto& [stats, expected] : rows) EXPECT_EQ(DescribeRounding(stats), expected);
}

}  // namespace
