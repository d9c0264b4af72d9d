#include "cli/summary_output.h"

#include "cli/terminal_text.h"
#include "outputs/summary_sentence.h"
#include "text_io/printable_text.h"

bool WantsSummary(const CliOptions& options) {
  return options.format == OutputFormat::Summary || options.summary;
}

bool OneLinePerRow(const CliOptions& options, bool batch) {
  return batch && options.format == OutputFormat::Summary;
}

void WriteRefusal(std::ostream& out, const std::string& rowName, const std::string& refusal) {
  out << rowName << ": refused: " << ForTerminal(refusal) << '\n';
}

void WriteSentence(std::ostream& out, const CliOptions& options, const std::string& id,
                   const std::string& sentence) {
  // What X and Y measure comes from the library, and is shown as text.
  const std::string shown = PrintableText(sentence);
  if (options.format == OutputFormat::Summary) {
    out << (id.empty() ? "" : id + ": ") << shown << '\n';
  } else {
    // The report ends in an empty line; so does the sentence, to keep the next report apart.
    out << shown << "\n\n";
  }
}

void WriteSummary(std::ostream& out, const CliOptions& options, const std::string& id,
                  const CaseInputs& inputs, const CaseResults& results) {
  if (!WantsSummary(options)) return;
  WriteSentence(
      out, options, id,
      SummarizeCase({inputs, results, options.limits, LabelsOf(options.samples.identity)}).plain);
}
