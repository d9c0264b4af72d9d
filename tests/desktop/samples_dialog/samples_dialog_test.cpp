/*
 * Drives the samples dialog through its child widgets, found by object name, and through scripted
 * dialogs that record every message, form, confirm, choice and file request and hand back answers
 * queued beforehand. Each fixture test starts from a temporary library file holding two samples
 * and opens the dialog on it with a callback that returns the current worksheet fields. A test
 * queues its answers with the AnswerNext calls before the click that uses them, in the order the
 * dialog asks. It then checks the library, reopened through its own SampleStore, along with the
 * picker's selection and the recorded events.
 */
#include "samples_dialog/samples_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "analysis/case_analysis.h"
#include "dialogs/qt_dialogs.h"
#include "samples/library_location.h"
#include "samples/sample_store.h"
#include "samples_dialog/desktop_library_path.h"
#include "samples_dialog/sample_form.h"
#include "samples_dialog/sample_picker.h"
#include "support/scripted_dialogs.h"

namespace {

using Kind = DialogEvent::Kind;

// Records a failure naming the missing control but still returns the pointer, null included, so a
// missing widget is reported by name.
template <typename T>
T* Find(const SamplesDialog& dialog, const char* name) {
  T* control = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

void Click(const SamplesDialog& dialog, const char* button) {
  Find<QPushButton>(dialog, button)->click();
}

// Looks the picker up by type, not by name, and dereferences it unchecked, so every dialog these
// tests open must hold one.
SamplePicker& Picker(const SamplesDialog& dialog) { return *dialog.findChild<SamplePicker*>(); }

const QTreeWidget& List(const SamplesDialog& dialog) {
  return *Find<QTreeWidget>(dialog, "sampleList");
}

// The six statistics are mean of X, SD of X, mean of Y, SD of Y, paired t and n, the column order
// of the CSV header used below; these figures pass Compute.
ControlSample Sample(const std::string& name, const std::string& labelX = "") {
  ControlSample sample;
  sample.name = name;
  sample.stats = {"100", "15", "90", "12", "6.5", "40"};
  sample.labelX = labelX;
  return sample;
}

// Members are initialised in declaration order, so folder must stay above path, whose initialiser
// asks folder for a file path.
class SamplesDialogTest : public ::testing::Test {
 protected:
  // The store goes out of scope before any dialog opens, so every fixture test begins with exactly
  // "Older adults" and "Young adults" in the library.
  void SetUp() override {
    SampleStore store(path.toStdString());
    store.Add(Sample("Older adults", "Vocabulary"));
    store.Add(Sample("Young adults", "Naming"));
  }

  // Create can return null for a file that is not a library, hence the ASSERT_TRUE in callers; the
  // callback reads fields at each call, so a test may change fields after opening.
  std::unique_ptr<SamplesDialog> Open() {
    return std::unique_ptr<SamplesDialog>(SamplesDialog::Create(
        dialogs, path, [this] { return fields; }, nullptr));
  }

  // Reopens the library on every call, so it shows what was committed rather than what the dialog
  // displays; expectations rely on the order List returns.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& sample : SampleStore(path.toStdString()).List()) names.push_back(sample.name);
    return names;
  }

  QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString file = folder.filePath(name);
    QFile out(file);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return file;
  }

  // Removed with its contents when the fixture ends; library, imports and exports all live here.
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("library.sqlite"));
  ScriptedDialogs dialogs;
  // Same figures as Sample, so Save current as passes Compute unless a test overrides them.
  SampleStats fields = {"100", "15", "90", "12", "6.5", "40"};
};

