/*
 * Tests the case-series window, which takes cases from a paste, from typing or from an imported
 * CSV, runs them against the worksheet's control sample and shows, exports and reports the
 * results. The fixture builds one window over a worksheet model, a report log and a bare widget
 * standing in for the viewer, with dialogs and clipboard scripted in advance. Each test queues its
 * dialog answers before the click that asks. Output is checked against the quenlock-cli tool run
 * on an equivalent case file, so the window's CSV and reports must match the command line byte for
 * byte.
 */
#include "case_series_window/case_series_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "case_series_window/series_results_model.h"
#include "cases/pasted_cases.h"
#include "desktop_models/analysis_options.h"
#include "desktop_models/report_log.h"
#include "desktop_models/worksheet_model.h"
#include "samples/sample_store.h"
#include "support/results_button.h"
#include "support/scripted_dialogs.h"

namespace {

// The six control statistics in the worksheet's field order; CliOutput passes the same values as
// --mean-x, --sd-x, --mean-y, --sd-y, --t and --n, so both sides analyse against one sample.
const std::array<std::string, kSampleStatCount> kControls = {"100", "15", "90", "12", "6.5", "40"};
// A run of a few thousand cases on two threads finishes well inside this.
constexpr int kRunTimeoutMs = 120000;

// Gives each test a fresh window, worksheet, dialogs and temporary folder.
class CaseSeriesTest : public ::testing::Test {
 protected:
  // The worksheet fields are filled before the window is built so the window starts with a
  // complete control sample. The library path names a file not yet in the temporary folder, so the
  // library starts empty until a test adds to it.
  CaseSeriesTest() {
    for (int k = 1; k <= kSampleStatCount; ++k) worksheet.SetFieldText(k, kControls[k - 1]);
    window = std::make_unique<CaseSeriesWindow>(
        dialogs, CaseSeriesSetup{worksheet, reports,
                                 folder.filePath(QStringLiteral("no-library.sqlite")), &viewer});
  }

  template <typename T>
  T* Find(const char* name) const {
    // A missing control records a failure naming the object, and the caller gets null.
    T* control = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* button) { Find<QPushButton>(button)->click(); }

  void Paste(const QString& text) {
    dialogs.SetClipboardText(text);
    Click("cmdPaste");
  }

  void RunAndWait() {
    // The spy exists before the click, so a run that finishes inside click() is still counted;
    // hence count() is checked before waiting.
    QSignalSpy finished(window.get(), &CaseSeriesWindow::runFinished);
    Click("cmdRun");
    ASSERT_TRUE(finished.count() > 0 || finished.wait(kRunTimeoutMs));
  }

