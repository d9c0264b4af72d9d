#include "cli/printable_text.h"

#include <array>

namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstPrintable = 0x20;

struct LeadByte {
  unsigned char first, last;  // range of the lead byte
  std::size_t length;
  unsigned char secondFirst, secondLast;  // allowed range of the byte after it
};

// Well-formed UTF-8 (Unicode, table 3-7): no overlong forms, no surrogates, nothing past U+10FFFF.
constexpr std::array<LeadByte, 7> kLeadBytes = {{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF4, 4, 0x80, 0xBF},
}};

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The length of the well-formed multi-byte character at text[i], or 0 when there is none.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  for (const LeadByte& form : kLeadBytes) {
    if (lead < form.first || lead > form.last || i + form.length > text.size()) continue;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < form.secondFirst || second > form.secondLast) return 0;
    if (lead == 0xF4 && second > 0x8F) return 0;
    for (std::size_t k = 2; k < form.length; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 0;
    }
    return form.length;
  }
  return 0;
}

void AppendEscaped(std::string& out, unsigned char c) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n' || c == '\t' || (c >= kFirstPrintable && c < kDelete)) {
      out += text[i++];
    } else if (const std::size_t length = c > kDelete ? Utf8Length(text, i) : 0; length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      AppendEscaped(out, c);
      ++i;
    }
  }
  return out;
}
