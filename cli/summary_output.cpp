#include "cli/summary_output.h"

#include "outputs/summary_sentence.h"

void WriteSummary(std::ostream& out, const CliOptions& options, const std::string& id,
                  const CaseInputs& inputs, const CaseResults& results) {
  const bool alone = options.format == OutputFormat::Summary;
  if (!alone && !options.summary) return;
  const std::string sentence =
      SummarizeCase({inputs, results, options.limits, LabelsOf(options.samples.identity)}).plain;
  if (alone) {
    out << (id.empty() ? "" : id + ": ") << sentence << '\n';
  } else {
    // The report ends in an empty line; so does the sentence, to keep the next report apart.
    out << sentence << "\n\n";
  }
}