TEST_F(SamplesDialogTest, UseHandsOverTheFilteredSelection) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  // Nothing is chosen until Use accepts the dialog.
  EXPECT_FALSE(dialog->ChosenSample());
  EXPECT_EQ(List(*dialog).topLevelItemCount(), 2);
  EXPECT_EQ(List(*dialog).headerItem()->text(3), "Updated");
  // "naming" matches the label "Naming" of Young adults only, ignoring case, so the filter alone
  // makes it current.
  Find<QLineEdit>(*dialog, "filterBox")->setText(QStringLiteral("naming"));
  ASSERT_TRUE(Picker(*dialog).Current());
  EXPECT_EQ(Picker(*dialog).Current()->name, "Young adults");
  Click(*dialog, "btnUse");
  ASSERT_TRUE(dialog->ChosenSample());
  EXPECT_EQ(dialog->ChosenSample()->name, "Young adults");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);

  // A filter matching nothing leaves no current sample, which disables Use.
  Find<QLineEdit>(*dialog, "filterBox")->setText(QStringLiteral("nothing matches"));
  EXPECT_FALSE(Picker(*dialog).Current());
  EXPECT_FALSE(Find<QPushButton>(*dialog, "btnUse")->isEnabled());
  EXPECT_TRUE(dialogs.Events().empty());
}

TEST_F(SamplesDialogTest, EnterInTheFilterUsesTheSelectedSample) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  auto* filter = Find<QLineEdit>(*dialog, "filterBox");
  // Return with no match chosen must neither accept nor choose anything.
  QTest::keyClicks(filter, QStringLiteral("nothing matches"));
  QTest::keyClick(filter, Qt::Key_Return);
  EXPECT_FALSE(dialog->ChosenSample()) << "no sample selected";
  filter->clear();
  QTest::keyClicks(filter, QStringLiteral("naming"));
  QTest::keyClick(filter, Qt::Key_Return);
  ASSERT_TRUE(dialog->ChosenSample());
  EXPECT_EQ(dialog->ChosenSample()->name, "Young adults");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST(SampleFormFields, OnlyTheStatisticsAreNumeric) {
  const std::vector<FormField> fields = SampleFormFields(Sample("Norms"), true, std::nullopt);
  ASSERT_EQ(fields.size(), 12U);  // five texts, then six statistics and r
  // The first five entries are the texts; from index 5 on, every entry is numeric.
  for (std::size_t k = 0; k < fields.size(); ++k)
    EXPECT_EQ(fields[k].numeric, k >= 5) << fields[k].label.toStdString();
}

TEST_F(SamplesDialogTest, SaveCurrentAsStoresTheFieldsUnderAName) {
  auto dialog = Open();
  fields = {"100", "15", "90", "12", "6.50", "40"};
  // The form's answers are name, label of X, label of Y, source and notes; the name is trimmed and
  // the notes keep their line break.
  dialogs.AnswerNextForm(QStringList{"  Clinic norms ", "Vocabulary", "Naming", "Table 2", "a\nb"});
  Click(*dialog, "btnSaveCurrent");
  // The statistics come from the fields callback, so this form asks only for the five texts.
  EXPECT_EQ(dialogs.LastFormFields().size(), 5U);
  EXPECT_EQ(dialogs.LastFormFields().front().label, "Name");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Clinic norms", "Older adults", "Young adults"}));
  // Find matches "clinic norms" to "Clinic norms", ignoring case; "6.50" is stored as typed, not
  // normalised.
  const auto saved = SampleStore(path.toStdString()).Find("clinic norms");
  EXPECT_EQ(saved->stats[4], "6.50");
  EXPECT_EQ(saved->notes, "a\nb");
  EXPECT_EQ(Picker(*dialog).Current()->name, "Clinic norms");

  // A taken name asks before replacing, No the default; No asks for the details again.
  dialogs.ClearEvents();
  fields[0] = "101";
  // "OLDER ADULTS" clashes with "Older adults" by case alone; No to the replace question, then
  // cancelling the repeated form, ends the save.
  dialogs.AnswerNextForm(QStringList{"OLDER ADULTS", "", "", "", ""});
  dialogs.AnswerNextConfirm(false);
  dialogs.AnswerNextForm(std::nullopt);
  Click(*dialog, "btnSaveCurrent");
  EXPECT_EQ(dialogs.Texts(Kind::ConfirmDiscard),
            std::vector<QString>{"A sample named 'Older adults' is already in the library. "
                                 "Replace it?"});
  EXPECT_EQ(dialogs.Count(Kind::Form), 2);
  EXPECT_TRUE(dialogs.LastFormFields().front().focused) << "back at the name, to change it";
  // The first statistic is still 100, not the 101 just put in fields, so nothing was replaced.
  EXPECT_EQ(SampleStore(path.toStdString()).Find("Older adults")->stats[0], "100");
  // What the form left empty is kept from the sample replaced; what was typed replaces it.
  dialogs.AnswerNextForm(QStringList{"Older adults", "", "Naming", "", ""});
  dialogs.AnswerNextConfirm(true);
  Click(*dialog, "btnSaveCurrent");
  const auto replaced = SampleStore(path.toStdString()).Find("Older adults");
  EXPECT_EQ(replaced->stats[0], "101");
  // Label of X was left empty in the form, so the replaced sample's "Vocabulary" survives.
  EXPECT_EQ(replaced->labelX, "Vocabulary");
  EXPECT_EQ(replaced->labelY, "Naming");
}