  // The table of cases' rows as typed, the blank row for a new case left out.
  std::vector<CaseEntry> Cases() const {
    const QAbstractItemModel& model = *Find<QTableView>("cases")->model();
    std::vector<CaseEntry> cases;
    for (int row = 0; row < model.rowCount(); ++row) {
      const auto text = [&](int column) {
        return model.index(row, column).data(Qt::EditRole).toString().toStdString();
      };
      // A row is dropped only when ID, X and Y are all empty, so a row with just an ID still
      // counts as a case.
      if (text(0).empty() && text(1).empty() && text(2).empty()) continue;
      cases.push_back({text(0), text(1), text(2)});
    }
    return cases;
  }
  const QAbstractItemModel& Results() const { return *Find<QTableView>("resultsTable")->model(); }
  QString Cell(int row, int column) const {
    return Results().index(row, column).data(Qt::DisplayRole).toString();
  }
  // The message is always the model's last column, whatever the header holds before it.
  int MessageColumn() const { return Results().columnCount() - 1; }
  // The results table's columns, in order.
  QStringList Header() const {
    QStringList names;
    // Uses the CSV name role rather than the display text, so the list can be compared with the
    // command line's CSV header.
    for (int column = 0; column < Results().columnCount(); ++column)
      names << Results()
                   .headerData(column, Qt::Horizontal, SeriesResultsModel::kCsvNameRole)
                   .toString();
    return names;
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QByteArray Exported() {
    const QString path = folder.filePath(QStringLiteral("exported.csv"));
    // The save answer is queued before the click, since the export asks for its path inside the
    // click.
    dialogs.AnswerNextSaveFile(path);
    Click("cmdExport");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  // quenlock-cli on a case file of the same cases, with the same control sample.
  QByteArray CliOutput(const QByteArray& caseFile, const QStringList& options,
                       QByteArray* errors = nullptr) {
    const QString path = WriteFile(QStringLiteral("cases.csv"), caseFile);
    // Same statistics as kControls, in the same order as the worksheet fields.
    QStringList arguments = {"--mean-x", "100", "--sd-x", "15",  "--mean-y", "90",      "--sd-y",
                             "12",       "--t", "6.5",    "--n", "40",       "--cases", path};
    arguments << options;
    QProcess cli;
    cli.start(QStringLiteral(QUENLOCK_CLI_PATH), arguments);
    EXPECT_TRUE(cli.waitForFinished(kRunTimeoutMs));
    if (errors != nullptr) *errors = cli.readAllStandardError();
    return cli.readAllStandardOutput();
  }

  // The message the command line gives for a line of its case file, its line breaks as spaces.
  static QString CliMessage(const QByteArray& errors, int line) {
    static const QRegularExpression kNextLine(QStringLiteral("\n[^\n]*cases\\.csv line "));
    const QString message = QString::fromUtf8(errors)
                                .section(QStringLiteral("cases.csv line %1: ").arg(line), 1)
                                .section(kNextLine, 0, 0);
    return message.trimmed().replace(QRegularExpression(QStringLiteral("\n+")),
                                     QStringLiteral(" "));
  }

  // Declared first, so it is destroyed last, after the window has let go of any file in it.
  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  AnalysisOptions options;
  // Built from the options declared just above it; member order sets the order of construction, so
  // options must stay first.
  WorksheetModel worksheet{{}, options};
  ReportLog reports;
  QWidget viewer;  // stands in for the results viewer, which shows the reports
  // Declared last, so it is destroyed first, while the worksheet, log and viewer it refers to
  // still exist.
  std::unique_ptr<CaseSeriesWindow> window;
};

// The same cases as a spreadsheet's paste and as the command line's case file; the third holds a
// text where a score belongs, the fifth a quoted ID with a comma.
const QString kPasted = QStringLiteral(
    "ID\tX\tY\nA1\t110\t80\nA2\t95.5\t91\nA3\tabc\t91\nA4\t-3\t140\n\"B, 5\"\t 120 \t60\n");
// The quoted ID is written with doubled quotes, so it reads back as "B, 5" with its quotes kept,
// as the pasted ID at index 5 in kPasted keeps them.
const QByteArray kCaseFile =
    "id,case_x,case_y\nA1,110,80\nA2,95.5,91\nA3,abc,91\nA4,-3,140\n\"\"\"B, 5\"\"\", 120 ,60\n";

TEST_F(CaseSeriesTest, ExportedCsvHasTheCommandLinesBytesAndABadRowStopsNoOther) {
  Paste(kPasted);
  ASSERT_EQ(Cases().size(), 5u);
  RunAndWait();
  QByteArray cliErrors;
  EXPECT_EQ(Exported(), CliOutput(kCaseFile, {"--format", "csv"}, &cliErrors));

  const QString cliError = CliMessage(cliErrors, 4);
  EXPECT_EQ(Cell(2, MessageColumn()), cliError);
  EXPECT_TRUE(cliError.startsWith(QStringLiteral("INPUT ERROR")));
  // Every other row, including A4 with its negative score and the quoted ID with spaces around
  // 120, still gets an r.
  for (const int row : {0, 1, 3, 4}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Cell(row, MessageColumn()), QString());
    EXPECT_FALSE(Cell(row, 3).isEmpty()) << "r is shown";
  }
  // The report's precisions: r to four places, the predicted score to three, pct to six.
  EXPECT_EQ(Cell(0, 3), QStringLiteral("0.7620"));
  // The predicted score in column 7 has exactly one point and three places after it.
  EXPECT_EQ(Cell(0, 7).count(QChar('.')) == 1 && Cell(0, 7).section(QChar('.'), 1).size() == 3,
            true);
  EXPECT_EQ(Cell(0, 16).section(QChar('.'), 1).size(), 6);
}

// The table reads in words; what every row shares stands once above it, and the message of a
// refused row beside its scores.
TEST_F(CaseSeriesTest, TheTableShowsTheSharedFiguresOnceAndTheMessageBesideTheScores) {
  Paste(kPasted);
  RunAndWait();
  const auto* table = Find<QTableView>("resultsTable");
  const auto* shared = Find<QLabel>("lblShared");
  EXPECT_FALSE(shared->isHidden());
  // The worked example's figures, as its report gives them.
  EXPECT_EQ(shared->text(), QStringLiteral("The same for every case: r = 0.7620, Intercept = "
                                           "29.0388, Slope = 0.6096, SE of estimate = 7.8723, "
                                           "df = 38"));
  const QAbstractItemModel& model = Results();
  std::vector<QString> hidden;
  for (int column = 0; column < model.columnCount(); ++column)
    if (table->isColumnHidden(column))
      hidden.push_back(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
  EXPECT_EQ(hidden, (std::vector<QString>{"r", "Intercept", "Slope", "SE of estimate", "df"}));
  EXPECT_EQ(model.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Predicted Y"));
  EXPECT_EQ(model.headerData(7, Qt::Horizontal, Qt::ToolTipRole).toString(),
            QStringLiteral("predicted in the exported CSV"));
  // The message column is moved to visual place 3 while it stays last in the model, so exports and
  // copies keep the CSV order.
  EXPECT_EQ(table->horizontalHeader()->visualIndex(MessageColumn()), 3) << "after ID, X and Y";
  // The long message of the refused row wraps in its cell, whole; the others keep one line.
  const QString message = Cell(2, MessageColumn());
  const int width = table->columnWidth(MessageColumn());
  const QFontMetrics metrics = table->fontMetrics();
  ASSERT_GT(metrics.horizontalAdvance(message), width);
  // The text is wrapped to the column width less 8 pixels. Row 2 must be at least as tall as that
  // wrapped text, and row 1 must be shorter.
  const QRect wrapped = metrics.boundingRect(QRect(0, 0, width - 8, 0), Qt::TextWordWrap, message);
  EXPECT_GE(table->rowHeight(2), wrapped.height());
  EXPECT_LT(table->rowHeight(1), wrapped.height());
  const QString legend = Find<QLabel>("lblLegend")->text();
  for (const char* mark : {"marked", "not analysed", "out of date"})
    EXPECT_TRUE(legend.contains(QString::fromUtf8(mark))) << mark;
}

TEST_F(CaseSeriesTest, OneSidedLimitsExportAsTheCommandLineWritesThem) {
  options.SetLimits(LimitsChoice::OneSidedUpper);
  Paste(kPasted);
  RunAndWait();
  EXPECT_EQ(Exported(), CliOutput(kCaseFile, {"--format", "csv", "--limits", "upper"}));
}

TEST_F(CaseSeriesTest, ReportsGoToTheViewerAsTheCommandLinePrintsThem) {
  worksheet.SetNotes("first note");
  Paste(kPasted);
  RunAndWait();
  Click("cmdSendReports");
  QString cli = QString::fromUtf8(CliOutput(kCaseFile, {"--notes", "first note"}));
  // The command line names a case by its line in the file, the window by its row in the table,
  // which is one less for a file without blank lines: its header is line 1.
  const QRegularExpression filePlace(QStringLiteral(R"(\(line (\d+)\)$)"),
                                     QRegularExpression::MultilineOption);
  for (auto found = filePlace.match(cli); found.hasMatch(); found = filePlace.match(cli)) {
    const int row = found.captured(1).toInt() - 1;
    cli.replace(found.capturedStart(), found.capturedLength(), QStringLiteral("(row %1)").arg(row));
  }
  EXPECT_TRUE(cli.contains(QStringLiteral("\nCase A2 (row 2)\n"))) << cli.toStdString();
  // The log's text lacks the command line's final line break, so one is added before comparing.
  EXPECT_EQ(reports.Text() + '\n', cli.toStdString());
  EXPECT_TRUE(viewer.isVisible());
}

TEST_F(CaseSeriesTest, AWrongCountOfColumnsIsRefusedAndTheTableKeepsItsCases) {
  Paste(QStringLiteral("A1\t110\t80\n"));
  // The second paste is refused as a whole, though only its first line is named. The case from the
  // first paste survives.
  Paste(QStringLiteral("A2\t95\t91\t7\nA3\t1\t2\t3\n"));
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::Warning),
            std::vector<QString>{QStringLiteral(
                "Line 1 of the pasted text has 4 columns; expected 3 columns (ID, X, Y) or 2 "
                "columns (X, Y), separated by tabs.")});
  EXPECT_EQ(Cases(), (std::vector<CaseEntry>{{"A1", "110", "80"}}));
}

TEST_F(CaseSeriesTest, TextInAScoreMarksThatRowOnly) {
  Paste(QStringLiteral("A1\t110\t80\nA2\tn/a\t91\n"));
  const QAbstractItemModel& model = *Find<QTableView>("cases")->model();
  EXPECT_FALSE(model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
  EXPECT_TRUE(model.data(model.index(1, 1), Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model.data(model.index(1, 2), Qt::BackgroundRole).isValid());
}

TEST_F(CaseSeriesTest, ImportsACaseFileAndRefusesWhatIsNotOne) {
  Paste(QStringLiteral("A0\t100\t90\n"));
  // Each pair holds a file's bytes and the warning expected for it; the names are listed
  // separately, in the same order.
  const std::pair<QByteArray, QString> refused[] = {
      {QByteArray(), "Cannot import empty.csv: the file is empty; it needs a header line."},
      {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "Cannot import binary.csv: line 1: the header must be case_x,case_y or id,case_x,case_y."},
      {QByteArray("case_x,case_y\n110,80\n\"95,91\n"),
       "Cannot import broken.csv: line 3: a quoted field is not closed properly."},
      {QByteArray("id,case_x,case_y\n\"A\nB\",110,80\nC,110,80\n"),
       "Cannot import linebreak.csv: line 2: a quoted field holds a line break; a case takes one "
       "line."},
      {QByteArray("id,case_x,case_y,sd_x\nA1,110,80,15\n"),
       "Cannot import halfcontrols.csv: line 1: the header needs all six of mean_x, sd_x, mean_y, "
       "sd_y, t and n, or none."},
  };
  const QString names[] = {"empty.csv", "binary.csv", "broken.csv", "linebreak.csv",
                           "halfcontrols.csv"};
  for (std::size_t k = 0; k < std::size(refused); ++k) {
    SCOPED_TRACE(names[k].toStdString());
    // Events are cleared before each import so the comparison sees only that file's warning.
    dialogs.ClearEvents();
    dialogs.AnswerNextOpenFile(WriteFile(names[k], refused[k].first));
    Click("cmdImport");
    EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::Warning), std::vector<QString>{refused[k].second});
  }
  dialogs.ClearEvents();
  dialogs.AnswerNextOpenFile(folder.filePath(QStringLiteral("missing.csv")));
  Click("cmdImport");
  EXPECT_EQ(
      dialogs.Texts(DialogEvent::Kind::Warning),
      std::vector<QString>{QStringLiteral("Cannot import missing.csv: there is no such file.")});
  // The one pasted case from the start is still there after all the refused imports.
  EXPECT_EQ(Cases().size(), 1u) << "the table keeps what it had";

  dialogs.AnswerNextOpenFile(WriteFile(QStringLiteral("good.csv"), kCaseFile));
  Click("cmdImport");
  // One pasted case plus five imported ones: an import appends to the table instead of replacing
  // it.
  ASSERT_EQ(Cases().size(), 6u);
  EXPECT_EQ(Cases()[5], (CaseEntry{"\"B, 5\"", " 120 ", "60"}));
}

// The table takes a file headed as a paste may be, its columns by their places.
TEST_F(CaseSeriesTest, ImportTakesTheHeadersAPasteTakes) {
  struct Row {
    const char* name;
    QByteArray file;
    std::vector<CaseEntry> cases;
  };
  const Row rows[] = {
      {"idxy.csv", "ID,X,Y\nA1,110,80\n", {{"A1", "110", "80"}}},
      {"xy.csv", "Score X,Score Y\r\n95,91\r\n", {{"", "95", "91"}}},
      {"names.csv", "patient,memory,naming\nB2,1.5,-2\n", {{"B2", "1.5", "-2"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clearing a table that holds cases asks first, so a yes is queued. On the first pass the
    // table is empty, so no answer is queued.
    if (!Cases().empty()) dialogs.AnswerNextConfirm(true);
    Click("cmdClearCases");
    dialogs.AnswerNextOpenFile(WriteFile(QString::fromLatin1(row.name), row.file));
    Click("cmdImport");
    EXPECT_EQ(dialogs.Count(DialogEvent::Kind::Warning), 0);
    EXPECT_EQ(Cases(), row.cases);
  }
  dialogs.AnswerNextOpenFile(WriteFile(QStringLiteral("noheader.csv"), "A1,110,80\n"));
  Click("cmdImport");
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::Warning),
            std::vector<QString>{"Cannot import noheader.csv: line 1: the header must be "
                                 "case_x,case_y or id,case_x,case_y."})
      << "a file still needs its header line";
}

// Rows with controls of their own beside rows that take the window's; one gives a text for sd_x,
// one leaves mean_y empty. Both are bad rows as the command line words them, and the rest run.
TEST_F(CaseSeriesTest, ImportedRowsRunAgainstTheirOwnControlsAndExportAsTheCommandLine) {
  // A1 leaves its controls empty and takes the window's, A2 brings its own, A3 and A4 are the bad
  // rows, and A5 brings the window's values, with spaces around 100.
  const QByteArray file =
      "id,case_x,case_y,mean_x,sd_x,mean_y,sd_y,t,n\n"
      "A1,110,80,,,,,,\n"
      "A2,110,80,105,14,95,11,5.2,60\n"
      "A3,110,80,105,abc,95,11,5.2,60\n"
      "A4,110,80,105,14,,11,5.2,60\n"
      "A5,-3,140, 100 ,15,90,12,6.5,40\n";
  dialogs.AnswerNextOpenFile(WriteFile(QStringLiteral("own.csv"), file));
  Click("cmdImport");
  const QAbstractItemModel& entries = *Find<QTableView>("cases")->model();
  ASSERT_EQ(Cases().size(), 5u);
  const int controlsColumn = 3;
  EXPECT_EQ(entries.headerData(controlsColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Controls"));
  EXPECT_EQ(entries.index(0, controlsColumn).data().toString(), QString());
  EXPECT_EQ(entries.index(1, controlsColumn).data().toString(), QStringLiteral("own"));
  // The marker for own controls cannot be edited in the table.
  EXPECT_FALSE(entries.flags(entries.index(1, controlsColumn)) & Qt::ItemIsEditable);

  RunAndWait();
  QByteArray cliErrors;
  const QByteArray cli = CliOutput(file, {"--format", "csv"}, &cliErrors);
  EXPECT_EQ(Exported(), cli);
  EXPECT_TRUE(cli.startsWith("id,mean_x,sd_x,mean_y,sd_y,paired_t,n,case_x,case_y,r,"));
  // One header line plus one line for each of the five rows, the bad ones included.
  EXPECT_EQ(cli.count('\n'), 6) << "the header and every row, the bad ones in their places";
  // The table shows the CSV's columns, the controls each row used among them, its error column
  // as the message.
  EXPECT_EQ((Header().join(QChar(',')) + QChar('\n')).toStdString(),
            cli.left(cli.indexOf('\n') + 1).replace(",error\n", ",message\n").toStdString());
  const int rColumn = static_cast<int>(Header().indexOf(QStringLiteral("r")));
  EXPECT_EQ(Cell(0, 1), QStringLiteral("100"));
  EXPECT_EQ(Cell(1, 1), QStringLiteral("105"));
  // A5's " 100 " is shown trimmed, like A1's value taken from the window.
  EXPECT_EQ(Cell(4, 1), QStringLiteral("100"));
  EXPECT_EQ(Cell(3, 1), QString()) << "a row whose controls were refused shows none";
  // The same scores give other figures against their own controls than against the window's,
  // so r stays in the table.
  EXPECT_NE(Cell(0, rColumn), Cell(1, rColumn));
  EXPECT_FALSE(Find<QTableView>("resultsTable")->isColumnHidden(rColumn));
  EXPECT_TRUE(CliMessage(cliErrors, 4).startsWith(QStringLiteral("INPUT ERROR")));
  EXPECT_EQ(Cell(2, MessageColumn()), CliMessage(cliErrors, 4));
  EXPECT_EQ(Cell(3, MessageColumn()),
            QStringLiteral("the row leaves mean_y empty; give all six of mean_x, sd_x, mean_y, "
                           "sd_y, t and n, or none"));
  EXPECT_EQ(Cell(3, MessageColumn()), CliMessage(cliErrors, 5));
  for (const int row : {0, 1, 4}) EXPECT_EQ(Cell(row, MessageColumn()), QString()) << row;
}

// Every row brings its own controls, so the window's empty fields are not a fault. A library
// sample is found by its name in any case of A-Z, and gives what its six statistics give.
TEST_F(CaseSeriesTest, RowsWithTheirOwnControlsNeedNoneFromTheWindow) {
  // All six worksheet fields are emptied, so only the rows' own controls or the library can supply
  // a sample.
  for (int k = 1; k <= kSampleStatCount; ++k) worksheet.SetFieldText(k, "");
  ControlSample norms;
  norms.name = "Norms 2019";
  norms.stats = {"105", "14", "95", "11", "5.2", "60"};
  // The sample is written to the same path the window was given, and ReloadSamples makes the
  // window read it, since the window has already loaded the library.
  SampleStore(folder.filePath(QStringLiteral("no-library.sqlite")).toStdString()).Add(norms);
  window->ReloadSamples();
  dialogs.AnswerNextOpenFile(
      WriteFile(QStringLiteral("own.csv"),
                "case_x,case_y,sample,mean_x,sd_x,mean_y,sd_y,t,n\n"
                "110,80,,105,14,95,11,5.2,60\n110,80,norms 2019,,,,,,\n110,80,Missing,,,,,,\n"));
  Click("cmdImport");
  // The table keeps the sample name as typed, in lower case, although the library holds "Norms
  // 2019".
  EXPECT_EQ(Find<QTableView>("cases")->model()->index(1, 3).data().toString(),
            QStringLiteral("norms 2019"));
  RunAndWait();
  EXPECT_EQ(dialogs.Count(DialogEvent::Kind::Warning), 0);
  EXPECT_EQ(Cell(0, MessageColumn()), QString());
  EXPECT_EQ(Cell(1, MessageColumn()), QString());
  const int rColumn = static_cast<int>(Header().indexOf(QStringLiteral("r")));
  // The named sample has the same six statistics as row 0's own controls, so both rows must give
  // the same r.
  EXPECT_EQ(Cell(1, rColumn), Cell(0, rColumn));
  EXPECT_FALSE(Cell(1, rColumn).isEmpty());
  EXPECT_EQ(Cell(2, MessageColumn()),
            QStringLiteral("there is no sample named 'Missing' in the library"));
}

TEST_F(CaseSeriesTest, CancelKeepsTheCasesDoneAndMarksTheRestNotRun) {
  constexpr int kCases = 20000;
  QString text;
  // X runs through 90 to 129 (90 + k % 40), and every case has Y = 80.
  for (int k = 0; k < kCases; ++k) text += QStringLiteral("C%1\t%2\t80\n").arg(k).arg(90 + k % 40);
  Paste(text);
  QSignalSpy finished(window.get(), &CaseSeriesWindow::runFinished);
  Click("cmdRun");
  // While the run works, Run is disabled and Cancel is enabled.
  EXPECT_FALSE(Find<QPushButton>("cmdRun")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("cmdCancel")->isEnabled());
  // The window goes on handling events while the run works.
  for (int k = 0; k < 1000 && Cell(0, 3).isEmpty(); ++k) QTest::qWait(5);
  ASSERT_FALSE(Cell(0, 3).isEmpty());
  Click("cmdCancel");
  ASSERT_TRUE(finished.count() > 0 || finished.wait(kRunTimeoutMs));

  const int rows = Results().rowCount();
  ASSERT_EQ(rows, kCases);
  EXPECT_FALSE(Cell(0, 3).isEmpty());
  EXPECT_EQ(Cell(rows - 1, MessageColumn()), QStringLiteral("not run"));
  EXPECT_TRUE(Cell(rows - 1, 3).isEmpty());
  int done = 0;
  for (int row = 0; row < rows; ++row) done += Cell(row, 3).isEmpty() ? 0 : 1;
  // Fewer than all cases have results, which shows the cancel cut the run short.
  EXPECT_LT(done, kCases);
  EXPECT_TRUE(Find<QPushButton>("cmdRun")->isEnabled());
  // The rows done are exported, and only they, once the user has agreed to a cut-short file,
  // whose proposed name says so.
  dialogs.AnswerNextConfirm(false);
  Click("cmdExport");
  EXPECT_EQ(dialogs.Count(DialogEvent::Kind::SaveFile), 0);
  const QString asked = dialogs.Texts(DialogEvent::Kind::Confirm).back();
  EXPECT_TRUE(asked.startsWith(
      QStringLiteral("The run was cancelled: %1 of %2 cases have results").arg(done).arg(kCases)))
      << asked.toStdString();
  dialogs.AnswerNextConfirm(true);
  // The exported lines are the header plus one line for each case that was done.
  EXPECT_EQ(Exported().count('\n'), done + 1);
  EXPECT_TRUE(
      dialogs.LastSaveRequest()->proposedPath.endsWith(QStringLiteral("cases-partial.csv")));
}

TEST_F(CaseSeriesTest, ClosingWithResultsNotExportedAsksFirst) {
  window->show();
  Paste(QStringLiteral("A1\t110\t80\n"));
  RunAndWait();
  dialogs.AnswerNextConfirm(false);
  // With results not yet exported, closing asks first, and No keeps the window open.
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(dialogs.Count(DialogEvent::Kind::Confirm), 1);
  Exported();
  window->close();
  EXPECT_FALSE(window->isVisible());
  // After an export nothing is left to lose, so the second close asks nothing and the confirm
  // count stays at 1.
  EXPECT_EQ(dialogs.Count(DialogEvent::Kind::Confirm), 1) << "nothing left to lose";
}

TEST_F(CaseSeriesTest, EscapeClosesTheWindowAskingAsTheCloseBoxDoes) {
  window->show();
  Paste(QStringLiteral("A1\t110\t80\n"));
  RunAndWait();
  dialogs.AnswerNextConfirm(false);
  QTest::keyClick(Find<QTableView>("resultsTable"), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible()) << "No keeps it open";
  EXPECT_EQ(dialogs.Count(DialogEvent::Kind::Confirm), 1);
  dialogs.AnswerNextConfirm(true);
  // Escape is sent from a button this time, so it closes the window whichever control has focus.
  QTest::keyClick(Find<QPushButton>("cmdRun"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(CaseSeriesTest, TabLeavesTheCasesTableFromItsLastCellAndCtrlTabFromAnyCell) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Paste(QStringLiteral("A1\t110\t80\n"));
  QTableView* table = Find<QTableView>("cases");
  const QAbstractItemModel& model = *table->model();
  table->setFocus();
  // Starts at the ID cell of row 0, so Tab stays inside the table.
  table->setCurrentIndex(model.index(0, 0));
  QTest::keyClick(table, Qt::Key_Tab);
  EXPECT_TRUE(table->hasFocus()) << "Tab moves between the cells";
  EXPECT_EQ(table->currentIndex(), model.index(0, 1));
  QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_FALSE(table->hasFocus()) << "Ctrl+Tab moves on";

  table->setFocus();
  // The last cell of the last row, which may be the blank row for a new case.
  table->setCurrentIndex(model.index(model.rowCount() - 1, model.columnCount() - 1));
  QTest::keyClick(table, Qt::Key_Tab);
  EXPECT_FALSE(table->hasFocus()) << "Tab at the last cell moves on";
}

// A score's cell takes a typed comma as the point, from the key that opens it on; an ID keeps it.
TEST_F(CaseSeriesTest, ATypedCommaInAScoreIsThePoint) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTableView* table = Find<QTableView>("cases");
  const QAbstractItemModel& model = *table->model();
  const auto typeInto = [&](int column, const char* keys) {
    table->setFocus();
    table->setCurrentIndex(model.index(0, column));
    // The first key opens the cell's editor, which takes the keys after it.
    for (const char* key = keys; *key != '\0'; ++key)
      QTest::keyClick(QApplication::focusWidget(), *key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  };
  // The comma stays in an ID, becomes the point in "110,5", and a leading comma gives ".5".
  typeInto(0, "A,1");
  typeInto(1, "110,5");
  typeInto(2, ",5");
  const std::vector<CaseEntry> typed = Cases();
  ASSERT_EQ(typed.size(), 1U);
  EXPECT_EQ(typed[0].id, "A,1");
  EXPECT_EQ(typed[0].caseX, "110.5");
  EXPECT_EQ(typed[0].caseY, ".5");
}

// The message beside the scores, then p, Z-OP and the percentage with their limits, then the
// figures behind them; the CSV keeps the command line's order.
TEST_F(CaseSeriesTest, TheClinicalColumnsComeBeforeTheTechnicalOnes) {
  Paste(QStringLiteral("A1\t110\t80\nA2\t100\t70\n"));
  RunAndWait();
  const QHeaderView* header = Find<QTableView>("resultsTable")->horizontalHeader();
  QStringList shown;
  // Visual order is read through logicalIndex, and hidden sections are skipped, so the list is the
  // order on screen.
  for (int visual = 0; visual < header->count(); ++visual) {
    const int column = header->logicalIndex(visual);
    if (!header->isSectionHidden(column))
      shown << Results()
                   .headerData(column, Qt::Horizontal, SeriesResultsModel::kCsvNameRole)
                   .toString();
  }
  EXPECT_EQ(shown, QStringList({"id", "case_x", "case_y", "message", "p_one_tailed", "p_two_tailed",
                                "zop", "zop_lower", "zop_upper", "pct", "pct_lower", "pct_upper",
                                "predicted", "discrepancy", "t"}));
}

TEST_F(CaseSeriesTest, ResultsBringsTheViewerBackOnceItHoldsReports) {
  ExpectResultsBringsBackTheViewer(*window, reports, viewer);
}

TEST_F(CaseSeriesTest, MarksRowsBelowTheThresholdAndSortsByValue) {
  Paste(QStringLiteral("low\t110\t60\nhigh\t110\t80\nmid\t110\t70\n"));
  RunAndWait();
  const QAbstractItemModel& model = Results();
  const auto marked = [&](int row) {
    return model.data(model.index(row, 0), Qt::BackgroundRole).isValid();
  };
  // A logical model index; the table shows it elsewhere.
  const int pColumn = 11;  // p_one_tailed
  ASSERT_EQ(model.headerData(pColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("p one-tailed"));
  std::vector<bool> expected;
  for (int row = 0; row < 3; ++row)
    expected.push_back(
        model.data(model.index(row, pColumn), SeriesResultsModel::kSortRole).toDouble() < 0.05);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(marked(row), expected[static_cast<std::size_t>(row)]);
  // With the threshold at 1.0, all three rows are expected to be marked.
  Find<QDoubleSpinBox>("spnThreshold")->setValue(1.0);
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(marked(row));

  Find<QTableView>("resultsTable")->sortByColumn(pColumn, Qt::AscendingOrder);
  const QAbstractItemModel& sorted = Results();
  // The lowest Y (60) gives the smallest one-tailed p, so it sorts first and "high" sorts last.
  EXPECT_EQ(sorted.index(0, 0).data().toString(), QStringLiteral("low"));
  EXPECT_EQ(sorted.index(2, 0).data().toString(), QStringLiteral("high"));

  Click("cmdCopyTable");
  const QStringList lines = dialogs.Texts(DialogEvent::Kind::Clipboard).back().split(QChar('\n'));
  // The copied text follows the model's column order and includes the hidden r column, unlike the
  // order on screen.
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("ID\tCase X\tCase Y\tr\t")));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("low\t110\t60\t0.7620\t")));
}

// Exact probabilities in the viewer's menu are the program's mode: the series runs in it, and its
// CSV is the command line's in that mode.
TEST_F(CaseSeriesTest, ExactModeExportsAsTheCommandLinesExactCsv) {
  // The mode is set on the options shared with the worksheet, not through the window.
  options.SetMode(ProbabilityMode::Exact);
  Paste(kPasted);
  RunAndWait();
  const QByteArray exact = CliOutput(kCaseFile, {"--format", "csv", "--exact"});
  // The exact CSV must differ from the default one, or the comparison below could not tell the two
  // modes apart.
  ASSERT_NE(exact, CliOutput(kCaseFile, {"--format", "csv"}));
  EXPECT_EQ(Exported(), exact);
}

TEST_F(CaseSeriesTest, ResultsOutOfDateAreMarkedAndTakenOnlyAfterAsking) {
  Paste(QStringLiteral("A1\t110\t80\n"));
  RunAndWait();
  const auto* outOfDate = Find<QLabel>("lblOutOfDate");
  EXPECT_TRUE(outOfDate->isHidden());
  // Field 2 holds sd_x; changing it after the run makes the results out of date.
  worksheet.SetFieldText(2, "16");  // the control sample the run took
  EXPECT_FALSE(outOfDate->isHidden());

  const QString path = folder.filePath(QStringLiteral("stale.csv"));
  dialogs.AnswerNextConfirm(false);
  Click("cmdExport");
  // The confirm was declined before the save dialog, so no save answer was needed and no file is
  // written.
  EXPECT_FALSE(QFile::exists(path)) << "No exports nothing";
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::Confirm),
            std::vector<QString>{
                "These results are out of date: the cases, the control sample, the limits or "
                "the mode have changed since the run. Export them all the same?"});
  dialogs.AnswerNextConfirm(true);
  dialogs.AnswerNextSaveFile(path);
  Click("cmdExport");
  EXPECT_TRUE(QFile::exists(path));

  RunAndWait();
  EXPECT_TRUE(outOfDate->isHidden()) << "a new run fits again";
  // The new run used 16, so setting 15 back marks the results out of date again.
  worksheet.SetFieldText(2, "15");
  EXPECT_FALSE(outOfDate->isHidden());
  dialogs.AnswerNextConfirm(false);
  Click("cmdSendReports");
  // Declining the out-of-date question sends no reports to the log.
  EXPECT_FALSE(reports.HasText());
}

}  // namespace
