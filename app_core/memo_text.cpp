#include "app_core/memo_text.h"

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kFirstOutsideBmp = 0x10000;

// One decoded character: its code point and how many bytes it took; length 0 for a sequence that
// is not UTF-8 (overlong forms, surrogates and code points beyond U+10FFFF included).
struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

// The lead bytes of multi-byte UTF-8 sequences: their range, sequence length, the bits they
// carry and the smallest code point the length may encode (smaller ones are overlong).
struct LeadForm {
  unsigned char first;
  unsigned char last;
  std::size_t length;
  unsigned char bits;
  char32_t smallest;
};
constexpr LeadForm kLeadForms[] = {
    {0xC2, 0xDF, 2, 0x1F, 0x80},
    {0xE0, 0xEF, 3, 0x0F, 0x800},
    {0xF0, 0xF4, 4, 0x07, kFirstOutsideBmp},
};
constexpr char32_t kLargestCodePoint = 0x10FFFF;

Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  const LeadForm* form = nullptr;
  for (const LeadForm& candidate : kLeadForms) {
    if (lead >= candidate.first && lead <= candidate.last) form = &candidate;
  }
  if (form == nullptr) return {};
  const std::size_t length = form->length;
  char32_t code = lead & form->bits;
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < form->smallest || surrogate || code > kLargestCodePoint) return {};
  return {code, length};
}

}  // namespace

std::string AsMemoText(std::string_view text) {
  std::string memo;
  memo.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = DecodeAt(text, at);
    if (decoded.length == 0) {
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
    if (counted + width > units) return at;
    counted += width;
    at += decoded.length == 0 ? 1 : decoded.length;
  }
  return at;
}
