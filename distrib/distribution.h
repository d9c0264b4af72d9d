#pragma once

#include <array>
#include <cstdint>

#include "distrib/argument_checks.h"

struct tParameter {
  long double Value = 0.0L;
  bool WholeNumber = false;
  long double Lower = 0.0L;  // exclusive
  long double Upper = 0.0L;  // exclusive
};

// Abstract base of every distribution: up to three parameters validated on every SetParameters,
// a support interval, and thirteen operations with general defaults where one exists.
// CumulativeProbability and IntervalProbability are defined through each other, so a concrete
// class must override at least one of them.
class tDistribution {
 public:
  virtual ~tDistribution() = default;
  tDistribution(const tDistribution&) = delete;
  tDistribution& operator=(const tDistribution&) = delete;

  virtual bool SetParameters(long double p1, long double p2, long double p3);
  virtual bool InSupport(long double x);
  virtual long double Density(long double x);
  virtual long double PointProbability(long double x);
  virtual long double CumulativeProbability(long double x);
  virtual long double IntervalProbability(long double low, long double high);
  virtual long double Quantile(const long double& p) = 0;
  virtual bool HasMean();
  virtual bool HasVariance();
  virtual long double Mean() = 0;
  virtual long double Variance() = 0;
  virtual long double StandardDeviation();
  virtual long double RandomVariate();

  // Read-only views for callers and tests; index runs from 1 to 3.
  const tParameter& Parameter(int index) const { return Parameters.at(index - 1); }
  int GetParameterCount() const { return ParameterCount; }
  long double GetSupportLower() const { return SupportLower; }
  long double GetSupportUpper() const { return SupportUpper; }

 protected:
  tDistribution() = default;
  void DefineParameter(int index, long double lower, long double upper);

  std::uint8_t ParameterCount = 0;
  std::array<tParameter, 3> Parameters{};
  long double SupportLower = -kInfinity;
  long double SupportUpper = kInfinity;
};
