#pragma once
// The choices every analysis offers around its figures, named once for every front end: the 95%
// limits to report, and the tail of one score's one-tailed question. Each has its name on the
// command line and in JSON and CSV ("two-sided", "lower") and its words for people.

#include <array>
#include <optional>
#include <string_view>

enum class LimitsChoice { TwoSided = 0, OneSidedLower = 1, OneSidedUpper = 2 };

inline constexpr std::array<LimitsChoice, 3> kLimitsChoices = {
    LimitsChoice::TwoSided, LimitsChoice::OneSidedLower, LimitsChoice::OneSidedUpper};

// "two-sided", "lower" or "upper".
std::string_view LimitsName(LimitsChoice limits);
std::optional<LimitsChoice> LimitsNamed(std::string_view name);
// "two-sided", "one-sided lower" or "one-sided upper".
std::string_view LimitsLabel(LimitsChoice limits);

// The direction of one score's one-tailed question: is the case's score lower than the
// controls', or higher?
enum class Tail { Lower, Upper };

inline constexpr std::array<Tail, 2> kTails = {Tail::Lower, Tail::Upper};

// "lower" or "upper".
std::string_view TailName(Tail tail);
std::optional<Tail> TailNamed(std::string_view name);
// The question a choice of tail asks of the case.
std::string_view TailQuestion(Tail tail);
