// The session's reports as the viewer shows them, and what the user's edits of the text leave of
// them. Expected texts are written out by hand: each report's lines joined by line feeds, and a
// later report after a line feed, the separator line and another line feed.

#include "desktop_models/report_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/report.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kSeparator(36, '-');

// A report's values, told apart by the case's X score.
ReportedCase Values(long double caseX) {
  ReportedCase values;
  values.inputs.caseX = caseX;
  return values;
}

long double LatestCaseX(const ReportLog& log) {
  const ReportedCase* latest = log.LatestReport();
  return latest ? latest->inputs.caseX : -1;
}

// Two reports as Compute writes them: each ends with an empty line.
void AppendTwo(ReportLog& log) {
  log.AppendReport({"", "first", "one", ""}, Values(1));
  log.AppendReport({"", "second", "two", ""}, Values(2));
}

const std::string kTwoReports = "\nfirst\none\n\n" + kSeparator + "\n\nsecond\ntwo\n";

TEST(ReportLog, ALaterReportFollowsTheSeparatorLine) {
  ReportLog log;
  EXPECT_FALSE(log.HasText());
  log.AppendReport({"", "first", "one", ""}, Values(1));
  EXPECT_EQ(log.Text(), "\nfirst\none\n");
  log.AppendReport({"", "second", "two", ""}, Values(2));
  EXPECT_EQ(log.Text(), kTwoReports);
  EXPECT_EQ(log.Length(), kTwoReports.size());
  EXPECT_EQ(LatestCaseX(log), 2);

  const std::vector<LogSection> sections = log.Sections();
  ASSERT_EQ(sections.size(), 2U);
  EXPECT_EQ(sections[0].text, "\nfirst\none\n");
  EXPECT_EQ(sections[1].text, kSeparator + "\n\nsecond\ntwo\n");
  EXPECT_EQ(sections[1].values->inputs.caseX, 2);
}

TEST(ReportLog, ClearingStartsAfreshWithoutASeparator) {
  ReportLog log;
  AppendTwo(log);
  log.Clear();
  EXPECT_FALSE(log.HasText());
  EXPECT_EQ(log.LatestReport(), nullptr);
  log.AppendReport({"fresh"}, Values(3));
  EXPECT_EQ(log.Text(), "fresh");
}

