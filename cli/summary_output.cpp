#include "cli/summary_output.h"

#include "outputs/summary_sentence.h"
#include "text_io/printable_text.h"

void WriteSummary(std::ostream& out, const CliOptions& options, const std::string& rowName,
                  const CaseInputs& inputs, const CaseResults& results) {
  const bool alone = options.format == OutputFormat::Summary;
  if (!alone && !options.summary) return;
  // What X and Y measure comes from the library, and is shown as text.
  const std::string sentence = PrintableText(
      SummarizeCase({inputs, results, options.limits, LabelsOf(options.samples.identity)}).plain);
  if (alone) {
    out << (rowName.empty() ? "" : rowName + ": ") << sentence << '\n';
  } else {
    // The report ends in an empty line; so does the sentence, to keep the next report apart.
    out << sentence << "\n\n";
  }
}
