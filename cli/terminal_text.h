#pragma once
// Messages break lines with carriage returns, as the worksheet's boxes want; a terminal wants
// line feeds. A message may echo a case file's bytes, shown escaped where they are not text.

#include <algorithm>
#include <string>

#include "text_io/printable_text.h"

inline std::string ForTerminal(std::string message) {
  std::replace(message.begin(), message.end(), '\r', '\n');
  return PrintableText(message);
}
