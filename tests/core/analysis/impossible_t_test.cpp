// The range of paired t that fits a control sample's other five figures, and the line that says
// why a t outside it is impossible.

#include "analysis/impossible_t.h"

#include <gtest/gtest.h>

#include "analysis/case_analysis.h"

namespace {

CaseInputs Sample(long double meanX, long double sdX, long double meanY, long double sdY,
                  long double t, int n) {
  CaseInputs in;
  in.meanX = meanX;
  in.sdX = sdX;
  in.meanY = meanY;
  in.sdY = sdY;
  in.t = t;
  in.n = n;
  return in;
}

// Closed forms sqrt(n)|mX - mY| / sqrt(sX² + sY²) and sqrt(n)|mX - mY| / |sX - sY|, evaluated with
// mpmath at 30 digits; the tolerance is a few units of the long double's last place.
TEST(FittingPairedT, IsTheClosedFormRange) {
  constexpr long double kTolerance = 1e-15L;
  const auto worked = FittingPairedT(Sample(100, 15, 90, 12, 6.5, 40));
  ASSERT_TRUE(worked.has_value());
  EXPECT_NEAR(worked->lowest, 3.2924319888319653549994963073L, kTolerance);
  ASSERT_TRUE(worked->below.has_value());
  EXPECT_NEAR(*worked->below, 21.0818510677891955466592902962L, kTolerance);

  const auto equalSds = FittingPairedT(Sample(15, 2, 10, 2, 1, 16));
  ASSERT_TRUE(equalSds.has_value());
  EXPECT_NEAR(equalSds->lowest, 7.07106781186547524400844362105L, kTolerance);
  EXPECT_FALSE(equalSds->below.has_value()) << "r stays below 1 for any t";

  EXPECT_FALSE(FittingPairedT(Sample(50, 10, 50, 12, 2, 30)).has_value()) << "equal means";
}

// The range's ends are where the analysis's own check turns: just inside it accepts the t, just
// outside it refuses it.
TEST(FittingPairedT, EndsAreWhereTheAnalysisStartsAndStopsAcceptingT) {
  constexpr long double kStep = 1e-9L;
  CaseInputs in = Sample(100, 15, 90, 12, 0, 40);
  const FittingTRange range = *FittingPairedT(in);
  for (const long double sign : {1.0L, -1.0L}) {
    SCOPED_TRACE(static_cast<double>(sign));
    const auto accepted = [&](long double t) {
      in.t = sign * t;
      return !CheckControlSample(in).has_value();
    };
    EXPECT_FALSE(accepted(range.lowest * (1 - kStep)));
    EXPECT_TRUE(accepted(range.lowest * (1 + kStep)));
    EXPECT_TRUE(accepted(*range.below * (1 - kStep)));
    EXPECT_FALSE(accepted(*range.below * (1 + kStep)));
  }
}

TEST(ImpossibleTReason, SaysWhyAndWhichTFits) {
  struct Row {
    CaseInputs inputs;
    const char* expected;
  };
  // r = (sX² + sY² - n (mX - mY)² / t²) / (2 sX sY): -10.086 for t = 1 and 1.00722 for t = 25.
  const Row rows[] = {
      {Sample(100, 15, 90, 12, 1, 40),
       "The correlation of X and Y it implies would be -10.086, below 0. A t from 3.30 to 21.08 "
       "(either sign) fits the other five figures."},
      {Sample(100, 15, 90, 12, 25, 40),
       "The correlation of X and Y it implies would be 1.007, not below 1. A t from 3.30 to "
       "21.08 (either sign) fits the other five figures."},
      {Sample(15, 2, 10, 2, 0, 16),
       "A t of 0 would mean equal means of X and Y. A t of at least 7.08 (either sign) fits the "
       "other five figures."},
      {Sample(50, 10, 50, 12, 2, 30),
       "The correlation of X and Y it implies would be 1.017, not below 1. With equal means no t "
       "fits the other five figures."},
  };
  for (const Row& row : rows) EXPECT_EQ(ImpossibleTReason(row.inputs), row.expected);
}

}  // namespace
