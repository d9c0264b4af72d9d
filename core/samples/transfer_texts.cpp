/*
 * Turns import and export outcomes into messages for each audience. The terminal's texts carry the
 * system's reason and the program's name. The Window and Page texts for an unreadable or
 * unwritable file name only the path. A rejected import takes a longer route through RejectedText,
 * one entry per rejected record.
 */
#include "samples/transfer_texts.h"

#include "text_io/text_quoting.h"

namespace {

constexpr std::string_view kNothingImported = "; nothing was imported.";

// Only the terminal's texts end in a line feed. The dialog's and the page's end bare.
std::string Line(Audience audience) { return audience == Audience::Terminal ? "\n" : ""; }

// Where a message box's text breaks its lines: the dialog's boxes take carriage returns.
std::string_view Break(Audience audience) { return audience == Audience::Window ? "\r" : "\n"; }

std::string RejectedText(const ImportProblem& problem, const std::string& path, Audience audience,
                         std::string_view program) {
  std::string text;
  if (audience != Audience::Terminal) {
    // Two breaks make a blank line before each record: "\r\r" in the dialog, "\n\n" on the page.
    const std::string paragraph = std::string(Break(audience)) + std::string(Break(audience));
    text = "Nothing was imported. These records cannot be stored:";
    for (const auto& rejection : problem.rejected)
      text += paragraph + "Record " + std::to_string(rejection.number) + ": " + rejection.reason;
    return text;
  }
  // One line per record, each starting with the path. A final line gives the count. Two rejections
  // end with "2 record(s) rejected; nothing was imported.\n".
  for (const auto& rejection : problem.rejected)
    text += path + " record " + std::to_string(rejection.number) + ": " + rejection.reason + "\n";
  return text + std::string(program) + std::to_string(problem.rejected.size()) +
         " record(s) rejected; nothing was imported.\n";
}

}  // namespace

std::string ImportProblemText(const ImportProblem& problem, const std::string& path,
                              Audience audience, std::string_view program) {
  // The program's name leads only the terminal's lines.
  const std::string lead = audience == Audience::Terminal ? std::string(program) : "";
  switch (problem.kind) {
    case ImportProblem::Kind::Unreadable:
      // The dialog and the page give no reason, only the quoted path.
      if (audience != Audience::Terminal) return "Cannot read " + Quoted(path) + ".";
      return lead + "cannot read " + Quoted(path) + ": " + problem.reason + "\n";
    case ImportProblem::Kind::NotSamples:
      // One text serves every audience, differing only in the lead and the closing line feed.
      return lead + path + ": " + problem.reason + std::string(kNothingImported) + Line(audience);
    case ImportProblem::Kind::Rejected:
      // Rejected leaves the switch and is handled by RejectedText below.
      break;
  }
  return RejectedText(problem, path, audience, program);
}

std::string ImportSummaryText(const ImportSummary& summary, Audience audience) {
  const bool terminal = audience == Audience::Terminal;
  // Renamed is counted by the length of its name list, since the summary keeps names rather than a
  // count.
  std::string text = "Imported: " + std::to_string(summary.added) + " added, " +
                     std::to_string(summary.replaced) + " replaced, " +
                     std::to_string(summary.renamed.size()) + " renamed, " +
                     std::to_string(summary.skipped) + " skipped" +
                     (terminal ? " (name already in the library).\n" : ".");
  // The terminal indents a line for each new name. The others put a break before "Stored as".
  for (const auto& name : summary.renamed)
    text += terminal ? "  stored as " + Quoted(name) + "\n"
                     : std::string(Break(audience)) + "Stored as " + Quoted(name);
  return text;
}

std::string ClashQuestion(int clashes, std::size_t total) {
  // ClashQuestion(3, 10) gives "3 of the 10 samples have a name already in the library."
  return std::to_string(clashes) + " of the " + std::to_string(total) +
         " samples have a name already in the library.";
}

std::string ExportDoneText(const ExportDone& done, const std::string& path, Audience audience) {
  return "Exported " + std::to_string(done.count) + " sample(s) to " + path + "." + Line(audience);
}

std::string ExportProblemText(const ExportProblem& problem, const std::string& path,
                              Audience audience, std::string_view program) {
  const std::string lead = audience == Audience::Terminal ? std::string(program) : "";
  switch (problem.kind) {
    case ExportProblem::Kind::TheLibraryItself:
      return lead + Quoted(path) + " is the samples library itself; nothing was exported." +
             Line(audience);
    case ExportProblem::Kind::Unwritable:
      break;
  }
  // An unwritable file gets the short text outside the terminal, without the reason.
  if (audience != Audience::Terminal) return "Cannot write " + Quoted(path) + ".";
  return lead + "cannot write " + Quoted(path) + ": " + problem.reason + "\n";
}
