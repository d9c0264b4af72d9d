/*
 * Backs the help actions: finding and opening the manual, the version sentence, the About box, the
 * citation box and the manual shortcut. Every message, file opening and clipboard copy goes
 * through Dialogs. ManualPath prefers the manual in the installed documentation folder and falls
 * back to the build tree's manual, whose path is compiled in.
 */
#include "program_help/program_help.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QWidget>
#include <QtGlobal>

#include "descriptions/citation.h"
#include "dialogs/dialogs.h"
#include "dialogs/guarded.h"
#include "program_help/install_layout.h"

namespace {

const QString kManualFile = QStringLiteral("manual.html");
const QString kNoManual =
    QStringLiteral("The manual is not installed. It comes with the quenlock package.");
const QString kNoViewer = QStringLiteral("No program on this computer would open the manual:\r%1");

}  // namespace

QString ManualPath(const QString& programFolder) {
  const QString docFolder = InstalledDocFolder(programFolder);
  // When the program is not installed, the installed path stays empty and the loop skips it.
  const QString installed = docFolder.isEmpty() ? QString() : QDir(docFolder).filePath(kManualFile);
  for (const QString& path : {installed, QStringLiteral(QUENLOCK_BUILD_MANUAL)})
    if (!path.isEmpty() && QFileInfo::exists(path)) return path;
  return {};
}

void OpenManual(Dialogs& dialogs, QWidget* parent) {
  const QString path = ManualPath(QCoreApplication::applicationDirPath());
  // A missing manual gets an information box. A manual that no program would open gets a warning
  // naming its path with the platform's separators.
  if (path.isEmpty())
    dialogs.ShowInformation(parent, kNoManual);
  else if (!dialogs.OpenDocument(path))
    dialogs.ShowWarning(parent, kNoViewer.arg(QDir::toNativeSeparators(path)));
}

namespace {

// The day this file was compiled, which a reproducible build sets from its sources' date.
QString BuildDate() {
  // __DATE__ pads days below ten with an extra space, which simplified() collapses so that the "d"
  // format matches. An unparsable date falls back to the raw text.
  const QDate date =
      QDate::fromString(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
  return date.isValid() ? date.toString(Qt::ISODate) : QString::fromLatin1(__DATE__);
}

}  // namespace

QString VersionSentence() {
  return QStringLiteral("(This is version %1, built on %2. Press F1 for the manual.)")
      .arg(QStringLiteral(QUENLOCK_VERSION), BuildDate());
}

QString AboutText() {
  return QStringLiteral(
             "<h3>Quenlock %1</h3>"
             "<p>Compares one person, the case, with a control sample known only from its "
             "published summary statistics.</p>"
             "<p>Copyright 2026 The Quenlock developers.<br>"
             "Quenlock is free software under the GNU General Public License, version 3 or any "
             "later version (GPL-3.0-or-later). It comes with no warranty.</p>"
             "<p>Built with Qt %2 (Widgets, Print Support, Charts, SVG), SQLite and "
             "nlohmann-json.</p>"
             "<p><b>%3:</b> %4</p>")
      .arg(QStringLiteral(QUENLOCK_VERSION), QString::fromLatin1(qVersion()),
           QString::fromUtf8(kCitationHeading),
           QString::fromStdString(CitationReference()).toHtmlEscaped());
}

void ShowAboutBox(Dialogs& dialogs, QWidget* parent) {
  dialogs.ShowAbout(parent, QStringLiteral("About Quenlock"), AboutText());
}

QString CitationBoxText() {
  QString html;
  for (const QString& paragraph :
       QString::fromStdString(CitationText()).split(QStringLiteral("\n\n"))) {
    // Paragraphs are split at blank lines, then each is trimmed, escaped and wrapped in its own
    // paragraph tag.
    html += QStringLiteral("<p>%1</p>").arg(paragraph.trimmed().toHtmlEscaped());
  }
  return html + QStringLiteral("<p>The reference is on the clipboard, ready to paste.</p>");
}

void ShowCitationBox(Dialogs& dialogs, QWidget* parent) {
  const QString reference = QString::fromStdString(CitationReference());
  // The reference goes to the clipboard as plain text and as escaped HTML before the box opens, so
  // the box's last sentence is already true when it appears.
  dialogs.CopyToClipboard(reference, reference.toHtmlEscaped());
  dialogs.ShowAbout(parent, QStringLiteral("How to Cite Quenlock"), CitationBoxText());
}

void AddManualKey(Dialogs& dialogs, QWidget* window) {
  // HelpContents is the platform's standard help key. The shortcut is a child of the window and
  // goes away with it.
  auto* key = new QShortcut(QKeySequence(QKeySequence::HelpContents), window);
  // Passing the window as context disconnects the handler when the window is destroyed. Dialogs is
  // captured by reference, so it must outlive the window.
  QObject::connect(key, &QShortcut::activated, window, [&dialogs, window] {
    RunGuarded(dialogs, window, [&] { OpenManual(dialogs, window); });
  });
}
