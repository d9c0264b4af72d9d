#pragma once
// What Continue accepts in a cell and what it says when it does not.

#include <QString>

inline constexpr const char* kMatrixRangeMessage =
    "Valid matrix values are BETWEEN -1 and 1. Please re-enter matrix values";
inline constexpr const char* kClearMatrixQuestion = "Clear data from matrix ?";
// The text a cell shows when nothing was entered in it; only this exact text asks for consent.
inline constexpr const char* kDefaultCellText = "0.000";
// Clear Data leaves this on the form's title control.
inline constexpr const char* kClearedTitleCaption = "Title:";

// Correlations off the diagonal lie strictly between -1 and 1. The diagonal is read-only and
// normally 1, so there only values of -1 and below are refused.
bool IsValidMatrixValue(double value, bool onDiagonal);

// Row first, then column, as the user reads the form.
QString DefaultValueQuestion(int row, int column);
