#pragma once

#include <array>
#include <cstdint>

#include "distrib/argument_checks.h"
#include "distrib/extended_real.h"

struct tParameter {
  ExtendedReal Value = 0.0L;
  bool WholeNumber = false;
  ExtendedReal Lower = 0.0L;  // exclusive
  ExtendedReal Upper = 0.0L;  // exclusive
};

// Abstract base of every distribution: up to three parameters validated on every SetParameters,
// a support interval, and twelve operations with general defaults where one exists.
// CumulativeProbability and IntervalProbability are defined through each other, so a concrete
// class must override at least one of them.
class tDistribution {
 public:
  virtual ~tDistribution() = default;
  tDistribution(const tDistribution&) = delete;
  tDistribution& operator=(const tDistribution&) = delete;

  virtual bool SetParameters(ExtendedReal p1, ExtendedReal p2, ExtendedReal p3);
  virtual bool InSupport(ExtendedReal x);
  virtual ExtendedReal Density(ExtendedReal x);
  virtual ExtendedReal PointProbability(ExtendedReal x);
  virtual ExtendedReal CumulativeProbability(ExtendedReal x);
  virtual ExtendedReal IntervalProbability(ExtendedReal low, ExtendedReal high);
  virtual ExtendedReal Quantile(const ExtendedReal& p) = 0;
  virtual bool HasMean();
  virtual bool HasVariance();
  virtual ExtendedReal Mean() = 0;
  virtual ExtendedReal Variance() = 0;
  virtual ExtendedReal StandardDeviation();

  // Read-only views for callers and tests; index runs from 1 to 3.
  const tParameter& Parameter(int index) const { return Parameters.at(index - 1); }
  int GetParameterCount() const { return ParameterCount; }
  ExtendedReal GetSupportLower() const { return SupportLower; }
  ExtendedReal GetSupportUpper() const { return SupportUpper; }

 protected:
  tDistribution() = default;
  void DefineParameter(int index, ExtendedReal lower, ExtendedReal upper);

  std::uint8_t ParameterCount = 0;
  std::array<tParameter, 3> Parameters{};
  ExtendedReal SupportLower = -kInfinity;
  ExtendedReal SupportUpper = kInfinity;
};
