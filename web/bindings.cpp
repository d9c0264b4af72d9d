// The page's way into the core: plain JavaScript values in and out (strings, numbers, arrays and
// objects), converted here and nowhere else.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/notes_lines.h"
#include "analysis/program_identity.h"
#include "cases/result_columns.h"
#include "descriptions/analyses.h"
#include "descriptions/citation.h"
#include "js_values.h"
#include "outputs/apa_numbers.h"
#include "outputs/case_plot_data.h"
#include "page_analysis.h"
#include "page_series.h"

using emscripten::val;

namespace {

// A point becomes a two-element JavaScript array [x, y].
val Point(const PlotPoint& point) {
  val pair = val::array();
  pair.call<void>("push", point.x);
  pair.call<void>("push", point.y);
  return pair;
}

// Copies up to Size strings; extra entries are dropped and missing ones stay empty, so Size 6 with
// ["1", "2"] gives "1", "2" and four empty strings.
template <std::size_t Size>
std::array<std::string, Size> FixedStrings(const val& array) {
  std::array<std::string, Size> texts;
  const auto given = Strings(array);
  std::copy_n(given.begin(), std::min(given.size(), Size), texts.begin());
  return texts;
}

ProbabilityMode ModeOf(const val& request) {
  // Exact mode only when request.exact is true; any false value selects the default mode.
  return request["exact"].as<bool>() ? ProbabilityMode::Exact : ProbabilityMode::Default;
}

// A sample as the page keeps it: {name, stats: [six texts], labelX, labelY, source, notes,
// created, updated}.
ControlSample SampleFrom(const val& object) {
  // name and stats are read unconditionally; each of the other keys is read only when it holds a
  // string, so a missing or non-string value keeps the sample's default.
  ControlSample sample;
  sample.name = object["name"].as<std::string>();
  sample.stats = FixedStrings<kSampleStatCount>(object["stats"]);
  // Pairs each member's address with its key, so one loop fills all six optional texts.
  for (auto [field, key] : {std::pair{&sample.labelX, "labelX"},
                            {&sample.labelY, "labelY"},
                            {&sample.source, "source"},
                            {&sample.notes, "notes"},
                            {&sample.created, "created"},
                            {&sample.updated, "updated"}}) {
    const val value = object[key];
    if (value.isString()) *field = value.as<std::string>();
  }
  return sample;
}

std::vector<ControlSample> SamplesFrom(const val& array) {
  std::vector<ControlSample> samples;
  // Reads the JavaScript length once and converts each element in index order.
  const auto length = array["length"].as<unsigned>();
  for (unsigned k = 0; k < length; ++k) samples.push_back(SampleFrom(array[k]));
  return samples;
}

val Points(const std::vector<PlotPoint>& points) {
  val array = val::array();
  for (const PlotPoint& point : points) array.call<void>("push", Point(point));
  return array;
}

// The two charts of the desktop program's plot, as points and the charts' titles.
constexpr int kTitleDecimals = 2;

val PlotOf(const ReportedCase& reported) {
  const RegressionPlot regression = RegressionPlotOf(reported);
  val first = val::object();
  // With labels y "Score" and x "Age" the title reads "Score predicted from Age".
  first.set("title", reported.labels.y + " predicted from " + reported.labels.x);
  first.set("xLabel", reported.labels.x);
  first.set("yLabel", reported.labels.y);
  first.set("xMin", regression.xMin);
  first.set("xMax", regression.xMax);
  first.set("line", Points(regression.line));
  first.set("bandLower", Points(regression.bandLower));
  first.set("bandUpper", Points(regression.bandUpper));
  first.set("casePoint", Point(regression.casePoint));
  first.set("predictedPoint", Point(regression.predictedPoint));

  const TDistributionPlot tPlot = TDistributionPlotOf(reported);
  const CaseResults& res = reported.results;
  // The t text is formatted once, to two decimals, so the chart title and the t marker's name
  // always show the same figure.
  const std::string t = StatisticText(res.tDiscrepancy, kTitleDecimals);
  val second = val::object();
  second.set("title", "t(" + std::to_string(res.df) + ") = " + t + ", one-tailed p " +
                          PValueClause(res.pOneTailed));
  second.set("densityName", "t distribution, " + std::to_string(res.df) + " df");
  second.set("tName", "Case's t = " + t);
  second.set("xMin", tPlot.xMin);
  second.set("xMax", tPlot.xMax);
  second.set("density", Points(tPlot.density));
  second.set("tail", Points(tPlot.tail));
  second.set("t", tPlot.t);

  val plot = val::object();
  plot.set("regression", first);
  plot.set("distribution", second);
  return plot;
}

// Reads fields, limits, exact, notes and sample from the request into a PageRequest, runs
// AnalyseForPage, and copies every part of the reply into one plain object.
val Analyse(const val& request) {
  PageRequest page;
  page.fields = FixedStrings<NumFields>(request["fields"]);
  page.limits = LimitsOf(request["limits"]);
  page.mode = ModeOf(request);
  page.notes = Strings(request["notes"]);
  page.sample = SampleOf(request["sample"]);
  const PageReply reply = AnalyseForPage(page);

  val result = val::object();
  result.set("report", reply.report);
  result.set("error", reply.error);
  result.set("errorField", reply.errorField);
  result.set("errorInforms", reply.errorInforms);
  result.set("warnings", Array(reply.warnings));
  result.set("summary", reply.summary.plain);
  result.set("summaryHtml", reply.summary.html);
  result.set("json", reply.json);
  // The plot is null whenever the reply carries no reported case.
  result.set("plot", reply.reported ? PlotOf(*reply.reported) : val::null());
  return result;
}

// The result columns as the table heads them: [{name (the CSV's), heading, ofControls}].
val ResultColumnsOf() {
  // One entry per result column, in the order ResultColumns gives them.
  val columns = val::array();
  for (const ResultColumn& column : ResultColumns()) {
    val entry = val::object();
    entry.set("name", std::string(column.name));
    entry.set("heading", std::string(column.heading));
    entry.set("ofControls", column.ofControls);
    columns.call<void>("push", entry);
  }
  return columns;
}

// How the table heads the case's own columns, as the desktop's table heads them.
val EntryHeadings() {
  val headings = val::object();
  headings.set("id", std::string(kIdHeading));
  headings.set("caseX", std::string(kCaseXHeading));
  headings.set("caseY", std::string(kCaseYHeading));
  headings.set("message", std::string(kMessageHeading));
  return headings;
}

// A series held in a worker between its slices: {caseFile, limits, exact, controls: [eight texts],
// library: [samples]}.
class PageSeries {
 public:
  // The case file is planned once here; the plan and settings are kept so that later Rows calls
  // analyse jobs against the same plan.
  explicit PageSeries(const val& request) {
    settings_.limits = LimitsOf(request["limits"]);
    settings_.mode = ModeOf(request);
    settings_.controls = FixedStrings<NumFields>(request["controls"]);
    settings_.library = SamplesFrom(request["library"]);
    plan_ = PlanSeries(request["caseFile"].as<std::string>(), settings_);
  }

