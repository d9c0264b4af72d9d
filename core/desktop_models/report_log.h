#pragma once
// The reports of one session, in the order they were written, each with the values it was
// written from; the results viewer shows, saves, prints and exports this log, and its memo is a
// view of it. The user may edit the text anywhere: the viewer hands each edit over, so the log's
// text is always the memo's. A report whose text the user has deleted (all but blank lines and
// its separator) no longer counts as a report, so what is said about "the latest report" is
// about the latest one still to be read.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop_models/control_distribution.h"
#include "desktop_models/signal.h"
#include "outputs/reported_case.h"
#include "outputs/summary_sentence.h"

// What a report of the other single-case analyses brings besides its text, for the viewer's
// summary and plot of it: its sentence and the control distribution its picture shows.
struct SingleCaseExtras {
  SummarySentence summary;
  ControlDistribution distribution;
};

// A part of the log: a report's text with its values and the time it was written, or text the
// user typed without any.
struct LogSection {
  std::string text;
  const ReportedCase* values = nullptr;
  std::optional<std::chrono::system_clock::time_point> written;  // set for a report
};

class ReportLog {
 public:
  // A report's lines after whatever the log holds: on the next line, and after the separator
  // line when the log holds text. A report of the other single-case analyses brings extras in
  // place of values, or beside them for the regression.
  void AppendReport(const std::vector<std::string>& lines, std::optional<ReportedCase> values,
                    std::optional<SingleCaseExtras> extras = std::nullopt);
  void AppendReport(const std::vector<std::string>& lines, const ReportedCase& values) {
    AppendReport(lines, std::optional<ReportedCase>(values));
  }
  // The user's edit of the memo: removed UTF-16 code units at position replaced by inserted
  // (UTF-8), positions counted as the memo counts them.
  void Replace(std::size_t position, std::size_t removed, std::string_view inserted);
  void Clear();

  std::string Text() const;
  // In UTF-16 code units, as the memo counts.
  std::size_t Length() const;
  bool HasText() const { return !entries_.empty(); }
  // The values of the latest report still in the log; nullptr when there is none or it has none.
  const ReportedCase* LatestReport() const;
  // Likewise its extras.
  const SingleCaseExtras* LatestExtras() const;
  // True from a report's arrival or an edit until the text is saved, printed or exported whole
  // (KeptWhole) or cleared: what an Exit would lose. A report without values of its own counts as
  // much as one with them.
  bool HasUnkeptReports() const { return unkept_ && HoldsReport(); }
  void KeptWhole() { unkept_ = false; }
  // Each report with its own text, and text that belongs to none on its own; the line break
  // that joins a part to the one before it is not part of it.
  std::vector<LogSection> Sections() const;

  // Announced with the text added at the end, as the memo should add it.
  [[nodiscard]] Signal<const std::string&>::Connection OnAppend(
      std::function<void(const std::string&)> call) {
    return appended_.Connect(std::move(call));
  }
  [[nodiscard]] Signal<>::Connection OnClear(std::function<void()> call) {
    return cleared_.Connect(std::move(call));
  }
  // After every change, whoever made it.
  [[nodiscard]] Signal<>::Connection OnChange(std::function<void()> call) {
    return changed_.Connect(std::move(call));
  }

 private:
  struct Entry {
    std::string text;  // a later entry begins with the line break that joins it to the one before
    std::size_t units = 0;  // UTF-16 code units of text
    bool report = false;    // false: text the user typed, or a report the user deleted
    std::optional<ReportedCase> values;
    std::optional<SingleCaseExtras> extras;
    std::chrono::system_clock::time_point written;
  };

  bool HoldsReport() const;
  std::size_t ByteOffsetOf(std::size_t position) const;
  std::string BytesBetween(std::size_t begin, std::size_t end) const;
  void ReplaceBytes(std::size_t begin, std::size_t end, const std::string& inserted);
  std::pair<std::size_t, std::size_t> EntryHolding(std::size_t offset) const;
  const Entry* LatestReportEntry() const;

  std::vector<Entry> entries_;
  bool unkept_ = false;
  Signal<const std::string&> appended_;
  Signal<> cleared_;
  Signal<> changed_;
};
