#pragma once
// The guidance shown by "Help with matrix...": how a correlation matrix file must look, and a
// sample file. Several lines end in a blank, as the memos have always shown them.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 9> kMatrixFileGuidance = {
    "The file containing the correlation matrix must have either an .mtx extension (this is the ",
    "extension that matrix files saved by other programs use, or a  .txt extension (files created "
    "by ",
    "Microsoft Notepad have this extension).",
    "",
    "The correlation matrix must be a lower diagonal matrix with ones (1.000) in the leading ",
    "diagonal, and with a space between entries (the zero before the decimal point can be "
    "omitted).",
    "",
    "There is the option to have a single title line preceding the matrix. If using this option ",
    "then it should take the form below:",
};

inline constexpr std::array<std::string_view, 5> kSampleMatrixFile = {
    "Title: A sample matrix with four variables",
    "1.000",
    "0.234 1.000",
    "0.435 0.346 1.000",
    "0.664 0.564 0.389 1.000",
};
