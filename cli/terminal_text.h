#pragma once
// Messages break lines with carriage returns, as the worksheet's boxes want; a terminal wants
// line feeds.

#include <algorithm>
#include <string>

inline std::string ForTerminal(std::string message) {
  std::replace(message.begin(), message.end(), '\r', '\n');
  return message;
}
