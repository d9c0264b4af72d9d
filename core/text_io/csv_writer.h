#pragma once
// CSV as the program writes it: a cell is quoted when it holds a comma, a quote or a line break,
// with "" for each quote inside. Samples and case IDs are shared between people, and a
// spreadsheet runs a cell that begins with =, +, -, @, a tab or a carriage return as a formula;
// so such a text cell, unless it is a number, is written after a single quote, which the
// spreadsheet shows as text. A text that itself begins with a single quote before one of those
// gets one more, so reading back with WithoutFormulaGuard gives every text as it was.

#include <string>
#include <string_view>

// A cell of text, guarded and quoted.
std::string CsvTextCell(std::string_view text);

// A cell quoted but not guarded, for a file the program itself reads back as it is (a case file
// made from pasted cells).
std::string CsvQuoted(std::string_view text);

// A cell as read back: the text that CsvTextCell was given.
std::string WithoutFormulaGuard(std::string_view cell);
