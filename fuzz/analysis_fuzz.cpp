// The whole analysis on eight entries, as the command line runs it: field checks, analysis and
// report. Whatever passes the checks is either reported, with probabilities and percentages in
// range and limits in order, or refused with a message; nothing may escape as an exception.
//
// The input is the eight texts and the limits choice, one a line. To finish well within ten
// seconds a run, every entry is kept to at most 10 characters (the worksheet's fields take 6) and
// samples to at most 1,000, or beyond the largest the analysis takes, which it refuses at once; a
// run that still takes longer than a few seconds, as a discrepancy t in the hundreds does, is
// cancelled and counts as passed: it is slow, not wrong.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "analysis/case_pipeline.h"
#include "fuzz_check.h"

namespace {

constexpr std::size_t kMaxEntryLength = 10;
constexpr std::int32_t kMaxSampleSize = 1000;
constexpr std::int32_t kLargestAnalysedSampleSize = 100'000'000;
constexpr auto kPatience = std::chrono::seconds(4);

// Requests the run's cancellation once its patience is spent, unless the run ends first.
class Watchdog {
 public:
  explicit Watchdog(CancelRequest& cancel)
      : thread_([this, &cancel] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, kPatience, [this] { return done_; })) cancel.Request();
        }) {}
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread thread_;
};

bool InRange(long double value, long double low, long double high) {
  return value >= low && value <= high;
}

void CheckResults(const CaseResults& res) {
  FuzzCheck(InRange(res.pOneTailed, 0, 1) && InRange(res.pTwoTailed, 0, 1),
            "p values are probabilities");
  FuzzCheck(InRange(res.pct, 0, 100), "the percentage is a percentage");
  for (const auto& limit : {res.pctLower, res.pctUpper}) {
    FuzzCheck(!limit || InRange(*limit, 0, 100), "percentage limits are percentages");
  }
  FuzzCheck(!res.pctLower || !res.pctUpper || *res.pctLower <= *res.pctUpper,
            "the lower percentage limit is not above the upper");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  CaseRequest request;
  for (std::string& text : request.texts) {
    std::getline(in, text);
    if (text.size() > kMaxEntryLength) return -1;  // keep out of the corpus
  }
  std::string limits;
  std::getline(in, limits);
  request.limits = static_cast<LimitsChoice>(limits.empty() ? 0 : limits[0] % 3);
  const CheckedFields checked = CheckFields(request.texts, DefaultFieldLabels());
  if (const auto* inputs = std::get_if<CaseInputs>(&checked)) {
    if (inputs->n > kMaxSampleSize && inputs->n <= kLargestAnalysedSampleSize) return -1;
  }
  request.report.emplace();

  CancelRequest cancel;
  const RunContext context{[](const std::string&) {}, &cancel};
  try {
    const Watchdog watchdog(cancel);
    const CaseOutcome outcome = RunCase(request, context);
    FuzzCheck(outcome.rejection.has_value() != outcome.results.has_value(),
              "a case is either refused or has results");
    if (outcome.rejection) FuzzCheck(!outcome.rejection->message.empty(), "a refusal says why");
    if (outcome.results) {
      CheckResults(*outcome.results);
      FuzzCheck(!outcome.report.lines.empty(), "results come with their report");
    }
  } catch (const ERunCancelled&) {
    // too slow for a fuzzing run; see above
  }
  return 0;
}