// Names are told apart as the library tells them apart, by every letter but the case of A to Z:
// a name saved beside one that differs from it only in the case of another letter is the one
// selected after the save.
TEST_F(SamplesDialogTest, SelectsTheSampleTheLibraryTakesTheNameFor) {
  SampleStore(path.toStdString()).Add(Sample("\xC3\x84pfel"));  // Ä
  auto dialog = Open();
  dialogs.AnswerNextForm(QStringList{"\xC3\xA4pfel", "", "", "", ""});  // ä
  Click(*dialog, "btnSaveCurrent");
  // Four names: the new name was stored beside the one differing only in the case of a non-ASCII
  // letter, not in its place.
  EXPECT_EQ(Names().size(), 4U);
  ASSERT_TRUE(Picker(*dialog).Current());
  EXPECT_EQ(Picker(*dialog).Current()->name, "\xC3\xA4pfel");

  // Each row pairs a typed name with the sample it must select: only A to Z fold, so the first
  // letter decides between the two similar samples while the rest may differ in case.
  const std::pair<const char*, std::string> rows[] = {
      {"\xC3\x84PFEL", "\xC3\x84pfel"},
      {"\xC3\xA4PFEL", "\xC3\xA4pfel"},
      {"OLDER ADULTS", "Older adults"},
  };
  for (const auto& [typed, selected] : rows) {
    SCOPED_TRACE(typed);
    Picker(*dialog).SelectByName(QString::fromUtf8(typed));
    ASSERT_TRUE(Picker(*dialog).Current());
    EXPECT_EQ(Picker(*dialog).Current()->name, selected);
  }
}

TEST_F(SamplesDialogTest, AnEmptyLibrarySaysHowToFillIt) {
  const auto hintShown = [](const SamplesDialog& dialog) {
    // isVisibleTo asks about visibility relative to the dialog, which these tests never show on
    // screen.
    return Find<QLabel>(dialog, "lblEmptyLibrary")->isVisibleTo(&dialog);
  };
  // The dialog from Open lives only to the end of this statement.
  EXPECT_FALSE(hintShown(*Open())) << "a library with samples needs no hint";

  // Pointing path at a file not yet made opens an empty library rather than refusing it.
  path = folder.filePath(QStringLiteral("empty.sqlite"));
  auto dialog = Open();
  EXPECT_TRUE(hintShown(*dialog));
  EXPECT_TRUE(Find<QLabel>(*dialog, "lblEmptyLibrary")->text().contains("Save current as..."));
  dialogs.AnswerNextForm(QStringList{"Clinic norms", "", "", "", ""});
  Click(*dialog, "btnSaveCurrent");
  // The first save hides the hint without reopening the dialog.
  EXPECT_FALSE(hintShown(*dialog));
}

