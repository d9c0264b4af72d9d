#pragma once
// The one door through which the windows reach modal message boxes, the save-file dialog, their
// own modal dialogs, the print dialog, the clipboard, the beep and the desktop's viewer of
// documents. Production passes QtDialogs; tests pass a scripted fake that answers at once and
// records what was asked, so no test ever waits on a person. File dialogs open in the folder last
// chosen for their kind of file, which the interface remembers for the whole program.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "desktop_models/folder_memory.h"

class QDialog;
class QPrinter;
class QWidget;

// What the save-file dialog proposes. It always asks before overwriting and never adds an
// extension to the name the user types.
struct SaveFileRequest {
  QString proposedPath;
  QString filter;
};

// An open progress window; destroying it closes the window.
class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
};

// One labelled entry of a small form; text is what it shows first. A focused entry has the
// cursor when the form opens, its text selected, as after a mistake in it.
struct FormField {
  QString label;
  QString text;
  bool multiLine = false;
  bool focused = false;
  bool numeric = false;  // a typed comma is the decimal point
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Message texts are plain text, shown character for character (no markup is read in them),
  // and break lines with single carriage returns; each one is shown as a line break.
  // Warning icon, caption "Warning", one OK button.
  virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
  // Information icon, caption "Information", one OK button.
  virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
  // Question icon, caption "Confirm", Yes and No; true for Yes.
  virtual bool Confirm(QWidget* parent, const QString& text) = 0;
  // As Confirm, with No as the default button, for a step that discards or replaces something:
  // an Enter pressed out of habit keeps it.
  virtual bool ConfirmDiscard(QWidget* parent, const QString& text) = 0;
  // The application's default error box: error icon, the application's title as caption and the
  // message followed by a period.
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
  virtual void Beep() = 0;

  // The save-file dialog in the folder last chosen for the kind of file: a proposed name without
  // a folder is put there. The chosen path, or nothing when the user cancels; its folder becomes
  // the kind's.
  std::optional<QString> AskSaveFile(QWidget* parent, FileKind kind, SaveFileRequest request);
  // The open-file dialog, likewise: the chosen existing file, or nothing when the user cancels.
  std::optional<QString> AskOpenFile(QWidget* parent, FileKind kind, const QString& filter);
  // The folders remembered so far; start-up restores them from the settings.
  FolderMemory& Folders() { return folders_; }
  // Question icon, caption "Confirm", a button for each choice and Cancel; the index of the
  // chosen one, or nothing for Cancel.
  virtual std::optional<int> AskChoice(QWidget* parent, const QString& text,
                                       const QStringList& choices) = 0;
  // A form of labelled text entries with OK and Cancel: the texts as edited, in order, or nothing
  // when the user cancels.
  virtual std::optional<QStringList> AskForm(QWidget* parent, const QString& title,
                                             const std::vector<FormField>& fields) = 0;
  // The system's print dialog (printer, copies, pages), opened on the default printer: the
  // printer as set up there, ready for a job, or nullptr when the user cancels.
  virtual std::unique_ptr<QPrinter> AskPrinter(QWidget* parent) = 0;
  // Puts one text on the clipboard in two forms; a program pasting it takes the richer it can.
  virtual void CopyToClipboard(const QString& plainText, const QString& html) = 0;
  // The clipboard's plain text; empty when it holds none.
  virtual QString ClipboardText() = 0;
  // Runs a window's own modal dialog until it closes; its result, QDialog::Accepted or Rejected.
  virtual int RunDialog(QDialog& dialog) = 0;
  // A modal window saying that work is under way, with a Cancel button; it does not wait. A press
  // of Cancel calls onCancel from the event loop; the window stays until the handle goes.
  virtual std::unique_ptr<ProgressWindow> ShowProgress(QWidget* parent, const QString& text,
                                                       std::function<void()> onCancel) = 0;
  // Opens a local file in the desktop's viewer for its kind (a browser for HTML); false when no
  // viewer would take it.
  virtual bool OpenDocument(const QString& path) = 0;
  // The About box: the title as caption, the rich text, the program's icon, one OK button.
  virtual void ShowAbout(QWidget* parent, const QString& title, const QString& richText) = 0;

 protected:
  // The dialogs themselves, reached through AskSaveFile and AskOpenFile so that every choice is
  // remembered. startFolder is empty when none is known yet.
  virtual std::optional<QString> AskSaveFileName(QWidget* parent,
                                                 const SaveFileRequest& request) = 0;
  virtual std::optional<QString> AskOpenFileName(QWidget* parent, const QString& startFolder,
                                                 const QString& filter) = 0;

 private:
  FolderMemory folders_;
};
