/*
 * Implements the scripted dialogs by appending a DialogEvent to events_ for every call, then
 * answering from the front of the matching queue and popping it, so each queued answer is used
 * once and in order. Confirm and ConfirmDiscard share one queue of yes/no answers. The open-file,
 * choice and form questions go through NextAnswer, and the save-file dialog has its own SaveAnswer
 * queue. An empty queue records a non-fatal test failure and answers No, Cancel or Rejected, so a
 * window under test never waits for input. Texts and Count read the record back by kind.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPrinter>
#include <QTimer>

void ScriptedDialogs::ShowWarning(QWidget*, const QString& text) {
  events_.push_back({DialogEvent::Kind::Warning, text});
}

void ScriptedDialogs::ShowInformation(QWidget*, const QString& text) {
  events_.push_back({DialogEvent::Kind::Information, text});
}

bool ScriptedDialogs::Confirm(QWidget*, const QString& text) {
  events_.push_back({DialogEvent::Kind::Confirm, text});
  return NextConfirmAnswer(text);
}

bool ScriptedDialogs::ConfirmDiscard(QWidget*, const QString& text) {
  events_.push_back({DialogEvent::Kind::ConfirmDiscard, text});
  return NextConfirmAnswer(text);
}

// Both confirm kinds draw from this one queue, so queuing true then false gives the first question
// asked Yes and the second No, whichever kinds they are. An empty queue adds a failure but lets
// the test go on, as if the user had said No.
bool ScriptedDialogs::NextConfirmAnswer(const QString& text) {
  if (confirmAnswers_.empty()) {
    ADD_FAILURE() << "Unexpected confirmation: " << text.toStdString();
    return false;
  }
  const bool yes = confirmAnswers_.front();
  confirmAnswers_.pop_front();
  return yes;
}

void ScriptedDialogs::ShowError(QWidget*, const QString& message) {
  events_.push_back({DialogEvent::Kind::Error, message});
}

// A beep has no text, so its event carries an empty string and Count(Kind::Beep) still counts it.
void ScriptedDialogs::Beep() { events_.push_back({DialogEvent::Kind::Beep, QString()}); }

std::optional<QString> ScriptedDialogs::AskSaveFileName(QWidget*, const SaveFileRequest& request) {
  events_.push_back({DialogEvent::Kind::SaveFile, request.proposedPath});
  // The request is kept before the queue is checked, so LastSaveRequest shows what was proposed
  // even for an unexpected or cancelled dialog.
  lastSaveRequest_ = request;
  if (saveAnswers_.empty()) {
    ADD_FAILURE() << "Unexpected save-file dialog";
    return std::nullopt;
  }
  const SaveAnswer answer = saveAnswers_.front();
  saveAnswers_.pop_front();
  if (answer.cancel) return std::nullopt;
  return answer.path;
}

namespace {

// The next queued answer; an unexpected question fails the test and is cancelled.
template <class Queue>
auto NextAnswer(Queue& answers, const char* what)
    -> std::optional<decltype(answers.front().value)> {
  if (answers.empty()) {
    ADD_FAILURE() << "Unexpected " << what;
    return std::nullopt;
  }
  // The answer is copied out before pop_front, because the reference front() returns dies with the
  // element.
  const auto answer = answers.front();
  answers.pop_front();
  if (answer.cancel) return std::nullopt;
  return answer.value;
}

}  // namespace

std::optional<QString> ScriptedDialogs::AskOpenFileName(QWidget*, const QString& startFolder,
                                                        const QString& filter) {
  // The event's text is the filter; the start folder is kept separately for LastOpenFolder.
  events_.push_back({DialogEvent::Kind::OpenFile, filter});
  lastOpenFolder_ = startFolder;
  return NextAnswer(openAnswers_, "open-file dialog");
}

std::optional<int> ScriptedDialogs::AskChoice(QWidget*, const QString& text,
                                              const QStringList& choices) {
  events_.push_back({DialogEvent::Kind::Choice, text});
  lastChoices_ = choices;
  return NextAnswer(choiceAnswers_, "choice");
}

std::optional<QStringList> ScriptedDialogs::AskForm(QWidget*, const QString& title,
                                                    const std::vector<FormField>& fields) {
  events_.push_back({DialogEvent::Kind::Form, title});
  // As with the choices above, the fields are kept before the answer is taken, so a test can check
  // what a cancelled form offered.
  lastFormFields_ = fields;
  return NextAnswer(formAnswers_, "form");
}

std::unique_ptr<QPrinter> ScriptedDialogs::AskPrinter(QWidget*) {
  // The event's text is the PDF path, or empty when PrintToPdf was never called; the null printer
  // then stands for the user cancelling the print dialog.
  events_.push_back({DialogEvent::Kind::Print, pdfPath_.value_or(QString())});
  if (!pdfPath_) return nullptr;
  // A high-resolution printer that writes a PDF file rather than going to a device.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(*pdfPath_);
  return printer;
}

void ScriptedDialogs::CopyToClipboard(const QString& plainText, const QString& html) {
  events_.push_back({DialogEvent::Kind::Clipboard, plainText});
  // The copied plain text also becomes what ClipboardText returns, so a paste after a copy finds
  // it, as with a real clipboard.
  clipboardHtml_ = html;
  clipboardText_ = plainText;
}

// Keeps the recorded order; Count builds this whole vector just to take its size.
std::vector<QString> ScriptedDialogs::Texts(DialogEvent::Kind kind) const {
  std::vector<QString> texts;
  for (const auto& event : events_)
    if (event.kind == kind) texts.push_back(event.text);
  return texts;
}

namespace {

// The destructor runs the callback, so ProgressClosed is recorded exactly when the caller drops
// the progress handle.
class ScriptedProgress : public ProgressWindow {
 public:
  explicit ScriptedProgress(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
  ~ScriptedProgress() override { onClose_(); }

 private:
  std::function<void()> onClose_;
};

}  // namespace

int ScriptedDialogs::RunDialog(QDialog& dialog) {
  events_.push_back({DialogEvent::Kind::Dialog, dialog.windowTitle()});
  if (dialogAnswers_.empty()) {
    ADD_FAILURE() << "Unexpected dialog: " << dialog.windowTitle().toStdString();
    return QDialog::Rejected;
  }
  // The actions are moved out before the element is popped, so they outlive its removal.
  const auto actions = std::move(dialogAnswers_.front());
  dialogAnswers_.pop_front();
  // The result starts as Rejected, so a dialog the actions neither accept nor reject reads as
  // cancelled.
  dialog.setResult(QDialog::Rejected);
  // The dialog is shown before the actions run, so they act on a visible dialog, and the isVisible
  // check below can tell whether they closed it.
  dialog.show();
  actions(dialog);
  // A dialog the actions accepted is already hidden and keeps its Accepted result; only one left
  // open is closed as by Cancel.
  if (dialog.isVisible()) dialog.done(QDialog::Rejected);
  return dialog.result();
}

std::unique_ptr<ProgressWindow> ScriptedDialogs::ShowProgress(QWidget*, const QString& text,
                                                              std::function<void()> onCancel) {
  events_.push_back({DialogEvent::Kind::Progress, text});
  // The zero-delay timer runs onCancel only once the event loop turns after ShowProgress returns,
  // never inside the call itself.
  if (pressCancel_) QTimer::singleShot(0, std::move(onCancel));
  // The action runs before the handle is returned, while the progress window counts as shown.
  if (whileProgressShows_) whileProgressShows_();
  // The callback captures this, so every progress handle must be destroyed before this
  // ScriptedDialogs.
  return std::make_unique<ScriptedProgress>([this] {
    events_.push_back({DialogEvent::Kind::ProgressClosed, QString()});
  });
}

// Always reports success, standing for a desktop that opens every document.
bool ScriptedDialogs::OpenDocument(const QString& path) {
  events_.push_back({DialogEvent::Kind::OpenDocument, path});
  return true;
}

// The title is not recorded; only the rich text becomes the event's text.
void ScriptedDialogs::ShowAbout(QWidget*, const QString&, const QString& richText) {
  events_.push_back({DialogEvent::Kind::About, richText});
}
