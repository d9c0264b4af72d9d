#pragma once
// Where a batch's cases come from: one job per row, each carrying every entry the analysis reads,
// so a row may differ from the next in more than the case's two scores.

#include <array>
#include <istream>
#include <optional>
#include <string>

#include "analysis/program_identity.h"
#include "cases/case_file.h"

struct CaseJob {
  int lineNumber = 0;  // where the row stands in its file, for messages
  std::string id;
  std::array<std::string, NumFields> texts;  // the eight entries, as typed
  std::string fault;  // the row could not be read; the texts are then meaningless
};

class CaseSource {
 public:
  virtual ~CaseSource() = default;
  // The next job in file order, or nothing at the end.
  virtual std::optional<CaseJob> Next() = 0;
};

// The rows of a cases file, each with the control sample given on the command line.
class CsvCaseSource : public CaseSource {
 public:
  CsvCaseSource(CaseFileReader& reader, const std::array<std::string, NumFields>& controls)
      : reader_(reader), controls_(controls) {}

  std::optional<CaseJob> Next() override;

 private:
  CaseFileReader& reader_;
  std::array<std::string, NumFields> controls_;
};
