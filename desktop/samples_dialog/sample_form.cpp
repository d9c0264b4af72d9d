/*
 * Converts a ControlSample to form fields and back through one ordered list of pointers into the
 * sample, so both directions agree on what each entry position means. FaultyEntry reuses that
 * order to turn a rule failure into the entry that gets the cursor. KeepingDescriptions fills the
 * empty description entries from the stored sample.
 */
#include "samples_dialog/sample_form.h"

#include <array>
#include <utility>

#include "samples/sample_rules.h"

namespace {

// r follows the paired t it may stand in for.
constexpr std::array<const char*, kSampleStatCount + 1> kStatLabels = {
    "Mean of X",           "SD of X",        "Mean of Y", "SD of Y", "Paired t",
    "Or r, in place of t", "Sample size (n)"};
// r's place among the statistics entries. Stats 0–4 come before it, so stat index 5 (n) and any
// later one shift one place down.
constexpr std::size_t kRPlace = 5;

// The text entries in form order, so that reading and writing the form cannot drift apart.
std::vector<std::string*> Entries(ControlSample& sample, bool withStatistics) {
  std::vector<std::string*> entries = {&sample.name, &sample.labelX, &sample.labelY, &sample.source,
                                       &sample.notes};
  if (withStatistics) {
    const std::size_t first = entries.size();
    for (std::string& stat : sample.stats) entries.push_back(&stat);
    // With five text entries, r lands at entry 10 and n moves from entry 10 to 11.
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(first + kRPlace), &sample.r);
  }
  return entries;
}

}  // namespace

std::vector<FormField> SampleFormFields(const ControlSample& sample, bool withStatistics,
                                        std::optional<std::size_t> focusedEntry) {
  const std::vector<QString> labels = {QStringLiteral("Name"), QStringLiteral("Label of X"),
                                       QStringLiteral("Label of Y"), QStringLiteral("Source"),
                                       QStringLiteral("Notes")};
  // Entries needs mutable pointers, so it works on a copy and the sample passed in stays
  // untouched.
  ControlSample copy = sample;
  const auto entries = Entries(copy, withStatistics);
  std::vector<FormField> fields;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const QString label =
        k < labels.size() ? labels[k] : QString::fromLatin1(kStatLabels[k - labels.size()]);
    // Only Notes matches labels.back(). When no focus is given, k == focusedEntry is false. The
    // last flag is set for every entry from index 5 on.
    fields.push_back({label, QString::fromStdString(*entries[k]), label == labels.back(),
                      k == focusedEntry, k >= labels.size()});
  }
  return fields;
}

ControlSample SampleFromForm(ControlSample sample, const QStringList& texts, bool withStatistics) {
  const auto entries = Entries(sample, withStatistics);
  // Extra texts are ignored, and missing ones leave the sample's values as they were.
  for (std::size_t k = 0; k < entries.size() && k < static_cast<std::size_t>(texts.size()); ++k)
    *entries[k] = texts[static_cast<qsizetype>(k)].toStdString();
  // Spaces around a name are a slip, and would make two names that look the same.
  sample.name = QString::fromStdString(sample.name).trimmed().toStdString();
  return sample;
}

std::size_t FaultyEntry(const ControlSample& sample, bool withStatistics) {
  constexpr std::size_t kNameEntry = 0;
  if (NameFault(sample.name)) return kNameEntry;
  ControlSample copy = sample;
  const auto texts = Entries(copy, false);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    ControlSample alone;
    *Entries(alone, false)[k] = *texts[k];
    if (TextFault(alone)) return k;
  }
  if (const auto fault = SampleStatisticsRejection(sample); withStatistics && fault) {
    // Converts the rule's stat index to the form's index. For example, stat 5 (n) becomes 6, and
    // adding the five texts gives entry 11.
    const std::size_t entry = fault->atR              ? kRPlace
                              : fault->stat < kRPlace ? fault->stat
                                                      : fault->stat + 1;
    return texts.size() + entry;
  }
  return kNameEntry;
}

ControlSample KeepingDescriptions(const ControlSample& existing, ControlSample replacement) {
  const std::pair<const std::string*, std::string*> descriptions[] = {
      {&existing.labelX, &replacement.labelX},
      {&existing.labelY, &replacement.labelY},
      {&existing.source, &replacement.source},
      {&existing.notes, &replacement.notes}};
  // Only empty entries take the existing text. The replacement's name and statistics are never
  // changed here.
  for (const auto& [kept, entered] : descriptions)
    if (entered->empty()) *entered = *kept;
  return replacement;
}
