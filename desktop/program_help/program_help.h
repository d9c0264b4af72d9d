#pragma once
// The help a desktop program owes its user: F1 opens the manual in the desktop's browser, the
// About box names the version, the licence and the libraries used, and How to cite gives the
// reference for a report or paper. All go through Dialogs.

#include <QString>

class Dialogs;
class QWidget;

// The manual to open: the installed one beside the program's documentation, or else the one the
// build renders; empty when neither is there.
QString ManualPath(const QString& programFolder);

// Opens the manual, or says why it cannot.
void OpenManual(Dialogs& dialogs, QWidget* parent);

// The sentence that ends the worksheet's description: this program's version and build date, and
// the key to the manual.
QString VersionSentence();

// The About box's text: version, licence, libraries, how to cite.
QString AboutText();
void ShowAboutBox(Dialogs& dialogs, QWidget* parent);

// How to cite: the core's text in a box of its own, with the reference put on the clipboard, since
// a box's text cannot be selected everywhere.
QString CitationBoxText();
void ShowCitationBox(Dialogs& dialogs, QWidget* parent);

// F1 anywhere in the window opens the manual.
void AddManualKey(Dialogs& dialogs, QWidget* window);
