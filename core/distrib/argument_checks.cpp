/*
 * Maps the library's message identifiers to texts and comparisons and raises EArgumentError when a
 * checked value fails, appending the limit formatted as a user would type it. NearlyEqual and
 * IsWholeNumber give the tolerance-based tests that the parameter checks use.
 */
#include "distrib/argument_checks.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "distrib/argument_error.h"

namespace {

// Twelve decimals at most: the limits are shown as the user would type them.
constexpr int kLimitDecimals = 12;

enum class Comparison { kNone, kGreater, kAtLeast, kLess, kAtMost };

// Whole-number, too-large, no-mean and no-variance identifiers map to kNone, so CheckLimit never
// raises for them; they are raised through CheckCondition instead.
Comparison ComparisonOf(int id) {
  switch (id) {
    case kParameter1AboveLower:
    case kParameter2AboveLower:
    case kParameter3AboveLower:
      return Comparison::kGreater;
    case kAtLeastLower:
    case kParameter2AtLeastLower:
    case kParameter3AtLeastLower:
      return Comparison::kAtLeast;
    case kParameter1BelowUpper:
    case kParameter2BelowUpper:
    case kParameter3BelowUpper:
      return Comparison::kLess;
    case kAtMostUpper:
      return Comparison::kAtMost;
    default:
      return Comparison::kNone;
  }
}

// Written so that a NaN value fails: every comparison with NaN is false.
bool Holds(Comparison comparison, ExtendedReal value, ExtendedReal limit) {
  switch (comparison) {
    case Comparison::kGreater:
      return value > limit;
    case Comparison::kAtLeast:
      return value >= limit;
    case Comparison::kLess:
      return value < limit;
    case Comparison::kAtMost:
      return value <= limit;
    case Comparison::kNone:
      break;
  }
  // kNone passes every value, NaN included.
  return true;
}

}  // namespace

bool NearlyEqual(ExtendedReal a, ExtendedReal b) { return std::fabs(a - b) < kTolerance; }

bool IsWholeNumber(ExtendedReal x) {
  // The negated comparison rejects NaN, the infinities and any magnitude from kInfinity upward
  // before rounding.
  if (!(std::fabs(x) < kInfinity)) return false;
  // Within tolerance counts as whole: 3.0000000000001 differs from 3 by 1e-13, below 5e-12, so it
  // passes.
  return NearlyEqual(x, std::nearbyint(x));
}

std::string FormatLimit(ExtendedReal limit) {
  const long double v = limit;  // what %Lf takes
  // The first call only measures; the buffer gets one extra byte for snprintf's terminator, which
  // pop_back then removes.
  const int length = std::snprintf(nullptr, 0, "%.*Lf", kLimitDecimals, v);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%.*Lf", kLimitDecimals, v);
  text.pop_back();
  // The first character that is not a sign or digit is the decimal point; trailing zeros are
  // stripped and then the point itself if nothing follows it, so 0.5 prints "0.5" and 2147483647
  // prints "2147483647".
  const std::size_t point = text.find_first_not_of("-0123456789");
  if (point != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.size() == point + 1) text.erase(point);
  }
  // A tiny negative such as -1e-13 rounds to "-0.000000000000" and strips to "-0", shown as "0".
  if (text == "-0") text = "0";
  return text;
}

std::string MessageText(int id) {
  switch (id) {
    case kParameter1AboveLower:
      return "Parameter 1 must be greater than ";
    case kAtLeastLower:
      return "The argument must be at least ";
    case kParameter1BelowUpper:
      return "Parameter 1 must be less than ";
    case kParameter1Whole:
      return "Parameter 1 must be a whole number";
    case kParameter2AboveLower:
      return "Parameter 2 must be greater than ";
    case kParameter2AtLeastLower:
      return "Parameter 2 must be at least ";
    case kParameter2BelowUpper:
      return "Parameter 2 must be less than ";
    case kParameter2Whole:
      return "Parameter 2 must be a whole number";
    case kParameter3AboveLower:
      return "Parameter 3 must be greater than ";
    case kParameter3AtLeastLower:
      return "Parameter 3 must be at least ";
    case kParameter3BelowUpper:
      return "Parameter 3 must be less than ";
    case kParameter3Whole:
      return "Parameter 3 must be a whole number";
    case kAtMostUpper:
      return "The probability must be at most ";
    case kArgumentTooLarge:
      return "An argument of the incomplete gamma function is above 2147483647";
    case kNoMean:
      return "The mean does not exist for these parameters";
    case kNoVariance:
      return "The variance does not exist for these parameters";
    default:
      return "Invalid argument (message " + std::to_string(id) + ")";
  }
}

bool CheckCondition(bool condition, int id) {
  // Raises when condition is true, so callers pass the failing case; the true return lets a check
  // stand inside an expression.
  if (condition) throw EArgumentError(MessageText(id));
  return true;
}

bool CheckLimit(int id, ExtendedReal value, ExtendedReal limit) {
  if (!Holds(ComparisonOf(id), value, limit))
    throw EArgumentError(MessageText(id) + FormatLimit(limit));
  return true;
}

void CheckFinite(ExtendedReal value, const char* what) {
  if (!std::isfinite(value)) throw EArgumentError(std::string(what) + " must be a finite number");
}
