#pragma once
// Every text that reaches a terminal from a file, a library or the command line passes here.
// Control characters and bytes that are not UTF-8 would garble the terminal or vanish, so they are
// shown escaped, as \xHH; characters that reorder or hide text (bidirectional formatting, zero
// width) are shown as \u followed by their code point. Line feeds and tabs, which messages use
// themselves, pass.

#include <string>
#include <string_view>

std::string PrintableText(std::string_view text);