// After a refusal the form comes back with the cursor in the entry at fault.
TEST_F(SamplesDialogTest, AFormRefusedComesBackAtTheEntryAtFault) {
  auto dialog = Open();
  // Edit works on the current sample, which here is Older adults.
  ASSERT_EQ(Picker(*dialog).Current()->name, "Older adults");
  struct Row {
    QStringList texts;  // name, label of X, label of Y, source, notes, the statistics with r
    const char* focused;
  };
  // Indexes 5 to 11 are mean X, SD X, mean Y, SD Y, t, r and n; r is left empty since t is given.
  const QStringList good = {"Older adults", "",   "",   "",    "", "100",
                            "15",           "90", "12", "6.5", "", "40"};
  const auto with = [&good](int entry, const QString& text) {
    QStringList texts = good;
    texts[entry] = text;
    return texts;
  };
  // Refused in turn: an empty name, the name of the other sample, a label of Y with a character
  // the form rejects, a negative SD, n of 3, and r beside t.
  const Row rows[] = {
      {with(0, ""), "Name"},
      {with(0, "Young adults"), "Name"},
      {with(2, QString::fromUtf8("Naming \xE2\x80\xAE")), "Label of Y"},
      {with(6, "-15"), "SD of X"},
      {with(11, "3"), "Sample size (n)"},
      {with(10, "0.5"), "Or r, in place of t"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.focused);
    dialogs.ClearEvents();
    dialogs.AnswerNextForm(row.texts);
    // The second answer cancels the reshown form, so each row ends after one refusal.
    dialogs.AnswerNextForm(std::nullopt);
    Click(*dialog, "btnEdit");
    ASSERT_EQ(dialogs.Count(Kind::Warning), 1);
    std::vector<QString> focused;
    for (const FormField& field : dialogs.LastFormFields())
      if (field.focused) focused.push_back(field.label);
    EXPECT_EQ(focused, std::vector<QString>{row.focused});
    // Entry 6 of the reshown form matches what was typed, so the form keeps the user's entries.
    EXPECT_EQ(dialogs.LastFormFields()[6].text, row.texts[6]) << "the entries are kept";
  }
}

TEST(LocalTimeText, ShowsAStoredTimeInTheUsersZone) {
  // Saves TZ, or its absence, so the zone can be put back after the test forces one.
  const std::optional<QByteArray> zone =
      qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
  // EST5EDT is five hours behind UTC in winter and four in summer, so 03:53 UTC on 17 December
  // shows as 22:53 the day before.
  qputenv("TZ", "EST5EDT");
  EXPECT_EQ(LocalTimeText("2026-12-17T03:53:20Z"), "2026-12-16 22:53") << "winter: UTC-5";
  EXPECT_EQ(LocalTimeText("2026-07-01T12:00:00Z"), "2026-07-01 08:00") << "summer: UTC-4";
  // Text that is not a time comes back unchanged, the empty string included.
  EXPECT_EQ(LocalTimeText("not a time"), "not a time");
  EXPECT_EQ(LocalTimeText(""), "");
  // Restores the zone so later tests in the process see the original setting.
  if (zone)
    qputenv("TZ", *zone);
  else
    qunsetenv("TZ");
}

TEST(KeepingDescriptions, KeepsWhatTheFormLeftEmpty) {
  ControlSample existing = Sample("Norms", "Vocabulary");
  existing.labelY = "Naming";
  existing.source = "Table 2";
  existing.notes = "checked";
  ControlSample replacement = Sample("Norms");
  // Statistics always come from the replacement; of the texts, only those the form left empty are
  // taken from the existing sample.
  replacement.stats[0] = "101";
  replacement.source = "Table 3";
  const ControlSample kept = KeepingDescriptions(existing, replacement);
  EXPECT_EQ(kept.stats[0], "101");
  EXPECT_EQ(kept.labelX, "Vocabulary");
  EXPECT_EQ(kept.labelY, "Naming");
  EXPECT_EQ(kept.source, "Table 3");
  EXPECT_EQ(kept.notes, "checked");
}

