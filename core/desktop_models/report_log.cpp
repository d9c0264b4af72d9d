#include "desktop_models/report_log.h"

#include <algorithm>

#include "analysis/report.h"
#include "desktop_models/memo_text.h"
#include "text_io/text_joining.h"

namespace {

// A memo's line may keep the carriage return of its line end.
bool IsBlankMemoLine(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Whether any line is more than blanks or the separator line.
bool HoldsReportText(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (!IsBlankMemoLine(line) && line != kReportSeparator) return true;
    start = end + 1;
  }
  return false;
}

// The length of the common start and the common end of two texts, not overlapping.
std::pair<std::size_t, std::size_t> CommonEnds(std::string_view a, std::string_view b) {
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t start = 0;
  while (start < most && a[start] == b[start]) ++start;
  std::size_t end = 0;
  while (end < most - start && a[a.size() - 1 - end] == b[b.size() - 1 - end]) ++end;
  return {start, end};
}

}  // namespace

void ReportLog::AppendReport(const std::vector<std::string>& lines,
                             std::optional<ReportedCase> values,
                             std::optional<SingleCaseExtras> extras) {
  std::string text;
  if (HasText()) text = "\n" + std::string(kReportSeparator) + "\n";
  text += AsMemoText(Joined(lines, "\n"));
  Entry& entry = entries_.emplace_back();
  entry.text = text;
  entry.units = Utf16Length(text);
  entry.report = true;
  entry.values = std::move(values);
  entry.extras = std::move(extras);
  entry.written = std::chrono::system_clock::now();
  unkept_ = true;
  appended_.Emit(text);
  changed_.Emit();
}

void ReportLog::Replace(std::size_t position, std::size_t removed, std::string_view inserted) {
  const std::size_t length = Length();
  position = std::min(position, length);
  removed = std::min(removed, length - position);
  const std::size_t begin = ByteOffsetOf(position);
  const std::size_t end = ByteOffsetOf(position + removed);
  const std::string added = AsMemoText(inserted);
  // A memo may report a whole block as replaced when only a character changed; only what really
  // changed may touch the reports' boundaries.
  const std::string old = BytesBetween(begin, end);
  const auto [same, sameEnd] = CommonEnds(old, added);
  if (same == old.size() && same == added.size()) return;
  ReplaceBytes(begin + same, end - sameEnd, added.substr(same, added.size() - same - sameEnd));
  unkept_ = true;
  changed_.Emit();
}

void ReportLog::Clear() {
  entries_.clear();
  unkept_ = false;
  cleared_.Emit();
  changed_.Emit();
}

std::string ReportLog::Text() const {
  std::string text;
  for (const Entry& entry : entries_) text += entry.text;
  return text;
}

std::size_t ReportLog::Length() const {
  std::size_t units = 0;
  for (const Entry& entry : entries_) units += entry.units;
  return units;
}

const ReportLog::Entry* ReportLog::LatestReportEntry() const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->report) return &*entry;
  }
  return nullptr;
}

const ReportedCase* ReportLog::LatestReport() const {
  const Entry* entry = LatestReportEntry();
  return entry && entry->values ? &*entry->values : nullptr;
}

const SingleCaseExtras* ReportLog::LatestExtras() const {
  const Entry* entry = LatestReportEntry();
  return entry && entry->extras ? &*entry->extras : nullptr;
}

bool ReportLog::HoldsReport() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [](const Entry& entry) { return entry.report; });
}

std::vector<LogSection> ReportLog::Sections() const {
  std::vector<LogSection> sections;
  for (const Entry& entry : entries_) {
    std::string_view text = entry.text;
    if (!sections.empty() && text.starts_with('\n')) text.remove_prefix(1);
    sections.push_back({std::string(text), entry.values ? &*entry.values : nullptr,
                        entry.report ? std::optional(entry.written) : std::nullopt});
  }
  return sections;
}

std::size_t ReportLog::ByteOffsetOf(std::size_t position) const {
  std::size_t bytes = 0;
  for (const Entry& entry : entries_) {
    if (position <= entry.units) return bytes + ByteOffsetOfUtf16(entry.text, position);
    position -= entry.units;
    bytes += entry.text.size();
  }
  return bytes;
}

std::string ReportLog::BytesBetween(std::size_t begin, std::size_t end) const {
  std::string bytes;
  std::size_t start = 0;
  for (const Entry& entry : entries_) {
    const std::size_t stop = start + entry.text.size();
    if (stop > begin && start < end) {
      const std::size_t from = std::max(begin, start) - start;
      bytes += entry.text.substr(from, std::min(end, stop) - start - from);
    }
    start = stop;
  }
  return bytes;
}

// The entries the edit touches: the first keeps its text before it and takes what is inserted,
// the last keeps its text after it, and those in between go. A report left without text of its
// own becomes plain text, and an entry left without any text goes.
void ReportLog::ReplaceBytes(std::size_t begin, std::size_t end, const std::string& inserted) {
  if (entries_.empty()) entries_.emplace_back();
  const auto [first, firstStart] = EntryHolding(begin);
  const auto [last, lastStart] = EntryHolding(end);
  if (first == last) {
    entries_[first].text.replace(begin - firstStart, end - begin, inserted);
  } else {
    entries_[first].text.replace(begin - firstStart, std::string::npos, inserted);
    entries_[last].text.erase(0, end - lastStart);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                   entries_.begin() + static_cast<std::ptrdiff_t>(last));
  }
  const std::size_t touched = first == last ? 1 : 2;
  for (std::size_t i = first + touched; i-- > first;) {
    Entry& entry = entries_[i];
    entry.units = Utf16Length(entry.text);
    if (entry.report && !HoldsReportText(entry.text)) {
      entry.report = false;
      entry.values.reset();
      entry.extras.reset();
    }
    if (entry.text.empty()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// The entry a byte offset of the whole text falls in, and where that entry starts. An offset on
// the boundary of two entries belongs to the first, so that typing at the end of a report's last
// line adds to that report.
std::pair<std::size_t, std::size_t> ReportLog::EntryHolding(std::size_t offset) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::size_t stop = start + entries_[i].text.size();
    if (offset <= stop) return {i, start};
    start = stop;
  }
  return {entries_.size() - 1, start - entries_.back().text.size()};
}
