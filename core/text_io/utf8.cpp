/*
 * Checks, decodes and measures UTF-8. WellFormedLength tests one sequence against the lead-byte
 * table, CodePointAt decodes a sequence it accepted, and HiddenKindOf sorts a code point by the
 * range tables. Counting, trimming and excerpts treat any byte outside 0x80 to 0xBF as the start
 * of a character.
 */
#include "text_io/utf8.h"

#include <algorithm>
#include <array>

namespace {

// One row per range of lead bytes, giving the sequence length and the narrower range its second
// byte needs.
struct LeadByte {
  unsigned char first, last;  // range of the lead byte
  std::size_t length;
  unsigned char secondFirst, secondLast;  // allowed range of the byte after it
};

constexpr unsigned char kAsciiEnd = 0x80;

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

bool IsContinuationByte(char c) { return IsContinuation(static_cast<unsigned char>(c)); }

// Ranges of code points, inclusive.
struct Range {
  char32_t first, last;
  bool Holds(char32_t c) const { return c >= first && c <= last; }
};

constexpr std::array<Range, 3> kControls = {{{0x00, 0x1F}, {0x7F, 0x7F}, {0x80, 0x9F}}};
// The marks, embeddings, overrides and isolates of the bidirectional algorithm, and the Arabic
// letter mark.
constexpr std::array<Range, 4> kBidiFormatting = {
    {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}}};
// Zero width space, non-joiner, joiner, word joiner and the byte order mark (zero width
// no-break space).
constexpr std::array<Range, 3> kZeroWidth = {
    {{0x200B, 0x200D}, {0x2060, 0x2060}, {0xFEFF, 0xFEFF}}};

template <std::size_t N>
bool InAny(const std::array<Range, N>& ranges, char32_t c) {
  return std::any_of(ranges.begin(), ranges.end(), [c](Range range) { return range.Holds(c); });
}

}  // namespace

// at must be below text.size(); an ASCII byte is a whole character by itself.
std::size_t WellFormedLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < kAsciiEnd) return 1;
  for (const LeadByte& form : kLeadBytes) {
    if (lead < form.first || lead > form.last) continue;
    // A sequence cut off by the end of the text is not a character.
    if (at + form.length > text.size()) return 0;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < form.secondFirst || second > form.secondLast) return 0;
    // F4 followed by a second byte above 8F would go past U+10FFFF, e.g. F4 90 80 80 is U+110000.
    if (lead == 0xF4 && second > 0x8F) return 0;
    for (std::size_t k = 2; k < form.length; ++k) {
      if (!IsContinuation(static_cast<unsigned char>(text[at + k]))) return 0;
    }
    return form.length;
  }
  return 0;
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = WellFormedLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length) {
  // Indexed by length; entry 0 is unused.
  constexpr std::array<unsigned char, 5> kLeadMask = {0, 0x7F, 0x1F, 0x0F, 0x07};
  constexpr unsigned kContinuationBits = 6;
  constexpr unsigned char kContinuationMask = 0x3F;
  // E.g. C3 A9: 0xC3 & 0x1F gives 0x03, which shifted six bits is 0xC0; OR-ing 0xA9 & 0x3F = 0x29
  // gives U+00E9.
  char32_t c = static_cast<unsigned char>(text[at]) & kLeadMask[length];
  for (std::size_t k = 1; k < length; ++k)
    c = (c << kContinuationBits) | (static_cast<unsigned char>(text[at + k]) & kContinuationMask);
  return c;
}

std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuationByte(c); }));
}

// Trailing continuation bytes go first, then their lead byte; an empty text stays empty.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::optional<HiddenKind> HiddenKindOf(char32_t c) {
  // Controls are checked first, and the ranges of the three kinds do not overlap.
  if (InAny(kControls, c)) return HiddenKind::Control;
  if (InAny(kBidiFormatting, c)) return HiddenKind::BidiFormatting;
  if (InAny(kZeroWidth, c)) return HiddenKind::ZeroWidth;
  return std::nullopt;
}

std::string Excerpt(std::string_view text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (IsContinuationByte(text[at])) continue;
    // The text is cut before the character that would pass the limit. With maxCharacters 3, abcd
    // becomes abc..., while abc is returned whole.
    if (++characters > maxCharacters) return std::string(text.substr(0, at)) + "...";
  }
  return std::string(text);
}