// Positions count characters of kTwoReports: "\nfirst\none\n" is 11 long, the second report's
// line feed is at 11 and its separator line starts at 12.
TEST(ReportLog, EditsChangeTheTextAndTheReportsFollowIt) {
  const std::size_t secondStart = 11;
  const std::size_t secondBody = secondStart + 1 + kSeparator.size() + 1;
  struct Row {
    std::size_t position;
    std::size_t removed;
    std::string inserted;
    std::string text;
    long double latest;  // the case X of the latest report left, -1 for none
    std::size_t sections;
    const char* source;
  };
  const Row rows[] = {
      {10, 0, " more", "\nfirst\none more\n\n" + kSeparator + "\n\nsecond\ntwo\n", 2, 2,
       "typing at the end of a report's last line"},
      {secondBody, kTwoReports.size() - secondBody, "", "\nfirst\none\n\n" + kSeparator + "\n", 1,
       2, "the second report's text deleted, its separator left: the first is the latest"},
      {secondStart, kTwoReports.size() - secondStart, "", "\nfirst\none\n", 1, 1,
       "the second report deleted whole"},
      {0, kTwoReports.size(), "", "", -1, 0, "everything deleted"},
      {0, 11, "", "\n" + kSeparator + "\n\nsecond\ntwo\n", 2, 1,
       "the first report deleted: the second keeps its line feed"},
      {4, secondBody + 2 - 4, "", "\nfirecond\ntwo\n", 2, 2,
       "across the boundary: each report keeps what is left of it"},
      {0, kTwoReports.size(), "\nfirst\none\n\n" + kSeparator + "\n\nsecond\ntwO\n",
       "\nfirst\none\n\n" + kSeparator + "\n\nsecond\ntwO\n", 2, 2,
       "the whole text given again with one change: only that change counts"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    ReportLog log;
    AppendTwo(log);
    log.Replace(row.position, row.removed, row.inserted);
    EXPECT_EQ(log.Text(), row.text);
    EXPECT_EQ(log.Length(), row.text.size());
    EXPECT_EQ(LatestCaseX(log), row.latest);
    EXPECT_EQ(log.Sections().size(), row.sections);
  }
}

TEST(ReportLog, TextTypedIntoAnEmptyLogIsNoReport) {
  ReportLog log;
  log.Replace(0, 0, "typed by hand");
  EXPECT_TRUE(log.HasText());
  EXPECT_EQ(log.LatestReport(), nullptr);
  log.AppendReport({"report"}, Values(4));
  EXPECT_EQ(log.Text(), "typed by hand\n" + kSeparator + "\nreport");
  const std::vector<LogSection> sections = log.Sections();
  ASSERT_EQ(sections.size(), 2U);
  EXPECT_EQ(sections[0].values, nullptr);
  EXPECT_EQ(sections[1].text, kSeparator + "\nreport");
}

// A report without values (one of the other single-case analyses) is the latest report: the
// plot and summary of an earlier one are not offered for it, and come back once it is deleted.
TEST(ReportLog, AReportWithoutValuesIsStillTheLatest) {
  ReportLog log;
  log.AppendReport({"", "regression", ""}, Values(1));
  log.AppendReport({"", "one score", ""}, std::nullopt);
  EXPECT_EQ(log.LatestReport(), nullptr);
  EXPECT_EQ(log.Sections().back().values, nullptr);
  const std::string text = log.Text();
  const std::size_t second = text.find("\n" + kSeparator);
  log.Replace(second, text.size() - second, "");
  EXPECT_EQ(LatestCaseX(log), 1);
}

// The other analyses' reports bring their sentence and picture for the viewer to offer.
TEST(ReportLog, TheLatestReportsExtrasAreItsOwn) {
  ReportLog log;
  SingleCaseExtras extras;
  extras.summary.plain = "one score's sentence";
  log.AppendReport({"", "one score", ""}, std::nullopt, extras);
  ASSERT_NE(log.LatestExtras(), nullptr);
  EXPECT_EQ(log.LatestExtras()->summary.plain, "one score's sentence");
  log.AppendReport({"", "regression", ""}, Values(1));
  EXPECT_EQ(log.LatestExtras(), nullptr) << "not an earlier report's";
  log.Clear();
  EXPECT_EQ(log.LatestExtras(), nullptr);
}

// A sample's name may hold any character; the memo counts an emoji as two positions.
TEST(ReportLog, PositionsCountAsTheMemoCounts) {
  ReportLog log;
  log.AppendReport({"caf\xC3\xA9 \xF0\x9F\x98\x80", "end"}, Values(5));
  EXPECT_EQ(log.Length(), 11U);
  log.Replace(7, 0, "!");
  EXPECT_EQ(log.Text(), "caf\xC3\xA9 \xF0\x9F\x98\x80!\nend");
  log.Replace(4, 1, "");
  EXPECT_EQ(log.Text(), "caf\xC3\xA9\xF0\x9F\x98\x80!\nend");
}

TEST(ReportLog, TellsItsViewWhatWasAddedAndWhenItWasCleared) {
  ReportLog log;
  std::vector<std::string> added;
  int cleared = 0;
  int changes = 0;
  const auto onAppend = log.OnAppend([&](const std::string& text) { added.push_back(text); });
  const auto onClear = log.OnClear([&] { ++cleared; });
  const auto onChange = log.OnChange([&] { ++changes; });
  AppendTwo(log);
  EXPECT_EQ(added, (Lines{"\nfirst\none\n", "\n" + kSeparator + "\n\nsecond\ntwo\n"}));
  log.Replace(0, 0, "x");
  log.Replace(0, 1, "x");  // no change at all
  log.Clear();
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(changes, 4);
}

TEST(ReportLog, KnowsWhetherAnExitWouldLoseReports) {
  ReportLog log;
  EXPECT_FALSE(log.HasUnkeptReports()) << "an empty log";
  log.Replace(0, 0, "typed, no report");
  EXPECT_FALSE(log.HasUnkeptReports()) << "text without a report";
  AppendTwo(log);
  EXPECT_TRUE(log.HasUnkeptReports()) << "reports just written";
  log.KeptWhole();
  EXPECT_FALSE(log.HasUnkeptReports()) << "saved or printed";
  log.Replace(0, 0, "x");
  EXPECT_TRUE(log.HasUnkeptReports()) << "edited after saving";
  log.KeptWhole();
  log.AppendReport({"third"}, Values(3));
  EXPECT_TRUE(log.HasUnkeptReports()) << "a report after saving";
  log.KeptWhole();
  log.AppendReport({"fourth"}, std::nullopt);
  EXPECT_TRUE(log.HasUnkeptReports()) << "a report without values after saving";
  log.Clear();
  EXPECT_FALSE(log.HasUnkeptReports()) << "cleared";
}

}  // namespace