  val Summary() const {
    val summary = val::object();
    summary.set("error", plan_.error);
    summary.set("withControls", plan_.withControls);
    summary.set("csvHeader", plan_.csvHeader);
    // count is the number of jobs the page can then ask Rows for, in slices.
    summary.set("count", static_cast<unsigned>(plan_.jobs.size()));
    summary.set("columns", ResultColumnsOf());
    summary.set("entryHeadings", EntryHeadings());
    return summary;
  }

  // Cases from up to before to, in the file's order.
  val Rows(unsigned from, unsigned to) const {
    val rows = val::array();
    // to is clamped to the job count, and from at or beyond to gives an empty array; with 10 jobs,
    // Rows(8, 20) returns jobs 8 and 9.
    for (unsigned k = from; k < std::min<std::size_t>(to, plan_.jobs.size()); ++k) {
      const CaseJob& job = plan_.jobs[k];
      // Rows are analysed on each call and not kept, so asking for the same range twice analyses
      // it again.
      const SeriesRow row = AnalyseSeriesJob(job, plan_, settings_);
      val item = val::object();
      item.set("line", row.line);
      item.set("id", row.id);
      // Field numbers start at 1 and job texts at index 0, hence the minus one.
      item.set("caseX", job.texts[kFieldCaseX - 1]);
      item.set("caseY", job.texts[kFieldCaseY - 1]);
      // csv and p are null when the row has none, so the page can test for null.
      item.set("csv", row.csv ? val(*row.csv) : val::null());
      item.set("cells", Array(row.cells));
      item.set("p", row.pOneTailed ? val(*row.pOneTailed) : val::null());
      item.set("error", row.error);
      item.set("warnings", Array(row.warnings));
      rows.call<void>("push", item);
    }
    return rows;
  }

 private:
  SeriesSettings settings_;
  SeriesPlan plan_;
};

val CaseFileOfPaste(const std::string& pasted) {
  const auto converted = PastedAsCaseFile(pasted);
  val result = val::object();
  // Both keys are always set, whichever of the two the conversion filled.
  result.set("caseFile", converted.caseFile);
  result.set("refusal", converted.refusal);
  return result;
}

// The worksheet's fields in its order, as the other analyses' are listed: [{key, label}].
val WorksheetFields() {
  val fields = val::array();
  // The keys and prompts tables are read at the same 0-based index, one entry per worksheet field.
  for (int k = 0; k < NumFields; ++k) {
    val entry = val::object();
    entry.set("key", std::string(kWorksheetFieldKeys[k]));
    entry.set("label", std::string(kFieldPrompts[k]));
    fields.call<void>("push", entry);
  }
  return fields;
}

std::string Version() { return QUENLOCK_VERSION; }

// The page's help gives the same text as --cite and the desktop's How to Cite.
val Citation() {
  val citation = val::object();
  citation.set("heading", std::string(kCitationHeading));
  citation.set("text", CitationText());
  citation.set("reference", CitationReference());
  return citation;
}

val NotesOf(const std::string& memoText) { return Array(NotesLines(memoText)); }

}  // namespace

// These names are what the page calls; PageSeries becomes a JavaScript class built with new, and
// under Embind its object stays in the module's memory until the page calls delete on it.
EMSCRIPTEN_BINDINGS(quenlock) {
  emscripten::function("analyse", &Analyse);
  emscripten::function("worksheetFields", &WorksheetFields);
  emscripten::function("version", &Version);
  emscripten::function("citation", &Citation);
  emscripten::function("notesLines", &NotesOf);
  emscripten::function("pastedCases", &CaseFileOfPaste);
  emscripten::class_<PageSeries>("PageSeries")
      .constructor<const val&>()
      .function("summary", &PageSeries::Summary)
      .function("rows", &PageSeries::Rows);
}
