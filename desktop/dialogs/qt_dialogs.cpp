/*
 * Implements the Dialogs interface with modal Qt widgets. Each widget is built on the stack for
 * one call and run with exec, so a method returns only once the user has answered. Message boxes
 * go through ShowBox, which turns carriage returns into line feeds and forces plain text.
 * Cancelling gives an empty optional or a null pointer. AskForm returns one string per field, in
 * field order. The progress window is the exception: it lives as long as the pointer returned to
 * the caller.
 */
#include "dialogs/qt_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QUrl>
#include <functional>

#include "number_keys/decimal_comma.h"

namespace {

// A message echoes names and files as the user typed them; a "<" there is a character, never
// the start of markup that would restyle the box or put a link in it.
void ShowAsTyped(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

// Every plain-text message box goes through here. exec blocks until a button closes the box, and
// its int result is cast back to the StandardButton that was pressed. Passing NoButton as the
// default leaves Qt's own choice of default button in place.
QMessageBox::StandardButton ShowBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) {
  QMessageBox box(icon, caption, DisplayText(text), buttons, parent);
  ShowAsTyped(box);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The cursor in a form's entry, its text selected so that typing replaces it.
template <class Edit>
void TakeFocus(Edit* edit) {
  edit->selectAll();
  edit->setFocus();
}

}  // namespace

// The copy is needed because replace works in place, so the caller's text stays unchanged. "a\rb"
// becomes "a\nb", and a "\r\n" pair becomes two line feeds.
QString DisplayText(const QString& messageText) {
  QString shown = messageText;
  return shown.replace(QChar('\r'), QChar('\n'));
}

// Only appends a full stop, so "No data" shows as "No data.".
QString ErrorBoxText(const QString& message) { return message + QChar('.'); }

void QtDialogs::ShowWarning(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

void QtDialogs::ShowInformation(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok);
}

// Only Yes gives true; No, or closing the box, gives false.
bool QtDialogs::Confirm(QWidget* parent, const QString& text) {
  return ShowBox(parent, QMessageBox::Question, QStringLiteral("Confirm"), text,
                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Same as Confirm, except No is the default button, so pressing Enter answers No and the method
// returns false.
bool QtDialogs::ConfirmDiscard(QWidget* parent, const QString& text) {
  return ShowBox(parent, QMessageBox::Question, QStringLiteral("Confirm"), text,
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The box's caption is the application's name rather than a fixed word.
void QtDialogs::ShowError(QWidget* parent, const QString& message) {
  ShowBox(parent, QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(message),
          QMessageBox::Ok);
}

void QtDialogs::Beep() { QApplication::beep(); }

// An empty default suffix adds no extension to the typed name. Overwrite confirmation is left on,
// so the dialog asks before an existing file is replaced. Cancelling, or an empty selection, gives
// no path; otherwise the first selected path is returned.
std::optional<QString> QtDialogs::AskSaveFileName(QWidget* parent, const SaveFileRequest& request) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  dialog.selectFile(request.proposedPath);
  dialog.setDefaultSuffix(QString());
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setOption(QFileDialog::ReadOnly, false);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::AskOpenFileName(QWidget* parent, const QString& startFolder,
                                                  const QString& filter) {
  // getOpenFileName returns an empty string on cancel, which is turned into an empty optional.
  const QString path = QFileDialog::getOpenFileName(parent, QString(), startFolder, filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

// The choice buttons are added in the order of choices, next to Cancel, and the result is the
// index of the clicked one. With choices {"Save", "Discard"}, clicking Discard gives 1. Cancel, or
// closing the box, matches no choice button and gives an empty optional.
std::optional<int> QtDialogs::AskChoice(QWidget* parent, const QString& text,
                                        const QStringList& choices) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), DisplayText(text),
                  QMessageBox::Cancel, parent);
  ShowAsTyped(box);
  std::vector<QAbstractButton*> buttons;
  for (const QString& choice : choices)
    buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
  box.exec();
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    if (box.clickedButton() == buttons[k]) return static_cast<int>(k);
  }
  return std::nullopt;
}

// Each field gets a row in order, plus a reader that reads its widget after exec, so the returned
// texts line up with fields by index. The dialog owns the widgets, and the readers run only while
// it still exists.
std::optional<QStringList> QtDialogs::AskForm(QWidget* parent, const QString& title,
                                              const std::vector<FormField>& fields) {
  QDialog dialog(parent);
  dialog.setWindowTitle(title);
  // Wide enough for a reference typed in full.
  constexpr int kFormMinimumWidth = 480;
  dialog.setMinimumWidth(kFormMinimumWidth);
  auto* layout = new QFormLayout(&dialog);
  std::vector<std::function<QString()>> readers;
  for (const FormField& field : fields) {
    if (field.multiLine) {
      auto* edit = new QPlainTextEdit(field.text, &dialog);
      // Tab moves to the next field instead of typing a tab character into the text.
      edit->setTabChangesFocus(true);
      layout->addRow(field.label, edit);
      readers.emplace_back([edit] { return edit->toPlainText(); });
      if (field.focused) TakeFocus(edit);
    } else {
      auto* edit = new QLineEdit(field.text, &dialog);
      if (field.numeric) TakeCommaAsPoint(edit);
      layout->addRow(field.label, edit);
      readers.emplace_back([edit] { return edit->text(); });
      if (field.focused) TakeFocus(edit);
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addRow(buttons);
  // Cancel or closing the window drops every edit and returns no texts.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList texts;
  for (const auto& read : readers) texts.push_back(read());
  return texts;
}

// The printer is created first so that the dialog writes the user's settings into it. On cancel
// the printer is destroyed and null is returned; otherwise ownership passes to the caller.
std::unique_ptr<QPrinter> QtDialogs::AskPrinter(QWidget* parent) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), parent);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

void QtDialogs::CopyToClipboard(const QString& plainText, const QString& html) {
  // Plain and HTML text go in one QMimeData so that the program pasting can pick either. The
  // clipboard takes ownership of data.
  auto* data = new QMimeData;
  data->setText(plainText);
  data->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

// Lives exactly as long as the ProgressWindow handed to the caller; its dialog is destroyed with
// it.
class QtProgressWindow : public ProgressWindow {
 public:
  QtProgressWindow(QWidget* parent, const QString& text, std::function<void()> onCancel)
      : dialog_(text, QStringLiteral("Cancel"), 0, 0, parent) {
    // No steps to count: the bar moves to and fro while the window is open.
    dialog_.setWindowModality(Qt::ApplicationModal);
    // A minimum duration of 0 shows the window at once rather than after Qt's usual delay.
    dialog_.setMinimumDuration(0);
    // With auto-close and auto-reset off, neither reset nor reaching the range's end hides the
    // window.
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    QObject::connect(&dialog_, &QProgressDialog::canceled, &dialog_,
                     [this, onCancel = std::move(onCancel)] {
                       dialog_.setLabelText(QStringLiteral("Cancelling..."));
                       onCancel();
                     });
    dialog_.show();
  }

 private:
  QProgressDialog dialog_;
};

}  // namespace

int QtDialogs::RunDialog(QDialog& dialog) { return dialog.exec(); }

std::unique_ptr<ProgressWindow> QtDialogs::ShowProgress(QWidget* parent, const QString& text,
                                                        std::function<void()> onCancel) {
  return std::make_unique<QtProgressWindow>(parent, text, std::move(onCancel));
}

// Only the clipboard's plain-text form is read.
QString QtDialogs::ClipboardText() { return QGuiApplication::clipboard()->text(); }

// Hands the file to the desktop's default program for its type; false means it could not be
// opened.
bool QtDialogs::OpenDocument(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// Goes straight to Qt's about box without ShowBox, so richText keeps its markup and no carriage
// returns are converted.
void QtDialogs::ShowAbout(QWidget* parent, const QString& title, const QString& richText) {
  QMessageBox::about(parent, title, richText);
}
