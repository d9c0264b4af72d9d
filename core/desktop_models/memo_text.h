#pragma once
// Text as a plain-text memo holds it, counted as the memo counts it. A memo counts positions in
// UTF-16 code units; the program keeps UTF-8. These helpers let a model follow a memo's edits by
// position without keeping a second copy of the text.

#include <cstddef>
#include <string>
#include <string_view>

// The text as a memo's plain text gives it back: each byte sequence that is not UTF-8 becomes
// U+FFFD, line and paragraph separators become line feeds and no-break spaces plain spaces.
std::string AsMemoText(std::string_view text);

// The number of UTF-16 code units of valid UTF-8 text.
std::size_t Utf16Length(std::string_view text);

// The byte offset of the character at UTF-16 position units of valid UTF-8 text; a position
// inside a character's surrogate pair, or beyond the end, gives that character's start or the end.
std::size_t ByteOffsetOfUtf16(std::string_view text, std::size_t units);
