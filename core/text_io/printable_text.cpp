/*
 * Walks the text one well-formed character or stray byte at a time. Visible characters, LF and tab
 * are copied as their bytes, and everything else is escaped.
 */
#include "text_io/printable_text.h"

#include "text_io/utf8.h"

namespace {

constexpr std::string_view kHex = "0123456789ABCDEF";
constexpr unsigned kNibble = 4;
constexpr unsigned char kNibbleMask = 0xF;

void AppendEscapedByte(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHex[c >> kNibble];
  out += kHex[c & kNibbleMask];
}

void AppendEscapedCodePoint(std::string& out, char32_t c) {
  constexpr int kDigits = 4;
  out += "\\u";
  for (int k = kDigits - 1; k >= 0; --k) out += kHex[(c >> (kNibble * k)) & kNibbleMask];
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = WellFormedLength(text, at);
    if (length == 0) {
      AppendEscapedByte(out, static_cast<unsigned char>(text[at++]));
      continue;
    }
    const char32_t c = CodePointAt(text, at, length);
    const auto hidden = HiddenKindOf(c);
    if (!hidden || c == '\n' || c == '\t') {
      out.append(text.substr(at, length));
    } else if (length == 1) {
      AppendEscapedByte(out, static_cast<unsigned char>(c));
    } else {
      AppendEscapedCodePoint(out, c);
    }
    at += length;
  }
  return out;
}
