#pragma once
// Screen readers announce a control by its accessible name and description. A window names its
// own controls where it knows better; whatever it leaves unnamed is named here from what a
// sighted user reads beside it: a button's caption, the label that stands for an input (its
// buddy, its form or grid row), a group's title, a placeholder or a tool tip.

#include <QString>

class QAbstractButton;
class QApplication;
class QWidget;

// Gives each input, button and text area inside window the name and description it lacks.
void DescribeControls(QWidget* window);

// Does that for every window each time it is shown, so a window needs nothing of its own.
void DescribeControlsOfEveryWindow(QApplication& application);

// Text a screen reader would read for a caption: without mnemonic ampersands, a trailing
// ellipsis, colon or spaces.
QString SpokenCaption(const QString& caption);

// For a window that knows better than its captions: the name and description to read.
void Describe(QWidget* widget, const QString& name, const QString& description);

// A button keeps the name Qt reads from its caption and gains a description of what it does.
void DescribeButton(QAbstractButton* button, const char* description);
