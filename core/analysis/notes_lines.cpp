/*
 * Splits the memo at each '\n', dropping one '\r' before it; a memo ending in a line break gives a
 * final empty line.
 */
#include "analysis/notes_lines.h"

std::vector<std::string> NotesLines(std::string_view memoText) {
  std::vector<std::string> lines;
  if (memoText.empty()) return lines;
  for (;;) {
    const std::size_t end = memoText.find('\n');
    std::string_view line = memoText.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) return lines;
    memoText.remove_prefix(end + 1);
  }
}
