#pragma once
// Where a batch's cases come from: one job per row, each carrying every entry the analysis reads,
// so a row may differ from the next in more than the case's two scores.

#include <array>
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "analysis/program_identity.h"
#include "analysis/sample_identity.h"
#include "cases/case_file.h"

struct CaseJob {
  int lineNumber = 0;  // where the row stands in its file, for messages
  std::string id;
  std::array<std::string, NumFields> texts;  // the eight entries, as typed
  std::string fault;  // the row could not be read; the texts are then meaningless
  // Set when the row brought its own fields 1-6; sample then names the library sample they came
  // from, if any, in place of the batch's.
  bool ownControls = false;
  std::optional<SampleIdentity> sample = std::nullopt;
};

// How a case of a batch is named to a reader: by its id, or by its line when it has none; shown
// as text.
std::string RowName(const std::string& id, int lineNumber);

// Where a case stands: in a file ("line 3"), or in the case series window's table ("row 2").
std::string LinePlace(int lineNumber);
std::string RowPlace(int rowNumber);

// The line that opens each report of a batch, naming its case ("Case AB (line 3)", or
// "Case on line 3" for a row without an id).
std::string CaseHeading(const std::string& id, const std::string& place);

// A library sample's six statistics as typed, and what the report says of it.
struct LibrarySample {
  std::array<std::string, kControlColumnCount> stats;
  SampleIdentity identity;
};

// Finds a sample by name: nothing when the library has none; throws when the library cannot be
// read, which makes that row's fault.
using SampleLookup = std::function<std::optional<LibrarySample>(const std::string& name)>;

// Puts a row's own control sample, if it gives one, in job's fields 1-6 and marks the job as
// having its own; the row's fault when the controls cannot be used (half given, both kinds, a
// sample not in the library), which the command line and the case series window word alike.
std::optional<std::string> TakeRowControls(const RowControls& controls, const SampleLookup& lookup,
                                           CaseJob& job);

class CaseSource {
 public:
  virtual ~CaseSource() = default;
  // The next job in file order, or nothing at the end.
  virtual std::optional<CaseJob> Next() = 0;
};

// The rows of a cases file, each with its own control sample where it gives one, otherwise with
// the one given on the command line. lookup finds the samples a sample column names.
class CsvCaseSource : public CaseSource {
 public:
  CsvCaseSource(CaseFileReader& reader, const std::array<std::string, NumFields>& controls,
                SampleLookup lookup = {})
      : reader_(reader), controls_(controls), lookup_(std::move(lookup)) {}

  std::optional<CaseJob> Next() override;

 private:
  CaseFileReader& reader_;
  std::array<std::string, NumFields> controls_;
  SampleLookup lookup_;
};
