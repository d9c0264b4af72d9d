#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include "distrib/argument_checks.h"
#include "distrib/argument_error.h"
#include "distrib/math_error.h"
#include "distrib/special_functions.h"

namespace {

constexpr long double kPi = 3.14159265358979323846L;

// Expects EArgumentError whose message begins with the text of id.
void ExpectRejected(auto call, int id) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const EArgumentError& error) {
    EXPECT_EQ(std::string(error.what()).rfind(MessageText(id), 0), 0u) << error.what();
  }
}

// Six-term Lanczos series: about 2e-10 absolute, so 1e-10 at these small arguments.
TEST(LnGamma, KnownValues) {
  EXPECT_NEAR(LnGamma(1.0L), 0.0L, 1E-10L);
  EXPECT_NEAR(LnGamma(2.0L), 0.0L, 1E-10L);
  EXPECT_NEAR(LnGamma(0.5L), std::log(std::sqrt(kPi)), 1E-10L);
}

TEST(LnGamma, ArithmeticFaultsRaise) {
  EXPECT_THROW(LnGamma(0.0L), EMathError);
  EXPECT_THROW(LnGamma(-1.0L), EMathError);
  EXPECT_THROW(LnGamma(std::numeric_limits<long double>::quiet_NaN()), EMathError);
}

TEST(IncompleteGamma, ChecksItsArguments) {
  EXPECT_EQ(IncompleteGamma(0.0L, 0.5L), 0.0L);
  ExpectRejected([] { IncompleteGamma(1.0L, 0.0L); }, 1301);
  ExpectRejected([] { IncompleteGamma(-1.0L, 1.0L); }, 1302);
  ExpectRejected([] { IncompleteGamma(3E9L, 1.0L); }, 1361);
  ExpectRejected([] { IncompleteGamma(1.0L, 3E9L); }, 1361);
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  ExpectRejected([&] { IncompleteGamma(nan, 1.0L); }, 1302);
  ExpectRejected([&] { IncompleteGamma(1.0L, nan); }, 1301);
  ExpectRejected([&] { IncompleteGamma(inf, 1.0L); }, 1361);
}

// Shape 1 is the exponential distribution; the switch from series to continued fraction is at
// x = a + 1 = 2. Both stop at 5e-12 relative, hence 1e-11.
TEST(IncompleteGamma, ShapeOneOnBothSidesOfTheSwitch) {
  for (const long double x : {0.1L, 1.0L, 1.999L, 2.0L, 2.001L, 5.0L, 30.0L}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_NEAR(IncompleteGamma(x, 1.0L), 1.0L - std::exp(-x), 1E-11L);
    EXPECT_NEAR(GammaSeries(x, 1.0L) + GammaContinuedFraction(x, 1.0L), 1.0L, 1E-10L);
  }
}

TEST(IncompleteBeta, EndsAndSymmetry) {
  for (const long double a : {0.5L, 3.0L, 250.0L}) {
    for (const long double b : {0.5L, 7.0L}) {
      EXPECT_EQ(IncompleteBeta(0.0L, a, b), 0.0L);
      EXPECT_EQ(IncompleteBeta(-0.5L, a, b), 0.0L);
      EXPECT_EQ(IncompleteBeta(1.0L, a, b), 1.0L);
      EXPECT_EQ(IncompleteBeta(1.5L, a, b), 1.0L);
    }
  }
  // The continued fraction stops at 5e-12 relative. From a of about 10 on, the ln Gamma error
  // in the prefactor (some 1e-10 relative) dominates; the Boost comparison covers that range.
  for (const long double a : {0.5L, 1.0L, 2.0L, 3.0L, 5.0L})
    EXPECT_NEAR(IncompleteBeta(0.5L, a, a), 0.5L, 1E-11L);
}

// A failure inside the computation counts as probability 1: here ln Gamma of a non-positive
// shape faults.
TEST(IncompleteBeta, FailureGivesOne) {
  EXPECT_EQ(IncompleteBeta(0.5L, 0.0L, 1.0L), 1.0L);
  EXPECT_EQ(IncompleteBeta(0.5L, -1.0L, 2.0L), 1.0L);
}

// Outside its region (x far below a + 1) the gamma fraction wanders for ever; it now gives up. The
// cap still leaves room for the slowest fractions the functions use themselves, at the switch-over
// with the largest shapes (references: Boost.Math, and I_0.5(a, a) = 1/2 by symmetry).
TEST(ContinuedFractions, GiveUpWhenNotConvergingButNotBefore) {
  EXPECT_THROW(GammaContinuedFraction(1e-5L, 0.3L), EMathError);
  EXPECT_NEAR(IncompleteGamma(2e9L + 1, 2e9L), boost::math::gamma_p(2e9L, 2e9L + 1), 1e-8L);
  EXPECT_NEAR(IncompleteBeta(0.5L, 1e9L, 1e9L), 0.5L, 1e-8L);
  EXPECT_NEAR(IncompleteBeta(0.4999L, 1e6L, 1e6L), boost::math::ibeta(1e6L, 1e6L, 0.4999L), 1e-10L);
}

TEST(IncompleteBeta, NonFiniteArgumentsRaiseInsteadOfLooping) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_THROW(IncompleteBeta(nan, 1.0L, 1.0L), EArgumentError);
  EXPECT_THROW(IncompleteBeta(0.5L, nan, 1.0L), EArgumentError);
  EXPECT_THROW(IncompleteBeta(0.5L, 1.0L, inf), EArgumentError);
  EXPECT_THROW(BetaContinuedFraction(0.5L, nan, 1.0L), EMathError);
  EXPECT_THROW(GammaContinuedFraction(nan, 1.0L), EMathError);
}

}  // namespace
