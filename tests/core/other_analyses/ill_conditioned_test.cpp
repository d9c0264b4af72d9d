// Inputs a user can type whose statistics lose digits between the typed decimals and the report:
// a correlation within 1e-9 to 1e-15 of 1 or -1, given or recovered from a paired t of six
// characters and more, nearly equal SDs, cases thousands of SDs out. Each kind of analysis, read
// from its texts as the front ends read them, against references computed offline at 60 digits
// from the decimals as typed (tests/data_generation/ill_conditioned_references.py, mpmath): the
// t statistic and the effect size to 50 digits, the limits, from a quadrature of the non-central
// t, to some 15.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analysis/case_analysis.h"
#include "analysis/number_format.h"
#include "other_analyses/field_checks.h"
#include "other_analyses/single_case_analysis.h"

namespace {

// The references are held as long double literals, rounded at 5.4e-20 of their size; the
// limits' quadrature holds about 16 digits.
constexpr long double kStatisticReferenceError = 1e-19L;
constexpr long double kLimitReferenceError = 1e-15L;
// Every number the JSON holds is to be this close to the truth, relative.
constexpr long double kMachineReadableError = 1e-15L;

// The worksheet's regression on a paired t, in exact mode, or one of the other analyses.
struct Kind {
  std::optional<SingleCaseAnalysis> analysis;  // none: the worksheet's regression
};
constexpr Kind kPairedT{};
constexpr Kind kScore{SingleCaseAnalysis::Score};
constexpr Kind kDifference{SingleCaseAnalysis::Difference};
constexpr Kind kStandardized{SingleCaseAnalysis::StandardizedDifference};
constexpr Kind kRegression{SingleCaseAnalysis::Regression};

struct Row {
  const char* source;
  Kind kind;
  std::vector<std::string> texts;  // in the analysis's field order (the worksheet's for a paired t)
  long double t;
  long double effect;
  std::optional<long double> lower;  // the effect size's two-sided 95% limits
  std::optional<long double> upper;
};

// A printed figure: the value and its error bound as the analysis gives them, the reference and
// the report's decimals.
struct Figure {
  const char* name;
  long double value;
  long double error;
  long double reference;
  long double referenceError;  // relative
  int decimals;
};

std::vector<Figure> FiguresOfPairedT(const Row& row) {
  std::array<std::string, NumFields> texts;
  std::copy(row.texts.begin(), row.texts.end(), texts.begin());
  const CaseInputs in = std::get<CaseInputs>(CheckFields(texts, DefaultFieldLabels()));
  const AnalysisOutcome outcome =
      AnalyseCase(in, LimitsChoice::TwoSided, {}, ProbabilityMode::Exact);
  const CaseResults& res = std::get<CaseResults>(outcome);
  const ExactErrors& errors = *res.exact;
  return {
      {"t", res.tDiscrepancy, errors.tDiscrepancy, row.t, kStatisticReferenceError, 4},
      {"Z-OP", res.zop, errors.zop, row.effect, kStatisticReferenceError, 3},
      {"lower limit", res.zLower, errors.zLower, *row.lower, kLimitReferenceError, 3},
      {"upper limit", res.zUpper, errors.zUpper, *row.upper, kLimitReferenceError, 3},
  };
}

std::vector<Figure> FiguresOfSingleCase(const Row& row) {
  const SingleCaseAnalysis analysis = *row.kind.analysis;
  FieldTexts texts;
  const auto fields = FieldsOf(analysis);
  for (std::size_t k = 0; k < fields.size(); ++k) TextOf(texts, fields[k]) = row.texts.at(k);
  const SingleCaseInputs in = std::get<SingleCaseInputs>(CheckCaseFields(analysis, texts));
  const Tail tail = row.t < 0 ? Tail::Lower : Tail::Upper;
  const SingleCaseResults res = std::get<SingleCaseResults>(
      AnalyseSingleCase(analysis, in, LimitsChoice::TwoSided, tail, {}));
  std::vector<Figure> figures = {
      {"t", res.t, res.errors.t, row.t, kStatisticReferenceError, 4},
      {"effect size", res.effectSize, res.errors.effectSize, row.effect, kStatisticReferenceError,
       3},
  };
  if (row.lower) {
    figures.push_back({"lower limit", res.effectLower->value, res.effectLower->error, *row.lower,
                       kLimitReferenceError, 3});
    figures.push_back({"upper limit", res.effectUpper->value, res.effectUpper->error, *row.upper,
                       kLimitReferenceError, 3});
  }
  return figures;
}

std::vector<Figure> FiguresOf(const Row& row) {
  return row.kind.analysis ? FiguresOfSingleCase(row) : FiguresOfPairedT(row);
}

// The value as the report prints it, at either end of its error bound: the report flags its last
// digit where the two differ.
bool Flagged(const Figure& f) {
  return FormatFixed(f.value - f.error, 1, f.decimals) !=
         FormatFixed(f.value + f.error, 1, f.decimals);
}

// From tests/data_generation/ill_conditioned_references.py.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"paired t 447214, case Y 9904.1",
       kPairedT,
       {"10000", "1000", "9900", "1000", "447214", "40", "10000", "9904.1"},
       2826.6160055858212715385097345111493763126184051823L,
       2899.1404251055350526852910986367470835381492534506L,
       2220.4987777638449854L,
       3501.676281960501079L},
      {"paired t 447214, case Y 9904.3",
       kPairedT,
       {"10000", "1000", "9900", "1000", "447214", "40", "10000", "9904.3"},
       2964.4997131753735286867297215604737361327461322644L,
       3040.5619092570245674504272497897591363936687292287L,
       2328.8157988885643519L,
       3672.4897523615255573L},
      {"paired t 447214, case Y 9903.8",
       kPairedT,
       {"10000", "1000", "9900", "1000", "447214", "40", "10000", "9903.8"},
       2619.7904442014928858161797539371628365824268145592L,
       2687.0081988783007805375868719072290042548700397835L,
       2058.0232453470062712L,
       3245.4560770109355557L},
      {"paired t 1414213.5, unequal SDs",
       kPairedT,
       {"50", "10", "49", "10.0000001", "1414213.5", "20", "60", "59.001"},
       293.23650999885988274081657018644643696629195292222L,
       316.35434459397695733474592982457026420462787271938L,
       208.21504150141463522L,
       407.50786429573177476L},
      {"r 1 - 1e-12 given",
       kRegression,
       {"10000", "1000", "9900", "1000", "0.999999999999", "40", "10000", "9904.1"},
       2826.6134489433790662582762394394694928850533841096L,
       2899.137802865569634494178367636560945231437076787L,
       2220.4967693474865698L,
       3501.6731147337463733L},
      {"r -1 + 1e-9 given",
       kRegression,
       {"5", "2", "7", "3", "-0.999999999", "12", "6", "5.5"},
       -0.000010136060678526304250143083458398246786369645731408L,
       -0.000011180339890294033454968762329057606710355485186491L,
       -0.63831083648087759561L,
       0.6382900419473578831L},
      {"difference, r 1 - 1e-14",
       kDifference,
       {"0", "1", "0", "1.0000001", "0.99999999999999", "10", "0.0002", "0"},
       1100.9637284275702696690134982329014644243820126197L,
       1154.7004998892355075440369757695981190527698366572L,
       632.50070914558021554L,
       1678.7461798671104061L},
      {"difference, SDs 1e-9 apart",
       kDifference,
       {"100", "15.000000001", "100", "15", "0.999999999", "25", "101", "100"},
       1461.7633654613657308350384994719237336999069984806L,
       1490.711984948513051458773523565348733629831437789L,
       1071.5662488761177647L,
       1909.141849423367326L},
      {"difference, r -1 + 1e-15",
       kDifference,
       {"10", "2", "20", "3", "-0.999999999999999", "8", "14", "15"},
       1.6970562748477144658555324325031583748321056653987L,
       1.8000000000000004320000000000001555200000000000622L,
       0.62541046899458645586L,
       2.9330639641307011143L},
      {"score, 2000 SDs out",
       kScore,
       {"100", "0.005", "6", "110"},
       1851.6401995451029231331335531679990450586298020167L,
       2000.0L,
       815.45616844690884691L,
       3204.0604031927417831L},
      {"score, case near a long mean",
       kScore,
       {"123456.789012", "0.000001", "30", "123456.789015"},
       2.9512162610277883039010280048407834706606580766468L,
       3.0L,
       2.1475471836863740513L,
       3.8420619706208956548L},
      {"standardized, r 1 - 1e-12",
       kStandardized,
       {"0", "1", "0", "1", "0.999999999999", "20", "0.00001", "0"},
       6.243576011107817873936563304500321644219836592679L,
       7.0710678118654752440084436210484903928483593768848L,
       std::nullopt,
       std::nullopt},

  };
  return rows;
}

