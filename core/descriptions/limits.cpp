/*
 * Maps the limits choices and tails to their names and words through tables indexed by enum value.
 * Name lookup goes through one template that pairs each choice with its words by position.
 */
#include "descriptions/limits.h"

namespace {

struct ChoiceWords {
  std::string_view name;
  std::string_view words;
};

// In the order of kLimitsChoices.
constexpr std::array<ChoiceWords, kLimitsChoices.size()> kLimits = {{
    {"two-sided", "two-sided"},
    {"lower", "one-sided lower"},
    {"upper", "one-sided upper"},
}};

// In the order of kTails.
constexpr std::array<ChoiceWords, kTails.size()> kTailWords = {{
    {"lower", "Is the score lower than the controls'?"},
    {"upper", "Is the score higher than the controls'?"},
}};

// Both arrays share N, so a words table of the wrong size does not compile; matching is exact, so
// "Lower" finds nothing.
template <class Choice, std::size_t N>
std::optional<Choice> ChoiceNamed(const std::array<Choice, N>& choices,
                                  const std::array<ChoiceWords, N>& words, std::string_view name) {
  for (std::size_t k = 0; k < N; ++k) {
    if (words[k].name == name) return choices[k];
  }
  return std::nullopt;
}

}  // namespace

std::string_view LimitsName(LimitsChoice limits) {
  return kLimits[static_cast<std::size_t>(limits)].name;
}

// For example, "upper" gives OneSidedUpper here, while TailNamed("upper") gives Tail::Upper from
// its own table.
std::optional<LimitsChoice> LimitsNamed(std::string_view name) {
  return ChoiceNamed(kLimitsChoices, kLimits, name);
}

std::string_view LimitsLabel(LimitsChoice limits) {
  return kLimits[static_cast<std::size_t>(limits)].words;
}

std::string_view TailName(Tail tail) { return kTailWords[static_cast<std::size_t>(tail)].name; }

std::optional<Tail> TailNamed(std::string_view name) {
  return ChoiceNamed(kTails, kTailWords, name);
}

std::string_view TailQuestion(Tail tail) {
  return kTailWords[static_cast<std::size_t>(tail)].words;
}
