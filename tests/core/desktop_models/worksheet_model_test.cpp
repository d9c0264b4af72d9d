// The worksheet without its window: what the saved-inputs file restores, what Compute checks and
// hands to the analysis, what Clear Data and a library sample leave, and the template's grid and
// matrix. Expected texts are the file format's and the messages' own, written out by hand.

#include "desktop_models/worksheet_model.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

#include "analysis/input_checks.h"
#include "core/desktop_models/template_configs.h"
#include "desktop_models/field_rules.h"
#include "desktop_models/saved_inputs_format.h"
#include "desktop_models/saved_sections.h"

namespace {

using Fields = std::array<std::string, NumFields>;
using Lines = std::vector<std::string>;

// A complete, valid entry of the eight fields in order: field 5 holds t, and field 8 is the case's
// Y score, read back as caseY 80.
const Fields kWorkedExample = {"100", "15", "90", "12", "6.5", "40", "110", "80"};

class WorksheetModelTest : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }

  // Every model shares the fixture's options, so a test can change them after building the model
  // and AnalysisOf still sees the change.
  WorksheetModel Model(TemplateConfig config = {}) { return WorksheetModel(config, options); }

  static void Type(WorksheetModel& model, const Fields& texts) {
    // Fields are numbered from 1, so texts[k - 1] fills field k.
    for (int k = 1; k <= NumFields; ++k) model.SetFieldText(k, texts[k - 1]);
  }

  // The message LoadPreviousData stops with, or nothing when it reads the whole file.
  static std::optional<std::string> Load(WorksheetModel& model, const std::string& content) {
    try {
      model.LoadPreviousData(content);
    } catch (const std::exception& error) {
      return error.what();
    }
    return std::nullopt;
  }

  AnalysisOptions options;
};

