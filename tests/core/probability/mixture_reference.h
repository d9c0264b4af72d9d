#pragma once
// The non-central t's distribution function from its defining mixture, integrated numerically:
// the reference far out, where Boost.Math's own series drifts.

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <vector>

using Real50 = boost::multiprecision::cpp_bin_float_50;
// The mixture integral needs only to be far more accurate than the errors it measures (1e-19):
// 30 digits, at a fraction of the cost of 50.
using Real30 = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<30>>;

// F(t; nu, delta) = E[Phi(t sqrt(U) - delta)], U a chi-square variate over nu: the mixture that
// defines the non-central t, integrated numerically in u, with the range split around the step
// that Phi takes at u = (delta / t)^2. Boost's own non-central t series cannot serve as the
// reference far out: it drifts by 1e-9 at a non-centrality of 1e4 with nu = 38 and by 1e-6 with
// nu = 1e8, where this integral and both of ours agree.
inline Real50 ReferenceCdf(long double nu, long double t, long double delta) {
  const Real30 n(nu), x(t), d(delta);
  const boost::math::chi_squared_distribution<Real30> chiSquare(n);
  const boost::math::normal_distribution<Real30> normal;
  const auto integrand = [&](const Real30& u) {
    return boost::math::pdf(chiSquare, u * n) * n * boost::math::cdf(normal, x * sqrt(u) - d);
  };
  // Two hundred standard deviations of U either side of its mean 1, split at 1, 2, 4, ... of
  // them so that the integrator finds the peak however narrow.
  const Real30 sd = sqrt(2 / n);
  const Real30 reach = 200 * sd;
  std::vector<Real30> ends = {1 - reach > 0 ? Real30(1 - reach) : Real30(0), Real30(1 + reach)};
  for (Real30 at = sd; at < reach; at *= 2) {
    for (const Real30& end : {Real30(1 - at), Real30(1 + at)}) {
      if (end > ends.front()) ends.push_back(end);
    }
  }
  ends.push_back(1);
  if (t != 0) {
    const Real30 step = (d / x) * (d / x);
    // Sixty standard deviations of Phi's argument, in u.
    const Real30 width = 120 * sqrt(step) / abs(x);
    for (const Real30& at :
         {step - width, step - width / 8, step, step + width / 8, step + width}) {
      if (at > ends.front() && at < ends.back()) ends.push_back(at);
    }
  }
  std::sort(ends.begin(), ends.end());
  boost::math::quadrature::tanh_sinh<Real30> integrator;
  Real30 sum = 0;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    sum += integrator.integrate(integrand, ends[i], ends[i + 1]);
  }
  return Real50(sum);
}
