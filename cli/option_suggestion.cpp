#include "cli/option_suggestion.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// A suggestion further off than this share of the letters is more likely wrong than helpful.
constexpr std::size_t kLettersPerEdit = 3;

std::string Letters(std::string_view name) {
  std::string letters;
  for (const char c : name) {
    if (c == '-' || c == '_') continue;
    letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return letters;
}

// Edits (insertions, deletions, substitutions and swaps of neighbours) that turn a into b, each
// letter edited at most once.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> NearestOption(std::string_view typed,
                                         std::span<const std::string> names) {
  const std::string letters = Letters(typed);
  if (letters.empty()) return std::nullopt;
  std::optional<std::string> nearest;
  std::size_t least = 0;
  for (const std::string& name : names) {
    const std::string candidate = Letters(name);
    const std::size_t distance = EditDistance(letters, candidate);
    const bool nearEnough =
        distance * kLettersPerEdit <= std::max(letters.size(), candidate.size());
    if (nearEnough && (!nearest || distance < least)) {
      nearest = name;
      least = distance;
    }
  }
  return nearest;
}
