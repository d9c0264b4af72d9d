/*
 * Concatenates parts, putting the separator before every part but the first.
 */
#include "text_io/text_joining.h"

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) (text += i ? separator : "") += parts[i];
  return text;
}