TEST_F(SamplesDialogTest, SaveRefusesWhatComputeRefusesWithComputesMessage) {
  auto dialog = Open();
  struct Row {
    SampleStats fields;
    Kind kind;
    QString message;
  };
  // With a mean difference of 10: (225 + 144 − 40 · 100 / 0.25) / 360 = (369 − 16000) / 360 =
  // −43.419, which the message reports.
  const std::vector<Row> rows = {
      // As Compute explains it: r = (15² + 12² - 40 · 10² / 0.5²) / (2 · 15 · 12).
      {{"100", "15", "90", "12", "0.5", "40"},
       Kind::Information,
       QString::fromLatin1(kImpossibleTMessage.data(),
                           static_cast<qsizetype>(kImpossibleTMessage.size())) +
           QStringLiteral("\rThe correlation of X and Y it implies would be -43.419, below 0. A "
                          "t from 3.30 to 21.08 (either sign) fits the other five figures.")},
      {{"100", "15", "90", "12", "6.5", "3"},
       Kind::Warning,
       "INPUT ERROR\r(  Sample size:  3.000  )\rThe value for sample size must be an integer "
       "greater than 3."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message.toStdString());
    dialogs.ClearEvents();
    fields = row.fields;
    Click(*dialog, "btnSaveCurrent");
    // Only the one message: the figures are checked before any name is asked for, so no form
    // appears.
    ASSERT_EQ(dialogs.Events().size(), 1U);
    EXPECT_EQ(dialogs.Events().front().kind, row.kind);
    EXPECT_EQ(dialogs.Events().front().text, row.message);
  }
  // Neither row stored anything.
  EXPECT_EQ(Names().size(), 2U);
}

TEST_F(SamplesDialogTest, DeleteAsksFirst) {
  auto dialog = Open();
  Picker(*dialog).SelectByName(QStringLiteral("Young adults"));
  // No leaves the library untouched; only the second click, answered Yes, deletes.
  dialogs.AnswerNextConfirm(false);
  Click(*dialog, "btnDelete");
  EXPECT_EQ(Names().size(), 2U);
  dialogs.AnswerNextConfirm(true);
  Click(*dialog, "btnDelete");
  EXPECT_EQ(Names(), std::vector<std::string>{"Older adults"});
  EXPECT_EQ(dialogs.Texts(Kind::ConfirmDiscard).back(),
            "Delete the sample 'Young adults' from the library? This cannot be undone.");
  // The question is asked only as a discard confirmation, whose default is No, never as a plain
  // confirm.
  EXPECT_EQ(dialogs.Count(Kind::Confirm), 0) << "asked with No as the default";
  EXPECT_EQ(List(*dialog).topLevelItemCount(), 1);
}

// A name that looks like markup is asked about as typed, in the real box as in the script.
TEST_F(SamplesDialogTest, DeleteNamesTheSampleAsTyped) {
  const std::string name = "<h1>BIG</h1> <a href=\"https://example.org\">x</a>";
  SampleStore(path.toStdString()).Add(Sample(name));
  const QString question = QStringLiteral(
                               "Delete the sample '%1' from the library? This cannot be "
                               "undone.")
                               .arg(QString::fromStdString(name));
  auto scripted = Open();
  Picker(*scripted).SelectByName(QString::fromStdString(name));
  dialogs.AnswerNextConfirm(false);
  Click(*scripted, "btnDelete");
  EXPECT_EQ(dialogs.Texts(Kind::ConfirmDiscard), std::vector<QString>{question});

  // With real dialogs the question is a modal QMessageBox; the click blocks in its event loop, so
  // a zero timer queued first runs inside that loop, reads the box and closes it.
  QtDialogs real;
  std::unique_ptr<SamplesDialog> dialog(SamplesDialog::Create(
      real, path, [this] { return fields; }, nullptr));
  Picker(*dialog).SelectByName(QString::fromStdString(name));
  QString shown;
  Qt::TextFormat format = Qt::AutoText;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->text();
    format = box->textFormat();
    box->close();
  });
  Click(*dialog, "btnDelete");
  EXPECT_EQ(shown, question);
  // Plain text, so the markup in the name is shown as typed rather than rendered.
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(Names().size(), 3U) << "closed without Yes, nothing is deleted";
}

