#pragma once
// How to cite Quenlock, held once: the command line's --cite, the desktop's Help menu and About
// box, the page's help and the manual give this text. It cites the program itself at the version
// that computed the results; the report's method lines name the methods, and stay as they are.
// CITATION.cff at the root of the sources says the same for reference managers.

#include <string>
#include <string_view>

inline constexpr std::string_view kCitationHeading = "How to cite";

// The reference on one line: authors, year, name and version, kind, licence.
std::string CitationReference();

// Why and what to cite, then the reference, lines ended with line feeds.
std::string CitationText();
