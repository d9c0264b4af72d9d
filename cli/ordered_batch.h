#pragma once
// What every batch of the command line does with its analysed cases, whatever the analysis:
// each case's warnings and rejection to the error stream and its output through the format's
// writer, in file order, with the jobs analysed on a pool of threads in between. Only a bounded
// window of jobs is in flight, so memory does not grow with the number of cases.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "cases/batch_threads.h"
#include "cases/ordered_runner.h"
#include "cli/terminal_text.h"

// The case's warnings to err, the case through the writer to out, then its error, if any, to err
// after where, as the writer words it. True when the case had no error. Analysed has warnings and
// error; Writer writes a Job with its Analysed.
template <class Job, class Analysed, class Writer>
bool WriteAnalysed(const Job& job, const Analysed& analysed, const std::string& where,
                   Writer& writer, std::ostream& out, std::ostream& err) {
  for (const auto& warning : analysed.warnings) err << "Warning: " << warning << '\n';
  writer.Write(out, job, analysed);
  if (analysed.error.empty()) return true;
  err << where << ForTerminal(writer.ErrorText(job, analysed)) << '\n';
  return false;
}

// The jobs next() yields, analysed on threads and written in order, each message about a job
// naming fileName and its line. True when every job was analysed and written; false when any was
// rejected.
template <class Job, class Analysed, class Writer>
bool RunOrderedBatch(int threads, const std::string& fileName,
                     const std::function<std::optional<Job>()>& next,
                     const std::function<Analysed(const Job&)>& analyse, Writer& writer,
                     std::ostream& out, std::ostream& err) {
  bool allWritten = true;
  writer.Begin(out);
  // Once out refuses a write nothing more can reach it, so no more jobs are read.
  const std::function<std::optional<Job>()> nextWhileWriting = [&]() -> std::optional<Job> {
    if (!out) return std::nullopt;
    return next();
  };
  RunInOrder<Job, Analysed>(threads, JobsInFlight(threads), nextWhileWriting, analyse,
                            [&](const Job& job, const Analysed& analysed) {
                              const std::string where = PrintableText(fileName) + " line " +
                                                        std::to_string(job.lineNumber) + ": ";
                              allWritten = WriteAnalysed(job, analysed, where, writer, out, err) &&
                                           allWritten;
                            });
  return allWritten;
}
