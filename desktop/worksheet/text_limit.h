#pragma once
// A character limit for a plain-text memo, which Qt's memo lacks: what would go beyond the limit
// is refused, whether typed or pasted.

class QPlainTextEdit;

void LimitTextLength(QPlainTextEdit* memo, int maxLength);

// The lines the memo shows, wrapped lines counted one by one.
int VisibleLineCount(const QPlainTextEdit& memo);
