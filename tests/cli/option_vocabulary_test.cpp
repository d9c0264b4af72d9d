// The command line names fields, analyses, limits and tails only as the core describes them: its
// value options of the analysis group are the described fields, each under the option the field's
// key makes, and its choices take exactly the described names.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cli/cli_options.h"
#include "cli/option_table.h"
#include "descriptions/analyses.h"
#include "descriptions/limits.h"

namespace {

// The analysis group's free texts that are not values of a field.
const std::set<std::string> kFreeTexts = {"--notes"};

std::set<std::string> DescribedFieldOptions() {
  std::set<std::string> options;
  for (const std::string_view key : kWorksheetFieldKeys) options.insert(OptionNameOf(key));
  for (const CaseField field : kAllCaseFields) options.insert(OptionNameOf(InfoOf(field).key));
  return options;
}

TEST(OptionVocabulary, EveryFieldOptionIsADescribedFieldAndEveryFieldHasItsOption) {
  std::set<std::string> fieldOptions;
  for (const OptionRow& row : OptionTable()) {
    if (row.group == OptionGroup::Analysis && row.valueName == "TEXT" &&
        !kFreeTexts.contains(row.name))
      fieldOptions.insert(row.name);
  }
  EXPECT_EQ(fieldOptions, DescribedFieldOptions());
}

// Every described name is taken and a name the core does not describe is refused.
template <class Choice, std::size_t N, class NameOf>
void ExpectTakesExactlyTheDescribedNames(const char* option, const std::array<Choice, N>& choices,
                                         NameOf nameOf) {
  SCOPED_TRACE(option);
  const OptionRow* row = FindOption(option);
  ASSERT_NE(row, nullptr);
  for (const Choice choice : choices) {
    CliOptions options;
    EXPECT_EQ(row->store(options, std::string(nameOf(choice))), std::nullopt) << nameOf(choice);
  }
  CliOptions options;
  EXPECT_NE(row->store(options, "sideways"), std::nullopt);
}

TEST(OptionVocabulary, ChoicesTakeExactlyTheDescribedNames) {
  ExpectTakesExactlyTheDescribedNames("--analysis", kSingleCaseAnalyses, AnalysisName);
  ExpectTakesExactlyTheDescribedNames("--limits", kLimitsChoices, LimitsName);
  ExpectTakesExactlyTheDescribedNames("--tail", kTails, TailName);
}

}  // namespace
