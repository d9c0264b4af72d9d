#include "probability/student_t_prob.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "distrib/argument_error.h"

namespace {

// 2/π to nine decimals only. The digits are deliberate: the program's printed probabilities were
// always made with this value, not with 2/π to full precision.
constexpr double kTwoOverPi = 0.636619772;

// The series 1 + a₁c² + a₂c⁴ + … that multiplies sin θ; for odd df its first term is c and the
// whole sum then equals sin θ cos θ (1 + (2/3)c² + …).
double CosineSeries(std::int32_t df, double c) {
  const bool odd = df % 2 != 0;
  double term = odd ? c : 1.0;
  double sum = term;
  for (std::int32_t k = odd ? 3 : 2; k < df; k += 2) {
    term = term * c * c * (k - 1) / k;
    sum = sum + term;
  }
  return sum;
}

}  // namespace

double StudentTProb(std::int32_t df, double t) {
  // The series has no meaning below one degree of freedom, where the division by √df would fail.
  if (df < 1) {
    throw EArgumentError("The t probability needs at least 1 degree of freedom, not " +
                         std::to_string(df));
  }
  if (std::isnan(t)) throw EArgumentError("The t probability needs a t value, not NaN");

  const double theta = std::atan(t / std::sqrt(static_cast<double>(df)));
  const double s = std::sin(theta);
  const double c = std::cos(theta);
  double a = 0.0;
  if (df >= 2) a = s * CosineSeries(df, c);
  if (df % 2 != 0) a = (a + theta) * kTwoOverPi;
  // Far out the sum a can round past 1, which would make 1 - p a negative probability.
  return std::clamp((1.0 + a) * 0.5, 0.0, 1.0);
}
