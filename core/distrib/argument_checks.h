#pragma once

#include <string>

#include "distrib/extended_real.h"

// The library's tolerance: near-equality test and the stopping rule of every iteration.
inline constexpr ExtendedReal kTolerance = 5E-12L;

// 2147483647 stands for infinity throughout the library: default support bound, default upper
// parameter limit, and the magnitude at which a bound counts as open.
inline constexpr ExtendedReal kInfinity = 2147483647.0L;

// Message identifiers. Each selects both a comparison for CheckLimit and a message text; for
// parameter i (1 to 3) they follow 4i + 1297 (above lower), 4i + 1298 (at least lower),
// 4i + 1299 (below upper), 4i + 1300 (whole number).
enum MessageId : int {
  kParameter1AboveLower = 1301,
  kAtLeastLower = 1302,
  kParameter1BelowUpper = 1303,
  kParameter1Whole = 1304,
  kParameter2AboveLower = 1305,
  kParameter2AtLeastLower = 1306,
  kParameter2BelowUpper = 1307,
  kParameter2Whole = 1308,
  kParameter3AboveLower = 1309,
  kParameter3AtLeastLower = 1310,
  kParameter3BelowUpper = 1311,
  kParameter3Whole = 1312,
  kAtMostUpper = 1315,
  kArgumentTooLarge = 1361,
  kNoMean = 1362,
  kNoVariance = 1363,
};

bool NearlyEqual(ExtendedReal a, ExtendedReal b);
bool IsWholeNumber(ExtendedReal x);
std::string FormatLimit(ExtendedReal v);
std::string MessageText(int id);

// Raise EArgumentError with the text of id when condition holds; otherwise return true.
bool CheckCondition(bool condition, int id);
// Raise EArgumentError (text of id, then the formatted limit) unless value compares with limit
// as id selects. NaN fails every comparison, so it is always rejected. Identifiers without a
// comparison never raise.
bool CheckLimit(int id, ExtendedReal value, ExtendedReal limit);
// Raise EArgumentError naming what when value is NaN or infinite.
void CheckFinite(ExtendedReal value, const char* what);
