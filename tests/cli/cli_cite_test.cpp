// How to cite the program: --cite, and CITATION.cff at the root of the sources, which must name
// the version the program reports.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "cli/cli_harness.h"

namespace {

// Every "version:" and "year:" line of the file, its value unquoted.
std::vector<std::string> CffValues(const std::string& key) {
  std::ifstream cff(std::string(QUENLOCK_SOURCE_DIR) + "/CITATION.cff");
  const std::regex line("^\\s*" + key + ":\\s*\"?([^\"]*)\"?\\s*$");
  std::vector<std::string> values;
  for (std::string text; std::getline(cff, text);) {
    std::smatch match;
    if (std::regex_match(text, match, line)) values.push_back(match[1]);
  }
  return values;
}

TEST(CliCiteTest, CitationFileNamesTheVersionTheProgramReports) {
  const CliRun version = RunWith({"--version"});
  ASSERT_TRUE(version.out.starts_with("quenlock-cli ")) << version.out;
  const std::string programVersion = version.out.substr(13, version.out.size() - 14);
  const auto versions = CffValues("version");
  ASSERT_EQ(versions.size(), 2u) << "the software's and its preferred citation's";
  for (const auto& cffVersion : versions) EXPECT_EQ(cffVersion, programVersion);
  EXPECT_EQ(CffValues("cff-version"), std::vector<std::string>{"1.2.0"});
}

TEST(CliCiteTest, CiteGivesTheReferenceWithTheVersionYearAndLicence) {
  const CliRun run = RunWith({"--cite"});
  EXPECT_EQ(run.status, kExitSuccess);
  EXPECT_EQ(run.err, "");
  const std::string programVersion = QUENLOCK_VERSION;
  const auto years = CffValues("year");
  ASSERT_EQ(years.size(), 1u);
  const std::string reference = "The Quenlock developers (" + years[0] + "). Quenlock (Version " +
                                programVersion + ") [Computer software].";
  EXPECT_NE(run.out.find(reference), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("(GPL-3.0-or-later)"), std::string::npos) << run.out;
  EXPECT_TRUE(run.out.ends_with(".\n")) << run.out;
}

// The manual quotes the reference in a block of its own, wrapped as Markdown is.
TEST(CliCiteTest, TheManualQuotesTheReferenceCiteGives) {
  std::ifstream manual(std::string(QUENLOCK_SOURCE_DIR) + "/docs/manual.md");
  std::stringstream text;
  text << manual.rdbuf();
  const std::string all = text.str();
  const std::size_t section = all.find("\n## How to cite\n");
  ASSERT_NE(section, std::string::npos);
  std::string quoted;
  std::istringstream lines(all.substr(section));
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("> ")) quoted += (quoted.empty() ? "" : " ") + line.substr(2);
  const auto cite = SplitLines(RunWith({"--cite"}).out);
  ASSERT_FALSE(cite.empty());
  EXPECT_EQ(quoted, cite.back());
}

}  // namespace