TEST_F(SamplesDialogTest, ImportIsAllOrNothingAndAsksAboutClashes) {
  auto dialog = Open();
  // Record 2 has a t of 0.5, which Compute refuses, so records 1 and 3 are not stored either.
  const QString bad = WriteFile(QStringLiteral("bad.csv"),
                                "name,mean_x,sd_x,mean_y,sd_y,t,n\n"
                                "New one,100,15,90,12,6.5,40\n"
                                "Broken,100,15,90,12,0.5,40\n"
                                "Another,100,15,90,12,6.5,40\n");
  dialogs.AnswerNextOpenFile(bad);
  Click(*dialog, "btnImport");
  EXPECT_EQ(dialogs.Texts(Kind::Warning),
            std::vector<QString>{
                "Nothing was imported. These records cannot be stored:\r\r"
                "Record 2: " +
                QString::fromLatin1(kImpossibleTMessage.data(),
                                    static_cast<qsizetype>(kImpossibleTMessage.size()))});
  EXPECT_EQ(Names().size(), 2U);

  const QString clashing = WriteFile(QStringLiteral("clash.csv"),
                                     "name,mean_x,sd_x,mean_y,sd_y,t,n\n"
                                     "New one,100,15,90,12,6.5,40\n"
                                     "older adults,100,15,90,12,6.5,40\n");
  dialogs.AnswerNextOpenFile(clashing);
  // Cancelling the clash question imports nothing, not even the sample without a clash.
  dialogs.AnswerNextChoice(std::nullopt);
  Click(*dialog, "btnImport");
  EXPECT_EQ(Names().size(), 2U);
  EXPECT_EQ(dialogs.Texts(Kind::Choice).back(),
            "1 of the 2 samples have a name already in the library.");
  EXPECT_EQ(dialogs.LastChoices(), (QStringList{"Skip them", "Replace them", "Rename them"}));

  dialogs.AnswerNextOpenFile(clashing);
  // Index 2 is "Rename them": the clashing record is stored as typed with " (2)" appended.
  dialogs.AnswerNextChoice(2);
  Click(*dialog, "btnImport");
  EXPECT_EQ(Names(), (std::vector<std::string>{"New one", "Older adults", "older adults (2)",
                                               "Young adults"}));
  EXPECT_EQ(dialogs.Texts(Kind::Information).back(),
            "Imported: 1 added, 0 replaced, 1 renamed, 0 skipped.\rStored as 'older adults (2)'");
  // The list is refreshed after the import, showing all four samples.
  EXPECT_EQ(List(*dialog).topLevelItemCount(), 4);
}

TEST_F(SamplesDialogTest, ExportWritesTheChosenFormat) {
  auto dialog = Open();
  const QString file = folder.filePath(QStringLiteral("out.csv"));
  dialogs.AnswerNextSaveFile(file);
  Click(*dialog, "btnExport");
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The .csv name selects CSV; the header starts with the import columns and carries more after
  // them.
  EXPECT_TRUE(written.readLine().startsWith("name,mean_x,sd_x,mean_y,sd_y,t,n,"));
  EXPECT_EQ(dialogs.Texts(Kind::Information).back(), "Exported 2 sample(s) to " + file + ".");
}

TEST_F(SamplesDialogTest, ExportProposesTheFolderOfTheLastImport) {
  auto dialog = Open();
  // Even a header-only file that imports nothing sets the folder Export proposes next.
  dialogs.AnswerNextOpenFile(WriteFile(QStringLiteral("none.csv"), "name\n"));
  Click(*dialog, "btnImport");
  // Cancelling the save still leaves the request, with its proposed path, recorded.
  dialogs.AnswerNextSaveFile(std::nullopt);
  Click(*dialog, "btnExport");
  EXPECT_EQ(dialogs.LastSaveRequest()->proposedPath,
            folder.filePath(QStringLiteral("samples.json")));
}

