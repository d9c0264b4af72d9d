/*
 * Tests SampleImport. FromText parses a samples text into a std::variant that holds either an
 * importable SampleImport or an ImportProblem. Into then stores the SampleImport into a
 * SampleStore under a ClashPolicy, reporting progress through a callback as the share of work
 * done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "samples/sample_transfer.h"
#include "temp_folder.h"

namespace {

// Builds a CSV of count records named s0, s1 and so on, so files of different sizes share their
// first names.
std::string SamplesCsv(int count) {
  std::string text = "name,mean_x,sd_x,mean_y,sd_y,t,n\n";
  for (int k = 0; k < count; ++k) text += "s" + std::to_string(k) + ",100,15,90,12,6.5,40\n";
  return text;
}

// A file checked whole counts its samples and its clashes with the library, then stores them,
// telling its progress as it goes: rising, and whole at the end.
TEST(SampleImport, CountsClashesAndTellsItsProgress) {
  constexpr int kSamples = 2500;
  TempFolder folder;
  SampleStore store(folder.File("s.sqlite"));
  ASSERT_TRUE(std::holds_alternative<SampleImport>(SampleImport::FromText(SamplesCsv(2))));
  // Stores s0 and s1 first, so the larger file meets exactly two clashes.
  std::get<SampleImport>(SampleImport::FromText(SamplesCsv(2))).Into(store, ClashPolicy::Skip);

  const auto read = SampleImport::FromText(SamplesCsv(kSamples));
  const auto& import = std::get<SampleImport>(read);
  EXPECT_EQ(import.Count(), static_cast<std::size_t>(kSamples));
  EXPECT_EQ(import.Clashes(store), 2);
  std::vector<double> progress;
  const ImportSummary summary =
      import.Into(store, ClashPolicy::Skip, [&progress](double done) { progress.push_back(done); });
  // Under Skip the two clashing names are left as they were and counted as skipped, not added.
  EXPECT_EQ(summary.added, kSamples - 2);
  EXPECT_EQ(summary.skipped, 2);
  ASSERT_FALSE(progress.empty());
  // Progress must never fall, must start above zero and must end at exactly 1.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.front(), 0.0);
  EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

TEST(SampleImport, AFileWithRefusedRecordsIsAProblem) {
  // One refused record turns the whole result into a Rejected problem rather than a SampleImport.
  const auto read = SampleImport::FromText("name,mean_x,sd_x,mean_y,sd_y,t,n\nA,1,0,1,1,1,4\n");
  const auto* problem = std::get_if<ImportProblem>(&read);
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->kind, ImportProblem::Kind::Rejected);
  ASSERT_EQ(problem->rejected.size(), 1U);
  // The record number counts data rows from 1, not file lines.
  EXPECT_EQ(problem->rejected.front().number, 1);
}

}  // namespace
