#pragma once
// Dialogs as a person sees them: Qt message boxes, Qt's save-file and print dialogs, the system
// clipboard, the desktop's beep and its viewer of documents.

#include "dialogs/dialogs.h"

class QtDialogs : public Dialogs {
 public:
  void ShowWarning(QWidget* parent, const QString& text) override;
  void ShowInformation(QWidget* parent, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& text) override;
  bool ConfirmDiscard(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& message) override;
  void Beep() override;
  std::optional<int> AskChoice(QWidget* parent, const QString& text,
                               const QStringList& choices) override;
  std::optional<QStringList> AskForm(QWidget* parent, const QString& title,
                                     const std::vector<FormField>& fields) override;
  std::unique_ptr<QPrinter> AskPrinter(QWidget* parent) override;
  void CopyToClipboard(const QString& plainText, const QString& html) override;
  QString ClipboardText() override;
  int RunDialog(QDialog& dialog) override;
  std::unique_ptr<ProgressWindow> ShowProgress(QWidget* parent, const QString& text,
                                               std::function<void()> onCancel) override;
  bool OpenDocument(const QString& path) override;
  void ShowAbout(QWidget* parent, const QString& title, const QString& richText) override;

 protected:
  std::optional<QString> AskSaveFileName(QWidget* parent, const SaveFileRequest& request) override;
  std::optional<QString> AskOpenFileName(QWidget* parent, const QString& startFolder,
                                         const QString& filter) override;
};

// Message texts use carriage returns as line breaks; Qt's boxes want line feeds.
QString DisplayText(const QString& messageText);
// The text of the application's default error box for an error message.
QString ErrorBoxText(const QString& message);
