#pragma once
// The user's notes as a report lists them, one rule for every window and the page: a memo's text
// split at its line breaks ("\n" or "\r\n"), every line kept as typed, blank ones included; an
// empty memo gives no lines, and so no notes in the report.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> NotesLines(std::string_view memoText);
