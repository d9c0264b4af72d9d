#pragma once
// The program's own texts are 8-bit literals; the windows show them as QStrings.

#include <QString>
#include <string_view>

inline QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