TEST(IllConditioned, ErrorBoundsHoldTheTruth) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.source);
    for (const Figure& f : FiguresOf(row)) {
      SCOPED_TRACE(f.name);
      EXPECT_LE(std::fabs(f.value - f.reference),
                f.error + f.referenceError * std::fabs(f.reference));
    }
  }
}

TEST(IllConditioned, EveryPrintedDigitIsCorrectOrFlagged) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.source);
    for (const Figure& f : FiguresOf(row)) {
      SCOPED_TRACE(f.name);
      const std::string printed = FormatFixed(f.value, 1, f.decimals);
      EXPECT_TRUE(printed == FormatFixed(f.reference, 1, f.decimals) || Flagged(f))
          << printed << " against " << FormatRoundTrip(f.reference);
    }
  }
}

TEST(IllConditioned, MachineReadableValuesHoldFifteenDigits) {
  long double worst = 0;
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.source);
    for (const Figure& f : FiguresOf(row)) {
      const long double error = std::fabs(f.value - f.reference);
      EXPECT_LE(error, kMachineReadableError * std::fabs(f.reference))
          << f.name << ": " << FormatRoundTrip(f.value) << " against "
          << FormatRoundTrip(f.reference);
      worst = std::fmax(worst, error / std::fabs(f.reference));
    }
  }
  RecordProperty("worst_relative_error", FormatRoundTrip(worst));
}

}  // namespace
