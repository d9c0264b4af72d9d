#pragma once
// The checks that keep the worksheet's eight numeric fields to number-like text while the user
// types: a character filter on each key press and a length cut on each key release, with the beep
// and the warning the rules of desktop_models/field_rules.h call for. Whether the text is a
// well-formed number is left to Compute.

#include <QString>
#include <optional>

class Dialogs;
class QKeyEvent;
class QWidget;

// The key unchanged when it may be part of a number (digits, "-", ".", backspace, tab, return);
// otherwise beeps, warns and returns the null character, which drops the key.
char FilterNumericKey(Dialogs& dialogs, QWidget* parent, char key);

// The keys every text field answers (select all, copy, cut, paste, undo, redo, Escape): they edit
// or leave the text rather than type into it, so the character filter never sees them. A paste is
// checked on its own, by PasteIsAdmitted.
bool IsEditingKey(const QKeyEvent& event);

// Whether a pasted text may go into a field, checked as if typed: a character that typing would
// refuse, or a field that would grow past kMaxInputLength, beeps, warns as typing would and
// refuses the whole paste. The blanks and line breaks around it, which copying a line, a cell or
// a PDF's table brings along, are not part of what is pasted, and a comma is the decimal point
// (desktop_models/number_entry.h). The text to insert, or nothing when refused.
std::optional<QString> AdmittedPaste(Dialogs& dialogs, QWidget* parent, QString pasted,
                                     qsizetype lengthWithoutSelection);

// Beeps, warns and returns the first kMaxInputLength characters of a text that is too long.
QString LimitInputLength(Dialogs& dialogs, QWidget* parent, const QString& text);

// The 8-bit character a key press types, as a Windows edit would receive it: Ctrl with a letter
// gives its control code (Ctrl+V is 22), keys that type nothing (arrows, Shift, Delete) give none.
// Characters beyond 8 bits come back as the null character, which no filter admits.
std::optional<char> TypedCharacter(const QKeyEvent& event);