TEST_F(SamplesDialogTest, ShowsTheRoundingIntervalOfTheSelectionAndOfTheFields) {
  // t is empty, so the current fields give no r.
  fields = {"100", "15", "90", "12", "", "40"};
  auto dialog = Open();
  Picker(*dialog).SelectByName(QStringLiteral("Older adults"));
  // From t = 6.5: (225 + 144 − 4000 / 42.25) / 360 = 274.325 / 360 = 0.7620.
  EXPECT_TRUE(Find<QLabel>(*dialog, "lblSelectedRounding")
                  ->text()
                  .startsWith("Selected sample: r = 0.7620; rounding allows "));
  EXPECT_TRUE(Find<QLabel>(*dialog, "lblSelectedRounding")
                  ->text()
                  .endsWith(" Check: the interval is wider than 0.1."));
  EXPECT_EQ(Find<QLabel>(*dialog, "lblCurrentRounding")->text(),
            "Current fields: no r: these statistics would not pass Compute.");
}

// New... takes a whole sample, r in place of the paired t if wanted (both is refused with the
// store's message and asked again); a sample holding r is shown with it, and Use leaves it to
// Other analyses, since the worksheet needs a paired t.
TEST_F(SamplesDialogTest, NewTakesASampleWithRWhichTheWorksheetCannotUse) {
  auto dialog = Open();
  const QStringList withBoth = {"Norms with r", "",   "",   "",    "",      "100",
                                "15",           "90", "12", "6.5", "0.762", "40"};
  QStringList withR = withBoth;
  // Index 9 is t; emptying it leaves r as the only one of the pair given.
  withR[9] = "";
  dialogs.AnswerNextForm(withBoth);
  dialogs.AnswerNextForm(withR);
  // The first form, holding both t and r, is refused with a warning; the second is stored.
  Click(*dialog, "btnNew");
  EXPECT_EQ(dialogs.Texts(Kind::Warning),
            std::vector<QString>{
                "A sample holds its paired t or its r, not both: leave 't' or 'r' empty."});
  const auto stored = SampleStore(path.toStdString()).Find("Norms with r");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->r, "0.762");
  // t is stored empty, and the selection label shows r as given.
  EXPECT_EQ(stored->stats[4], "");
  EXPECT_EQ(Picker(*dialog).Current()->name, "Norms with r");
  EXPECT_EQ(Find<QLabel>(*dialog, "lblSelectedRounding")->text(),
            "Selected sample: r = 0.762, given in place of the paired t.");
  Click(*dialog, "btnUse");
  // Use refuses a sample holding r: nothing is chosen and an information message explains why.
  EXPECT_FALSE(dialog->ChosenSample());
  EXPECT_TRUE(
      dialogs.Texts(Kind::Information).back().startsWith("The sample 'Norms with r' holds r"));
}

TEST_F(SamplesDialogTest, AnUnusableLibraryIsExplainedAndNotOpened) {
  const QString notLibrary = WriteFile(QStringLiteral("notes.sqlite"), "plain notes, no database");
  EXPECT_EQ(SamplesDialog::Create(
                dialogs, notLibrary, [this] { return fields; }, nullptr),
            nullptr);
  EXPECT_EQ(
      dialogs.Texts(Kind::Warning),
      std::vector<QString>{"'" + notLibrary + "' is not a samples library; nothing was changed."});
  // Still the 24 bytes written, so the refused file was not touched.
  EXPECT_EQ(QFile(notLibrary).size(), 24);
}

// The command line's folder, computed without Qt, must be the desktop program's.
TEST(SampleLibraryLocation, IsTheFolderQtNamesForApplicationData) {
  const QString qtFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // Computes the path from environment variables without Qt.
  const std::string ours = DefaultSamplesLibraryPath(SystemVariable);
  EXPECT_EQ(QString::fromStdString(ours), qtFolder + "/samples.sqlite");
  // The desktop path equals the default only when kSamplesDbVariable is empty or unset, so the
  // check is made only then.
  if (qEnvironmentVariableIsEmpty(kSamplesDbVariable)) {
    EXPECT_EQ(DesktopSamplesLibraryPath(), QString::fromStdString(ours));
  }
}

}  // namespace
