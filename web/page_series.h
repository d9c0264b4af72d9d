#pragma once
// A series of cases on the page, as quenlock-cli --cases runs them: the case file's text read
// through the same reader and the same sources of control samples, then analysed a slice at a
// time, each slice in whichever Web Worker is free, and the rows put back in the file's order.
// Pasted cases become a case file first, so they run the same way.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/program_identity.h"
#include "cases/analysed_case.h"
#include "cases/case_source.h"
#include "cases/csv_rows.h"
#include "samples/control_sample.h"

struct SeriesSettings {
  LimitsChoice limits = LimitsChoice::TwoSided;
  ProbabilityMode mode = ProbabilityMode::Default;
  // The worksheet's six control fields, for rows without controls of their own.
  std::array<std::string, NumFields> controls;
  std::vector<ControlSample> library;  // the samples a sample column may name
};

struct SeriesPlan {
  // Why the series cannot run at all (no proper header, or the worksheet's control sample is
  // refused while rows need it), as the command line says it; empty when it can.
  std::string error;
  bool withControls = false;  // the CSV repeats each case's control statistics
  CsvLayout csvLayout;        // the CSV output's columns, as the command line's for the file
  std::string csvHeader;      // the CSV output's first line, without its line end
  std::vector<CaseJob> jobs;
};

SeriesPlan PlanSeries(std::string_view caseFile, const SeriesSettings& settings);

// One case of a series as the page shows and exports it.
struct SeriesRow {
  int line = 0;
  std::string id;
  std::optional<std::string> csv;  // the command line's CSV row; none for a case not run
  std::vector<std::string> cells;  // the results at the report's precision, one per CSV column
  // Which the table marks below a threshold; none without results.
  std::optional<double> pOneTailed;
  std::string error;  // why the case has no results
  std::vector<std::string> warnings;
};

SeriesRow AnalyseSeriesJob(const CaseJob& job, const SeriesPlan& plan,
                           const SeriesSettings& settings);

// Cells separated by tabs, one case a line, as a spreadsheet copies them, turned into a case file
// (a header of id,case_x,case_y, or case_x,case_y when no row has an ID); or why the paste is
// refused.
struct PastedCases {
  std::string caseFile;
  std::string refusal;  // set when the paste is refused
};
PastedCases PastedAsCaseFile(std::string_view pasted);
