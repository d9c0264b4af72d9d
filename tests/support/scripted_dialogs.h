#pragma once
// A Dialogs that answers from a script: queued answers for the questions a test expects, a PDF
// file standing in for the default printer, and a record of everything that was shown. A question
// with no queued answer fails the test (and is answered No or Cancel), so nothing ever blocks.

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "dialogs/dialogs.h"

struct DialogEvent {
  enum class Kind {
    Warning,
    Information,
    Confirm,
    ConfirmDiscard,
    Error,
    Beep,
    SaveFile,
    Print,
    Clipboard,
    OpenFile,
    Choice,
    Form,
    Progress,
    ProgressClosed,
    Dialog,
    OpenDocument,
    About
  };
  Kind kind;
  QString text;
};

class ScriptedDialogs : public Dialogs {
 public:
  // Answers Confirm and ConfirmDiscard alike, in the order they are asked.
  void AnswerNextConfirm(bool yes) { confirmAnswers_.push_back(yes); }
  // nullopt answers the next save-file dialog with Cancel.
  void AnswerNextSaveFile(std::optional<QString> path) {
    saveAnswers_.push_back({!path.has_value(), path.value_or(QString())});
  }
  // nullopt answers with Cancel.
  void AnswerNextOpenFile(std::optional<QString> path) {
    openAnswers_.push_back({!path.has_value(), path.value_or(QString())});
  }
  void AnswerNextChoice(std::optional<int> index) {
    choiceAnswers_.push_back({!index.has_value(), index.value_or(0)});
  }
  // The texts the form returns; nullopt cancels it.
  void AnswerNextForm(std::optional<QStringList> texts) {
    formAnswers_.push_back({!texts.has_value(), texts.value_or(QStringList())});
  }
  // What the user does in the next dialog a window runs, the dialog shown; a dialog still open
  // afterwards is closed as by Cancel.
  void AnswerNextDialog(std::function<void(QDialog&)> actions) {
    dialogAnswers_.push_back(std::move(actions));
  }
  // The print dialog chooses this PDF file; without it the user cancels the print dialog.
  void PrintToPdf(const QString& path) { pdfPath_ = path; }

  void ShowWarning(QWidget* parent, const QString& text) override;
  void ShowInformation(QWidget* parent, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& text) override;
  bool ConfirmDiscard(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& message) override;
  void Beep() override;
  std::optional<QString> AskSaveFileName(QWidget* parent, const SaveFileRequest& request) override;
  // Recorded as an OpenFile event with the filter; the folder offered is kept beside it.
  std::optional<QString> AskOpenFileName(QWidget* parent, const QString& startFolder,
                                         const QString& filter) override;
  const QString& LastOpenFolder() const { return lastOpenFolder_; }
  std::optional<int> AskChoice(QWidget* parent, const QString& text,
                               const QStringList& choices) override;
  std::optional<QStringList> AskForm(QWidget* parent, const QString& title,
                                     const std::vector<FormField>& fields) override;
  // Recorded as a Print event with the PDF file's path.
  std::unique_ptr<QPrinter> AskPrinter(QWidget* parent) override;
  // Recorded as a Clipboard event with the plain text; the HTML form is kept beside it.
  void CopyToClipboard(const QString& plainText, const QString& html) override;
  const QString& ClipboardHtml() const { return clipboardHtml_; }
  // What a paste finds on the clipboard; a copy puts its plain text there too.
  void SetClipboardText(const QString& text) { clipboardText_ = text; }
  QString ClipboardText() override { return clipboardText_; }
  // Recorded as a Progress event, and a ProgressClosed one when the handle goes. Presses Cancel
  // at once, through the event loop, when PressCancelOnProgress was called.
  // Recorded as a Dialog event with the dialog's title.
  int RunDialog(QDialog& dialog) override;
  std::unique_ptr<ProgressWindow> ShowProgress(QWidget* parent, const QString& text,
                                               std::function<void()> onCancel) override;
  void PressCancelOnProgress() { pressCancel_ = true; }
  // Runs inside each ShowProgress, before it returns, as a real window's own event handling would.
  void WhileProgressShows(std::function<void()> action) { whileProgressShows_ = std::move(action); }
  // Recorded as an OpenDocument event with the path; the desktop takes every document.
  bool OpenDocument(const QString& path) override;
  // Recorded as an About event with the rich text.
  void ShowAbout(QWidget* parent, const QString& title, const QString& richText) override;

  const std::vector<DialogEvent>& Events() const { return events_; }
  // The texts shown of one kind, in order.
  std::vector<QString> Texts(DialogEvent::Kind kind) const;
  int Count(DialogEvent::Kind kind) const { return static_cast<int>(Texts(kind).size()); }
  void ClearEvents() { events_.clear(); }
  // The last save-file request, for checking what the dialog proposed.
  const std::optional<SaveFileRequest>& LastSaveRequest() const { return lastSaveRequest_; }
  // The fields of the last form, as the window offered them.
  const std::vector<FormField>& LastFormFields() const { return lastFormFields_; }
  // The choices of the last AskChoice.
  const QStringList& LastChoices() const { return lastChoices_; }

 private:
  bool NextConfirmAnswer(const QString& text);
  // Held as a flag and a value, not as optionals, which g++ misreads when copied.
  template <class Value>
  struct Answer {
    bool cancel;
    Value value;
  };

  std::vector<DialogEvent> events_;
  std::deque<bool> confirmAnswers_;
  struct SaveAnswer {
    bool cancel;
    QString path;
  };
  std::deque<SaveAnswer> saveAnswers_;
  std::optional<SaveFileRequest> lastSaveRequest_;
  std::deque<Answer<QString>> openAnswers_;
  std::deque<Answer<int>> choiceAnswers_;
  std::deque<Answer<QStringList>> formAnswers_;
  std::deque<std::function<void(QDialog&)>> dialogAnswers_;
  std::vector<FormField> lastFormFields_;
  QStringList lastChoices_;
  QString lastOpenFolder_;
  std::optional<QString> pdfPath_;
  QString clipboardHtml_;
  QString clipboardText_;
  bool pressCancel_ = false;
  std::function<void()> whileProgressShows_;
};
