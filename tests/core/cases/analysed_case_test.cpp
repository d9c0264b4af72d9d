/*
 * Runs AnalyseJob on one CaseJob that has the worked example's control statistics and a case
 * scoring 130 on X and 95 on Y. Each test changes one thing: a cancel requested beforehand, a
 * fault set while the row was read, or a non-numeric case X. Only the cancel sets cancelled, and
 * it leaves the error empty.
 */
#include "cases/analysed_case.h"

#include <gtest/gtest.h>

namespace {

CaseJob WorkedExample() {
  return CaseJob{2, "A1", {"100", "15", "90", "12", "6.5", "40", "130", "95"}, ""};
}

TEST(AnalyseJob, AStoppedBatchLeavesTheCaseCancelledWithoutAnError) {
  CancelRequest cancel;
  cancel.Request();
  const AnalysedCase analysed = AnalyseJob(WorkedExample(), CaseSettings{}, false, &cancel);
  EXPECT_TRUE(analysed.cancelled);
  EXPECT_TRUE(analysed.error.empty());
  EXPECT_FALSE(analysed.outcome.results);
}

TEST(AnalyseJob, ARowThatCouldNotBeReadKeepsItsFaultAsTheError) {
  CaseJob job = WorkedExample();
  job.fault = "expected 3 fields, found 4";
  const AnalysedCase analysed = AnalyseJob(job, CaseSettings{}, false);
  EXPECT_EQ(analysed.error, "expected 3 fields, found 4");
  EXPECT_FALSE(analysed.cancelled);
}

TEST(AnalyseJob, ARejectedEntryGivesTheWorksheetsMessage) {
  CaseJob job = WorkedExample();
  // kFieldCaseX counts fields from 1, hence the minus one to index texts.
  job.texts[kFieldCaseX - 1] = "abc";
  const AnalysedCase analysed = AnalyseJob(job, CaseSettings{}, false);
  EXPECT_FALSE(analysed.outcome.results);
  ASSERT_TRUE(analysed.outcome.rejection);
  EXPECT_EQ(analysed.error, analysed.outcome.rejection->message);
}

}  // namespace
