/*
 * Implements QtDialogs with Qt widgets. Every message box goes through ShowBox, which turns
 * carriage returns into line feeds, runs the box modally and returns the button pressed. The other
 * members wrap a save-file dialog, the default printer, the clipboard and a busy progress window.
 * A progress window lives as long as the object ShowProgress returns, so the caller closes it by
 * destroying that object.
 */
#include "dialogs/qt_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

namespace {

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                    const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, DisplayText(text), buttons, parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

// The replacement works on a local copy, so the caller's string is untouched; "a\rb" shows as two
// lines.
QString DisplayText(const QString& messageText) {
  QString shown = messageText;
  return shown.replace(QChar('\r'), QChar('\n'));
}

QString ErrorBoxText(const QString& message) { return message + QChar('.'); }

void QtDialogs::ShowWarning(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Warning, QStringLiteral("Warning"), text, QMessageBox::Ok);
}

void QtDialogs::ShowInformation(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok);
}

// True only for Yes; any other result counts as a refusal.
bool QtDialogs::Confirm(QWidget* parent, const QString& text) {
  return ShowBox(parent, QMessageBox::Question, QStringLiteral("Confirm"), text,
                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Captioned with the application's name, and ErrorBoxText adds a closing period, so "Disk full"
// appears as "Disk full.".
void QtDialogs::ShowError(QWidget* parent, const QString& message) {
  ShowBox(parent, QMessageBox::Critical, QApplication::applicationName(), ErrorBoxText(message),
          QMessageBox::Ok);
}

void QtDialogs::Beep() { QApplication::beep(); }

std::optional<QString> QtDialogs::AskSaveFileName(QWidget* parent, const SaveFileRequest& request) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(request.filter);
  dialog.selectFile(request.proposedPath);
  dialog.setDefaultSuffix(QString());
  // Overwrite confirmation stays on, and an empty default suffix leaves the typed name as it is.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // Cancelling, or accepting with nothing selected, gives nullopt; otherwise the first selected
  // path is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::unique_ptr<QPrinter> QtDialogs::DefaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // With no default printer the result is nullptr rather than a printer object.
  if (info.isNull()) return nullptr;
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

void QtDialogs::CopyToClipboard(const QString& plainText, const QString& html) {
  // The clipboard takes ownership of the QMimeData, so it is not deleted here; plain text and HTML
  // are both offered so a paste target can pick either.
  auto* data = new QMimeData;
  data->setText(plainText);
  data->setHtml(html);
  QGuiApplication::clipboard()->setMimeData(data);
}

namespace {

class QtProgressWindow : public ProgressWindow {
 public:
  QtProgressWindow(QWidget* parent, const QString& text, std::function<void()> onCancel)
      : dialog_(text, QStringLiteral("Cancel"), 0, 0, parent) {
    // No steps to count: the bar moves to and fro while the window is open.
    dialog_.setWindowModality(Qt::ApplicationModal);
    // The window appears at once, and neither autoClose nor autoReset is on, so it stays open
    // until this object is destroyed.
    dialog_.setMinimumDuration(0);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    // The connection's context is dialog_, so it ends when the dialog is destroyed and the
    // captured this cannot be used afterwards. Cancel only relabels the window and calls onCancel;
    // the window itself stays open.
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

std::unique_ptr<ProgressWindow> QtDialogs::ShowProgress(QWidget* parent, const QString& text,
                                                        std::function<void()> onCancel) {
  return std::make_unique<QtProgressWindow>(parent, text, std::move(onCancel));
}
