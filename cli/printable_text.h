#pragma once
// Texts from a case file or the command line go back to a terminal inside messages. Control
// characters and bytes that are not UTF-8 would garble the terminal or vanish, so they are shown
// escaped, as \xHH; line feeds and tabs, which messages use themselves, pass.

#include <string>
#include <string_view>

std::string PrintableText(std::string_view text);