// Only six values are restored, shown through six significant digits in plain decimals: 1234567
// shows as 1234570 and 1e3 as 1000. Values missing from the file read 0, so an empty file gives
// six "0"s. Fields 7 and 8 stay empty.
TEST_F(WorksheetModelTest, RestoresTheSixSummaryStatisticsThroughSixSignificantDigits) {
  struct Row {
    const char* content;
    std::array<const char*, 6> restored;
    const char* source;
  };
  const Row rows[] = {
      {"100 15 98 14.5 2.31 40 110 90 ", {"100", "15", "98", "14.5", "2.31", "40"}, "one line"},
      {"100\r\n15\r\n98\r\n14.50\r\n2.31\r\n40\r\n",
       {"100", "15", "98", "14.5", "2.31", "40"},
       "values on separate lines"},
      {"100 15 98", {"100", "15", "98", "0", "0", "0"}, "three numbers, the rest read 0"},
      {"", {"0", "0", "0", "0", "0", "0"}, "empty file"},
      {".12345 1234567 0.1234567 .00001 -2 1e3 ",
       {"0.12345", "1234570", "0.123457", "0.00001", "-2", "1000"},
       "restored through six significant digits, in plain decimals"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetModel model = Model();
    EXPECT_EQ(Load(model, row.content), std::nullopt);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(model.FieldText(k), row.restored[k - 1]) << k;
    EXPECT_EQ(model.FieldText(7), "");
    EXPECT_EQ(model.FieldText(8), "");
    EXPECT_TRUE(model.PreviousDataLoaded());
  }
}

// With no file the fields stay empty. With a decimal comma, loading stops at the third value with
// kInvalidNumericInput; the two values read before it stay and the file does not count as loaded.
TEST_F(WorksheetModelTest, WithoutAFileOrWithAnUnreadableOneNothingCountsAsLoaded) {
  WorksheetModel missing = Model();
  missing.LoadPreviousData(std::nullopt);
  EXPECT_FALSE(missing.PreviousDataLoaded());
  EXPECT_EQ(missing.FieldTexts(), Fields{});

  WorksheetModel damaged = Model();
  EXPECT_EQ(Load(damaged, "100 15 1,5 12 6.5 40 "), kInvalidNumericInput);
  EXPECT_EQ(damaged.FieldTexts(), (Fields{"100", "15", "", "", "", "", "", ""}));
  EXPECT_FALSE(damaged.PreviousDataLoaded());
}

// SavedContent writes what Compute would read: "1 000" as 1000 and "-" as 0, each followed by a
// blank. Only six values are restored on reading, so 0 and 80 do not come back.
TEST_F(WorksheetModelTest, SavesWhatComputeReadsSoItComesBackAsTheSameNumbers) {
  WorksheetModel typed = Model();
  Type(typed, {"1 000", "15", "990", "12", "6.5", "40", "-", "80"});
  const std::string saved = typed.SavedContent();
  EXPECT_EQ(saved, "1000 15 990 12 6.5 40 0 80 ");
  WorksheetModel restarted = Model();
  restarted.LoadPreviousData(saved);
  EXPECT_EQ(restarted.FieldTexts(), (Fields{"1000", "15", "990", "12", "6.5", "40", "", ""}));
}

// Each row starts from the worked example, spoils one field and empties field 8. The rejection
// must name the spoiled field, proving the checks run in field order and stop at the first
// failure. Numeric faults quote the value with three decimals, while a non-number is quoted as
// typed.
TEST_F(WorksheetModelTest, ChecksTheFieldsInOrderAndStopsAtTheFirstThatFails) {
  struct Row {
    int field;
    const char* text;
    const char* message;
    const char* source;
  };
  const Row rows[] = {
      {1, "",
       "INPUT ERROR\r\r(  Mean for predictor variable (X) in sample used to build the equation:"
       "  )\r\rData has not been entered in this field.",
       "empty field"},
      {3, "1.2.3",
       "INPUT ERROR\r(  Mean for the criterion variable (Y) in sample:  1.2.3  )\r\rEnter "
       "numeric data only.",
       "not a number"},
      {4, "0",
       "INPUT ERROR\r(  Standard deviation for the criterion variable (Y) in sample:  0.000  )"
       "\rStandard deviations must have a positive value.",
       "standard deviation not above 0"},
      {6, "3",
       "INPUT ERROR\r(  Sample size:  3.000  )\rThe value for sample size must be an integer "
       "greater than 3.",
       "sample size too small"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetModel model = Model();
    Type(model, kWorkedExample);
    model.SetFieldText(row.field, row.text);
    model.SetFieldText(8, "");  // a later fault is never reached
    const CheckedFields checked = model.CheckFields();
    ASSERT_TRUE(std::holds_alternative<FieldRejection>(checked));
    EXPECT_EQ(std::get<FieldRejection>(checked).field, row.field);
    EXPECT_EQ(std::get<FieldRejection>(checked).message, row.message);
  }
  // With NumInputs 6, fields 7 and 8 are skipped, so an empty field and "x" there still give
  // CaseInputs.
  TemplateConfig fewer;
  fewer.NumInputs = 6;
  WorksheetModel six = Model(fewer);
  Type(six, {"100", "15", "90", "12", "6.5", "40", "", "x"});
  EXPECT_TRUE(std::holds_alternative<CaseInputs>(six.CheckFields()))
      << "fields beyond NumInputs are not checked";
}

// AnalysisOf combines the checked inputs with the options, mode and notes of the moment, the notes
// split at the newline. With no sample in use and no grid or matrix configured, report.sample is
// false and the sections are empty.
TEST_F(WorksheetModelTest, AnAnalysisTakesTheNotesTheOptionsAndTheSampleOfTheMoment) {
  WorksheetModel model = Model();
  Type(model, kWorkedExample);
  model.SetNotes("first\nsecond");
  options.SetLimits(LimitsChoice::OneSidedUpper);
  options.SetMode(ProbabilityMode::Exact);
  const CaseInputs inputs = std::get<CaseInputs>(model.CheckFields());
  const WorksheetAnalysis analysis = model.AnalysisOf(inputs);
  EXPECT_EQ(analysis.inputs.caseY, 80);
  EXPECT_EQ(analysis.limits, LimitsChoice::OneSidedUpper);
  EXPECT_EQ(analysis.mode, ProbabilityMode::Exact);
  EXPECT_EQ(analysis.report.notes, (Lines{"first", "second"}));
  EXPECT_EQ(analysis.report.notesCaption, kNotesCaption);
  EXPECT_FALSE(analysis.report.sample);
  EXPECT_TRUE(analysis.report.sections.lines.empty());
  model.SetNotes("");
  EXPECT_TRUE(model.AnalysisOf(inputs).report.notes.empty()) << "an empty memo has no lines";
}

// UseSample puts the sample's six texts into fields 1 to 6 exactly as stored and leaves field 7
// alone. SampleInFields keeps returning the sample while those six texts match, whatever fields 7
// and 8 hold.
TEST_F(WorksheetModelTest, ASampleIsNamedWhileItsSixTextsStayAsUseLeftThem) {
  ControlSample sample;
  sample.name = "Older adults";
  sample.stats = {"100.0", "15", "90", "12", "6.50", "40"};
  sample.source = "Table 2, p. 14";
  WorksheetModel model = Model();
  model.SetFieldText(7, "110");
  model.UseSample(sample);
  EXPECT_EQ(model.FieldTexts(), (Fields{"100.0", "15", "90", "12", "6.50", "40", "110", ""}));
  ASSERT_TRUE(model.SampleInFields());
  EXPECT_EQ(model.SampleInFields()->source, "Table 2, p. 14");
  model.SetFieldText(8, "80");
  EXPECT_TRUE(model.SampleInFields()) << "the case's scores are not the sample's";

  WorksheetModel typed = Model();
  Type(typed, model.FieldTexts());
  // The same texts typed by hand save the same content, but carry no sample.
  EXPECT_EQ(model.SavedContent(), typed.SavedContent()) << "the file a Compute of them writes";
  EXPECT_FALSE(typed.SampleInFields());

  model.SetFieldText(5, "6.5");  // the same t, but not the text stored
  EXPECT_FALSE(model.SampleInFields());
}

// ClearData empties fields, notes and grid cells, but leaves the shared options and
// PreviousDataLoaded as they were.
TEST_F(WorksheetModelTest, ClearDataEmptiesTheEntriesAndKeepsTheChoices) {
  WorksheetModel model = Model(GridConfig(2, 2));
  model.LoadPreviousData("2 2 98 14.5 2.31 40 4 5 6 7 ");
  model.SetNotes("a note");
  options.SetLimits(LimitsChoice::OneSidedUpper);
  model.ClearData();
  EXPECT_EQ(model.FieldTexts(), Fields{});
  EXPECT_EQ(model.Notes(), "");
  for (int row = 0; row < 2; ++row) {
    for (int col = 1; col <= 2; ++col) EXPECT_EQ(model.GridCell(row, col), "");
  }
  EXPECT_EQ(options.Limits(), LimitsChoice::OneSidedUpper);
  EXPECT_TRUE(model.PreviousDataLoaded()) << "decided once, at start";
}

// HasData turns true after any field, the notes or a grid cell is set, and false again after
// ClearData.
TEST_F(WorksheetModelTest, HasDataWhileAnythingTypedIsThere) {
  WorksheetModel model = Model(GridConfig(2, 2));
  EXPECT_FALSE(model.HasData()) << "a fresh worksheet";
  const std::vector<std::pair<const char*, std::function<void(WorksheetModel&)>>> entries = {
      {"a field", [](WorksheetModel& m) { m.SetFieldText(8, "80"); }},
      {"the notes", [](WorksheetModel& m) { m.SetNotes("n"); }},
      {"a grid cell", [](WorksheetModel& m) { m.SetGridCell(1, 2, "3"); }},
  };
  for (const auto& [what, enter] : entries) {
    SCOPED_TRACE(what);
    WorksheetModel typed = Model(GridConfig(2, 2));
    enter(typed);
    EXPECT_TRUE(typed.HasData());
    typed.ClearData();
    EXPECT_FALSE(typed.HasData());
  }
}

TEST_F(WorksheetModelTest, AnnouncesEachChangeOnce) {
  WorksheetModel model = Model();
  int changes = 0;
  const auto watch = model.OnChange([&changes] { ++changes; });
  model.SetFieldText(1, "100");
  model.SetFieldText(1, "100");  // the same text again
  model.SetNotes("a note");
  model.ClearData();
  model.LoadPreviousData(std::nullopt);
  // The total of 4 comes from the first SetFieldText, SetNotes, ClearData and LoadPreviousData;
  // the repeated text adds none.
  EXPECT_EQ(changes, 4);
}

TEST_F(WorksheetModelTest, TheGridRoundTripsThroughTheSavedInputsFile) {
  WorksheetModel first = Model(GridConfig(3, 2));
  // Fields 1 and 2 give the grid's columns and rows when the file is read back.
  Type(first, {"3", "2", "5", "1", "2", "10", "", ""});
  const std::array<const char*, 6> typed = {"1.5", "", "-2", "7", ".25", "1 000"};
  // GridCell rows count from 0 and columns from 1: index 4 gives row 1, column 2, which holds
  // ".25".
  for (int index = 0; index < 6; ++index) first.SetGridCell(index / 3, 1 + index % 3, typed[index]);
  const std::string content = first.SavedContent();
  // Empty fields 7 and 8 add two more blanks before the cells. In the cells, "" is saved as 0 and
  // "1 000" as 1000.
  EXPECT_EQ(content, "3 2 5 1 2 10   1.5 0 -2 7 .25 1000 ");

  // The model is configured 4 by 7, but the file's fields 1 and 2 set the grid to 3 by 2; cells
  // show the numbers read, so ".25" becomes "0.25".
  WorksheetModel second = Model(GridConfig(4, 7));
  second.LoadPreviousData(content);
  EXPECT_TRUE(second.PreviousDataLoaded());
  EXPECT_EQ(second.GridCols(), 3);
  EXPECT_EQ(second.GridRows(), 2);
  const std::array<const char*, 6> shown = {"1.5", "0", "-2", "7", "0.25", "1000"};
  for (int index = 0; index < 6; ++index)
    EXPECT_EQ(second.GridCell(index / 3, 1 + index % 3), shown[index]) << index;

  WorksheetModel shortFile = Model(GridConfig(4, 7));
  shortFile.LoadPreviousData("2 2 1 1 1 10 1.5");
  EXPECT_EQ(shortFile.GridCell(0, 1), "1.5");
  for (auto [row, col] : {std::pair{0, 2}, {1, 1}, {1, 2}})
    EXPECT_EQ(shortFile.GridCell(row, col), "0") << "a short grid section reads as zeros";
}

TEST_F(WorksheetModelTest, TheReportListsTheGridAndWarnsOfEachCellThatIsNoNumber) {
  WorksheetModel model = Model(GridConfig(2, 2));
  Type(model, kWorkedExample);
  model.SetGridCell(0, 1, "1.5");
  model.SetGridCell(1, 2, "x");
  // SavedContent keeps "x" as typed, while the report below lists it as 0.000 and adds one
  // kInvalidEntryMessage.
  EXPECT_EQ(model.SavedContent(), "100 15 90 12 6.5 40 110 80 1.5 0 0 x ");
  const ReportSections sections =
      model.AnalysisOf(std::get<CaseInputs>(model.CheckFields())).report.sections;
  EXPECT_EQ(sections.lines,
            (Lines{"         Column names", " Item    1       2    ", "         _______________",
                   "  0:   1.500   0.000", "  1:   0.000   0.000", ""}));
  EXPECT_EQ(sections.messages, Lines{std::string(kInvalidEntryMessage)});
}

TEST_F(WorksheetModelTest, AConfirmedMatrixIsSavedAndReported) {
  WorksheetModel model = Model(MatrixConfig());
  Type(model, kWorkedExample);
  CorrelationMatrix matrix{};
  for (int i = 1; i <= 3; ++i) matrix[i][i] = 1.0;
  matrix[1][2] = matrix[2][1] = 0.5;
  matrix[1][3] = matrix[3][1] = 0.3;
  matrix[2][3] = matrix[3][2] = -0.2;

  // With no matrix the stored one stays all zero; with one, it is stored as given.
  model.TakeMatrixForm(3, std::nullopt);
  EXPECT_EQ(model.CorrMatrix(), CorrelationMatrix{}) << "Return to Worksheet keeps nothing";
  model.TakeMatrixForm(3, matrix);
  EXPECT_EQ(model.CorrMatrix(), matrix);
  // The two blanks before 1.000 are field 8's trailing blank plus the section's own leading blank.
  EXPECT_EQ(model.SavedContent(),
            "100 15 90 12 6.5 40 110 80  1.000 0.500 1.000 0.300 -0.200 1.000");
  EXPECT_EQ(model.AnalysisOf(std::get<CaseInputs>(model.CheckFields())).report.sections.lines,
            (Lines{" Correlation matrix:", " 1:  1.000 ", " 2:  0.500  1.000 ",
                   " 3:  0.300 -0.200  1.000 "}));
  EXPECT_FALSE(model.MatrixLoaded()) << "only a matrix read at start makes Compute read Continue";
}

TEST_F(WorksheetModelTest, ASavedMatrixIsReadIntoTheUpperTriangle) {
  // Field 8 holds the number of variables; the diagonal reads 1 whatever the file says.
  WorksheetModel model = Model(MatrixConfig(8));
  // With eight fields restored, field 8's 3 is the order, and the six values after it are the
  // lower triangle row by row. The 0.9 at [2][2] is replaced by 1.
  model.LoadPreviousData("1 2 3 4 5 10 7 3 1.000 0.500 0.9 0.300 -0.200 1.000");
  EXPECT_TRUE(model.PreviousDataLoaded());
  EXPECT_TRUE(model.MatrixLoaded());
  CorrelationMatrix expected{};
  expected[1][1] = expected[2][2] = expected[3][3] = 1.0;
  expected[1][2] = 0.5;
  expected[1][3] = 0.3;
  expected[2][3] = -0.2;
  EXPECT_EQ(model.CorrMatrix(), expected);
}

// Each damaged file raises the listed error and leaves both loaded flags false. The grid keeps its
// configured 4 by 7 unless the file's counts were accepted; in the letter row they were, so 2 by 2
// remains set when the cell fails.
TEST_F(WorksheetModelTest, DamagedTemplateSectionsStopLoadingWithTheFilesOwnErrors) {
  const TemplateConfig grid = GridConfig(4, 7);
  const TemplateConfig matrix = MatrixConfig(8);
  struct Row {
    const TemplateConfig* config;
    const char* content;
    const char* error;
    int gridCols;  // the grid afterwards: the configured one unless the file's was accepted
    int gridRows;
    const char* source;
  };
  const Row rows[] = {
      {&grid, "2.5 2 1 1 1 10 ", "'2.5' is not a valid integer value", 4, 7, "fractional columns"},
      {&grid, "-1 2 1 1 1 10 ",
       "The saved-inputs file asks for -1 grid columns; the worksheet holds 0 to 6", 4, 7,
       "negative columns"},
      {&grid, "2 2000 1 1 1 10 ",
       "The saved-inputs file asks for 2000 grid rows; the worksheet holds 0 to 1000", 4, 7,
       "too many rows"},
      {&grid, "2 2 1 1 1 10 1 2 x 4", "Invalid numeric input", 2, 2, "a letter among the cells"},
      {&matrix, "1 1 1 1 1 10 1 21 1",
       "The saved-inputs file asks for 21 matrix variables; the worksheet holds 0 to 20", 4, 7,
       "a matrix larger than CorrMatrix"},
      {&matrix, "1 1 1 1 1 10 1 2.5 1", "'2.5' is not a valid integer value", 4, 7,
       "a fractional order"},
      {&matrix, "1 1 1 1 1 10 1 2 1 0,5 1", "Invalid numeric input", 4, 7, "a decimal comma"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    WorksheetModel model = Model(*row.config);
    EXPECT_EQ(Load(model, row.content), row.error);
    EXPECT_FALSE(model.PreviousDataLoaded());
    EXPECT_FALSE(model.MatrixLoaded());
    EXPECT_EQ(model.GridCols(), row.gridCols);
    EXPECT_EQ(model.GridRows(), row.gridRows);
  }
}

// A field is shown exactly when its number is at most NumInputs. The table gives the restored
// count: NumSavedInputs up to 8, but 9 gives 7. The field after the restored ones is the next one
// when shown, or the last restored one when it is hidden. There is none when 8 are restored,
// beyond eight, or when nothing is restored.
TEST(FieldRules, ShownRestoredAndFocusedFieldsFollowTheConfiguration) {
  struct Row {
    int numInputs;
    int numSavedInputs;
    int lastShown;
    int restored;
    std::optional<int> focus;
    const char* source;
  };
  const Row rows[] = {
      {8, 6, 8, 6, 7, "this program: six restored, the case's X next"},
      {6, 6, 6, 6, 6, "the field after the restored ones is hidden: the last restored one"},
      {7, 8, 7, 8, std::nullopt, "every field restored: field 8 only then"},
      {8, 9, 8, 7, std::nullopt, "beyond eight: field 8 is not restored"},
      {8, 0, 8, 0, std::nullopt, "nothing restored"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    TemplateConfig config;
    config.NumInputs = row.numInputs;
    config.NumSavedInputs = row.numSavedInputs;
    for (int k = 1; k <= NumFields; ++k)
      EXPECT_EQ(IsFieldShown(config, k), k <= row.lastShown) << k;
    EXPECT_EQ(RestoredFieldCount(config), row.restored);
    EXPECT_EQ(FieldAfterRestoredOnes(config), row.focus);
  }
}

}  // namespace
