/*
 * Walks UTF-8 text one well-formed character at a time, either to rewrite it as a memo would give
 * it back or to map between byte offsets and UTF-16 positions. Each walk steps over a malformed
 * byte on its own.
 */
#include "desktop_models/memo_text.h"

#include "text_io/utf8.h"

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kFirstOutsideBmp = 0x10000;

// One character: its code point and how many bytes it took; length 0 for bytes that are not a
// well-formed character.
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

// A malformed sequence leaves both code and length at 0, so the counting walks treat it as a
// single-byte character of one UTF-16 unit.
Decoded DecodeAt(std::string_view text, std::size_t at) {
  const std::size_t length = WellFormedLength(text, at);
  if (length == 0) return {};
  return {CodePointAt(text, at, length), length};
}

}  // namespace

std::string AsMemoText(std::string_view text) {
  std::string memo;
  memo.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeAt(text, at);
    if (decoded.length == 0) {
      // Each bad byte gets its own replacement character, so two stray bytes give two of them.
      memo += kReplacementCharacter;
      ++at;
      continue;
    }
    if (decoded.code == kLineSeparator || decoded.code == kParagraphSeparator)
      memo += '\n';
    else if (decoded.code == kNoBreakSpace)
      memo += ' ';
    else
      memo.append(text.substr(at, decoded.length));
    at += decoded.length;
  }
  return memo;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeAt(text, at);
    const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
    // A code point at or above U+10000 needs a surrogate pair: a four-byte character such as
    // U+1F600 adds 2 units, while any shorter one adds 1.
    units += decoded.code >= kFirstOutsideBmp ? 2 : 1;
    at += length;
  }
  return units;
}

std::size_t ByteOffsetOfUtf16(std::string_view text, std::size_t units) {
  std::size_t at = 0;
  std::size_t counted = 0;
  while (at < text.size()) {
    const Decoded decoded = DecodeAt(text, at);
    const std::size_t width = decoded.code >= kFirstOutsideBmp ? 2 : 1;
    // Stops before a character that would pass the asked position. For text that starts with
    // U+10000, units 1 gives offset 0 and units 2 gives offset 4.
    if (counted + width > units) return at;
    counted += width;
    at += decoded.length == 0 ? 1 : decoded.length;
  }
  return at;
}
