#pragma once
// UTF-8 as the program's texts hold it: well-formed sequences only, counted in characters, and
// each character sorted by whether it may be shown or stored as it is.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The length of the well-formed character at text[at] (1 to 4 bytes; Unicode table 3-7: no
// overlong forms, no surrogates, nothing past U+10FFFF), or 0 when the bytes there are not one.
std::size_t WellFormedLength(std::string_view text, std::size_t at);

bool IsWellFormedUtf8(std::string_view text);

// The code point of the well-formed character of length bytes at text[at].
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t length);

// Characters, not bytes, of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// Removes the last UTF-8 character whole.
void DropLastCharacter(std::string& text);

// Characters that would change what a reader sees without showing themselves: controls (C0, DEL,
// C1) move the cursor, ring or recolour a terminal; the bidirectional formatting characters
// reorder the text around them; the zero-width ones make two names that look alike differ.
enum class HiddenKind { Control, BidiFormatting, ZeroWidth };

std::optional<HiddenKind> HiddenKindOf(char32_t c);

// A value echoed in a message, cut to its first maxCharacters characters (then "...") so that
// one huge field cannot flood the screen.
inline constexpr std::size_t kEchoedCharacters = 80;
std::string Excerpt(std::string_view text, std::size_t maxCharacters = kEchoedCharacters);
