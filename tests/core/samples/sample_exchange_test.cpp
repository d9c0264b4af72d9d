/*
 * Checks that samples pass through the two exchange formats, JSON and CSV, without change.
 * WriteSamplesText turns a list of ControlSample into text. ReadSamplesText takes text with no
 * format given and returns a ReadSamples: the samples it kept, plus the records it refused, each
 * with a record number and a reason. A fault in one record only adds that record to rejected, and
 * the others are still read. A fault in the file as a whole throws ExchangeError instead. Expected
 * outputs are compared character for character, so any change to field order, quoting, headers or
 * message wording shows up here.
 */
#include "samples/sample_exchange.h"

#include <gtest/gtest.h>

#include "analysis/case_analysis.h"
#include "sample_fixtures.h"

namespace {

// Builds the round-trip input afresh on each call, so the list that is written and the list it is
// compared with are equal by construction. The first sample gets both time stamps so they travel
// through the writer; the second keeps them empty.
std::vector<ControlSample> Awkward() {
  ControlSample first = AwkwardSample();
  first.created = "2024-01-02T03:04:05Z";
  first.updated = "2024-02-03T04:05:06Z";
  return {first, ExampleSample("plain")};
}

// Compares field by field rather than with one equality, so a failure names the field that
// differs. The size check is fatal because the loop then indexes both vectors up to got.size().
void ExpectSame(const std::vector<ControlSample>& got, const std::vector<ControlSample>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    // Labels every failure in this pass with the expected sample's name.
    SCOPED_TRACE(want[k].name);
    EXPECT_EQ(got[k].name, want[k].name);
    EXPECT_EQ(got[k].stats, want[k].stats);
    EXPECT_EQ(got[k].r, want[k].r);
    EXPECT_EQ(got[k].labelX, want[k].labelX);
    EXPECT_EQ(got[k].labelY, want[k].labelY);
    EXPECT_EQ(got[k].source, want[k].source);
    EXPECT_EQ(got[k].notes, want[k].notes);
    EXPECT_EQ(got[k].created, want[k].created);
    EXPECT_EQ(got[k].updated, want[k].updated);
  }
}

// Each format is written and read straight back. The reader is told nothing about the format, so
// it must tell JSON from CSV by the text alone.
TEST(SampleExchange, BothFormatsRoundTripCharacterForCharacter) {
  for (const ExchangeFormat format : {ExchangeFormat::Json, ExchangeFormat::Csv}) {
    SCOPED_TRACE(format == ExchangeFormat::Json ? "json" : "csv");
    const ReadSamples read = ReadSamplesText(WriteSamplesText(Awkward(), format));
    // An empty rejected list means every record was kept. ExpectSame then shows that nothing was
    // normalised, so " 100" and "040" come back with their space and leading zero.
    EXPECT_TRUE(read.rejected.empty());
    ExpectSame(read.samples, Awkward());
  }
}

// A sample may hold r in place of its paired t; a file that holds one writes the r column (CSV)
// or gives "r" where "t" would be (JSON), and reads back as it was.
TEST(SampleExchange, SamplesWithRRoundTrip) {
  const std::vector<ControlSample> mixed = {ExampleSample("with t"), SampleWithR("with r")};
  const std::string json = WriteSamplesText(mixed, ExchangeFormat::Json);
  // Looks for the r field exactly where t would stand, between sd_y and n, at the writer's
  // six-space indent and with its value quoted as text.
  EXPECT_NE(json.find("      \"sd_y\": \"12\",\n      \"r\": \"0.762\",\n      \"n\": \"40\","),
            std::string::npos)
      << json;
  const std::string csv = WriteSamplesText(mixed, ExchangeFormat::Csv);
  // The r column appears because one sample in the list holds r. Each row fills exactly one of t
  // and r and leaves the other empty between its commas.
  EXPECT_TRUE(
      csv.starts_with("name,mean_x,sd_x,mean_y,sd_y,t,r,n,label_x,"
                      "label_y,source,notes,created,updated\n"
                      "with t,100,15,90,12,6.5,,40,,,,,,\n"
                      "with r,100,15,90,12,,0.762,40,,,,,,\n"))
      << csv;
  // Both texts must read back to the same mixed list, so the reader accepts an r field in JSON and
  // an r column in CSV.
  for (const std::string& text : {json, csv}) {
    const ReadSamples read = ReadSamplesText(text);
    EXPECT_TRUE(read.rejected.empty());
    ExpectSame(read.samples, mixed);
  }
  // A CSV file of r samples alone may leave out the t column.
  const ReadSamples rOnly =
      ReadSamplesText("name,mean_x,sd_x,mean_y,sd_y,r,n\nR,100,15,90,12,0.5,40\n");
  // The header has no t column, yet the row is kept and r is taken from the sixth column.
  ASSERT_EQ(rOnly.samples.size(), 1U);
  EXPECT_EQ(rOnly.samples[0].r, "0.5");
}

// Files of samples that hold their paired t are written as they always were, byte for byte.
TEST(SampleExchange, SamplesWithTAreWrittenAsBefore) {
  ControlSample sample = ExampleSample("plain");
  sample.source = "Table 1";
  // No sample holds r, so the CSV header has no r column. The JSON output lists fields in a fixed
  // order, quotes every value as text, and writes every text field even when it is empty.
  EXPECT_EQ(WriteSamplesText({sample}, ExchangeFormat::Csv),
            "name,mean_x,sd_x,mean_y,sd_y,t,n,label_x,label_y,source,notes,created,updated\n"
            "plain,100,15,90,12,6.5,40,,,Table 1,,,\n");
  EXPECT_EQ(WriteSamplesText({sample}, ExchangeFormat::Json),
            "{\n"
            "  \"format\": \"quenlock-samples\",\n"
            "  \"version\": 1,\n"
            "  \"samples\": [\n"
            "    {\n"
            "      \"name\": \"plain\",\n"
            "      \"mean_x\": \"100\",\n"
            "      \"sd_x\": \"15\",\n"
            "      \"mean_y\": \"90\",\n"
            "      \"sd_y\": \"12\",\n"
            "      \"t\": \"6.5\",\n"
            "      \"n\": \"40\",\n"
            "      \"label_x\": \"\",\n"
            "      \"label_y\": \"\",\n"
            "      \"source\": \"Table 1\",\n"
            "      \"notes\": \"\",\n"
            "      \"created\": \"\",\n"
            "      \"updated\": \"\"\n"
            "    }\n"
            "  ]\n"
            "}\n");
}

// A record gives t or r: both, or neither, is refused naming the field.
TEST(SampleExchange, ARecordWithBothOrNeitherOfTAndRIsRefused) {
  // Both formats must give this exact refusal when a record fills both t and r.
  const std::string both =
      "A sample holds its paired t or its r, not both: leave 't' or 'r' empty.";
  const std::string json = R"({"format": "quenlock-samples", "version": 1, "samples": [
      {"name": "Both", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5", "r": "0.5", "n": "40"},
      {"name": "Neither", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "n": "40"}
    ]})";
  const std::string csv =
      "name,mean_x,sd_x,mean_y,sd_y,t,r,n\n"
      "Both,100,15,90,12,6.5,0.5,40\n"
      "Neither,100,15,90,12,,,40\n";
  const std::string neither =
      "INPUT ERROR\r\r(  t value from a paired samples t-test comparing the X and Y means:  "
      ")\r\rData has not been entered in this "
      "field.";
  // The two formats word the "neither" case differently. In JSON the t field is absent, so the
  // reason names it as missing. In CSV the t cell is present but empty, so the reason is the field
  // check's empty-input message.
  const struct {
    std::string text;
    std::string neitherReason;
  } rows[] = {{json, "'t' is missing"}, {csv, neither}};
  for (const auto& row : rows) {
    const ReadSamples read = ReadSamplesText(row.text);
    EXPECT_TRUE(read.samples.empty());
    // Both records are refused, none is kept, and the refusals come in file order.
    ASSERT_EQ(read.rejected.size(), 2U);
    EXPECT_EQ(read.rejected[0].reason, both);
    EXPECT_EQ(read.rejected[1].reason, row.neitherReason);
  }
}

// Statistics may be given as JSON strings or as JSON numbers, and both are stored as text. A
// record with no created or updated field is still accepted.
TEST(SampleExchange, TheDocumentedJsonReads) {
  const std::string text = R"({
    "format": "quenlock-samples", "version": 1,
    "samples": [
      {"name": "Typed", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12",
       "t": "6.50", "n": "40", "label_x": "Vocabulary", "label_y": "Naming",
       "source": "Table 2", "notes": ""},
      {"name": "Numbers", "mean_x": 100, "sd_x": 15.25, "mean_y": 90, "sd_y": 12, "t": 6.5,
       "n": 40}
    ]})";
  const ReadSamples read = ReadSamplesText(text);
  ASSERT_TRUE(read.rejected.empty());
  ASSERT_EQ(read.samples.size(), 2U);
  // stats[4] is the t slot, and the string "6.50" keeps its trailing zero.
  EXPECT_EQ(read.samples[0].stats[4], "6.50");
  EXPECT_EQ(read.samples[0].labelY, "Naming");
  // The numbers 15.25 and 6.5 come back as the text they were written with, not reformatted from a
  // double.
  EXPECT_EQ(read.samples[1].stats,
            (std::array<std::string, 6>{"100", "15.25", "90", "12", "6.5", "40"}));
  EXPECT_EQ(read.samples[1].created, "");  // the store dates it on import
}

// A file with some bad records still yields its good ones. Each bad record is reported with its
// record number, counted from 1, and the reason it failed.
TEST(SampleExchange, EveryBadRecordIsListedByNumberWithItsReason) {
  const std::string json = R"({"format": "quenlock-samples", "version": 1, "samples": [
      {"name": "Good", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5", "n": "40"},
      {"name": "No n", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5"},
      {"name": "Bad t", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "0.5", "n": "40"},
      {"name": "Extra", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5", "n": "40", "colour": "red"},
      {"name": ["list"], "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5", "n": "40"},
      "text",
      {"name": "Good too", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5", "n": "40"}
    ]})";
  const std::string csv =
      "name,mean_x,sd_x,mean_y,sd_y,t,n\n"
      "Good,100,15,90,12,6.5,40\n"
      "Short,100,15\n"
      "Bad t,100,15,90,12,0.5,40\n"
      "\"\",100,15,90,12,6.5,40\n"
      "Good too,100,15,90,12,6.5,40\n";
  struct Row {
    std::string text;
    std::vector<int> numbers;
    std::vector<std::string> reasons;
  };
  const std::vector<Row> rows = {
      {json,
       {2, 3, 4, 5, 6},
       {"'n' is missing", std::string(kImpossibleTMessage), "unknown field 'colour'",
        "'name' must be a text", "the record is not an object"}},
      {csv,
       {2, 3, 4},
       {"line 3 has 3 fields, the header 7", std::string(kImpossibleTMessage),
        "A sample needs a name."}},
  };
  for (const Row& row : rows) {
    const ReadSamples read = ReadSamplesText(row.text);
    ASSERT_EQ(read.rejected.size(), row.numbers.size());
    for (std::size_t k = 0; k < row.numbers.size(); ++k) {
      EXPECT_EQ(read.rejected[k].number, row.numbers[k]);
      EXPECT_EQ(read.rejected[k].reason, row.reasons[k]);
    }
    // In both files only the first and last records, Good and Good too, are kept.
    EXPECT_EQ(read.samples.size(), 2U);
  }
}

// Faults that make the whole file unusable throw ExchangeError with a single message instead of
// filling rejected.
TEST(SampleExchange, AFileThatIsNotASamplesFileIsRefusedWhole) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"{\"format\": \"quenlock-samples\", ", "the file is not valid JSON"},
      // The parser stops at text that is not UTF-8, and the message says where.
      {"{\"format\": \"quenlock-samples\", \"version\": 1, \"samples\": [{\"name\": \"A\"}, "
       "{\"name\": \"caf\xE9\"}]}",
       "the file is not valid JSON: record 2: 'name' is not UTF-8 text"},
      {"{\"format\": \"quenlock-samples\", \"version\": 1, \"samples\": [{\"na\xE9\": \"A\"}]}",
       "the file is not valid JSON: record 1: a field's name is not UTF-8 text"},
      {R"({"format": "other", "version": 1, "samples": []})",
       "the file is not a samples file (its \"format\" is not \"quenlock-samples\")"},
      {R"({"format": "quenlock-samples", "version": 2, "samples": []})",
       "the file's version is not one this program reads (it reads version 1)"},
      {R"({"format": "quenlock-samples", "version": 1})", "the file has no \"samples\" list"},
      {"", "the file is empty"},
      {"name,mean_x,sd_x,mean_y,sd_y,t\n", "the header has no 'n' column"},
      {"name,mean_x,sd_x,mean_y,sd_y,t,n,colour\n", "unknown column 'colour'"},
      {"name,mean_x,sd_x,mean_y,sd_y,t,n,n\n", "column 'n' appears twice"},
      {"name,mean_x,sd_x,mean_y,sd_y,t,n\n\"open,1,2,3,4,5,6\n", "line 2: a quote is not closed"},
  };
  // The call is made only for its throw. If it returns, the file was accepted when it should not
  // have been.
  for (const auto& [text, message] : rows) {
    SCOPED_TRACE(text);
    try {
      ReadSamplesText(text);
      ADD_FAILURE() << "read";
    } catch (const ExchangeError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

// The .csv extension is matched regardless of case. Any other name, including the bare name csv,
// is taken as JSON.
TEST(SampleExchange, TheFileNameChoosesTheFormat) {
  EXPECT_EQ(FormatForFileName("norms.CSV"), ExchangeFormat::Csv);
  EXPECT_EQ(FormatForFileName("norms.csv"), ExchangeFormat::Csv);
  EXPECT_EQ(FormatForFileName("norms.json"), ExchangeFormat::Json);
  EXPECT_EQ(FormatForFileName("csv"), ExchangeFormat::Json);
}

// What a file gives, record by record: the typed form of each statistic kept, or the record
// refused with the field named.
TEST(SampleExchange, EachRecordIsTakenAsWrittenOrRefusedWithItsField) {
  // The four statistics every record shares. They end in a comma and a space so the fields that
  // vary can follow.
  const std::string stats = R"("mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", )";
  // Wraps one record's fields in the smallest file the reader accepts.
  const auto json = [&](const std::string& fields) {
    return R"({"format": "quenlock-samples", "version": 1, "samples": [{)" + fields + "}]}";
  };
  // The header includes notes and created so that rows can exercise those columns.
  const std::string csvHeader = "name,mean_x,sd_x,mean_y,sd_y,t,n,notes,created\n";
  // Each row is one file holding one record. An empty reason means the record must be kept with t
  // stored exactly as given.
  struct Row {
    std::string text;
    std::string reason;  // empty: taken
    std::string t = {};  // the t stored, when taken
  };
  // Notes may hold a line break and a tab, but source may not. An updated time that is well shaped
  // but names a day that does not exist is refused. In the CSV row, a seconds value of 60 in
  // created is accepted.
  const Row rows[] = {
      // A JSON number keeps the text it is written with, not the double it reads as.
      {json(R"("name": "A", )" + stats + R"("t": 6.50, "n": 40)"), "", "6.50"},
      {json(R"("name": "A", "mean_x": 100.0, "sd_x": "15", "mean_y": "90", "sd_y": "12", )"
            R"("t": "6.5", "n": 40)"),
       "", "6.5"},
      // Its exponent stays too, and the field check refuses it as it would refuse it typed.
      {json(R"("name": "A", )" + stats + R"("t": 6.5e0, "n": 40)"),
       "INPUT ERROR\r(  t value from a paired samples t-test comparing the X and Y means:  6.5e0  )"
       "\r\rEnter numeric data only."},
      {json(R"("name": "A", "name": "B", )" + stats + R"("t": "6.5", "n": "40")"),
       "'name' appears twice"},
      {json(R"("name": "A", )" + stats + R"("t": "6.5", "n": "40", "source": null)"),
       "'source' must be a text"},
      {json(R"("name": "A", )" + stats + R"("t": "6.5", "n": "40", "notes": {"a": [1]})"),
       "'notes' must be a text"},
      {json(R"("name": "A", )" + stats + R"("t": "6.5", "n": "40", "created": "not-a-date")"),
       "'created' is not a time such as 2026-12-17T03:53:20Z."},
      {json(R"("name": "A", )" + stats +
            R"("t": "6.5", "n": "40", "updated": "2026-02-29T00:00:00Z")"),
       "'updated' is not a time such as 2026-12-17T03:53:20Z."},
      {json(R"("name": "A", )" + stats + R"("t": "6.5", "n": "40", "notes": "one\u001b[2Jtwo")"),
       "'notes' may not hold the control character U+001B."},
      {json(R"("name": "A", )" + stats +
            R"("t": "6.5", "n": "40", "notes": "two\nlines\tand a tab")"),
       "", "6.5"},
      {json(R"("name": "A", )" + stats + R"("t": "6.5", "n": "40", "source": "two\nlines")"),
       "'source' may not hold the control character U+000A."},
      // A byte order mark before the header, as spreadsheets write it, is not part of it.
      {"\xEF\xBB\xBF" + csvHeader + "A,100,15,90,12,6.50,40,,2024-02-29T23:59:60Z\n", "", "6.50"},
      {csvHeader + "caf\xE9,100,15,90,12,6.5,40,,\n", "'name' is not UTF-8 text."},
      {csvHeader + "A,100,15,90,12,6.5,40,\"\xC2\x9B"
                   "31m\",\n",
       "'notes' may not hold the control character U+009B."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const ReadSamples read = ReadSamplesText(row.text);
    if (row.reason.empty()) {
      // The streamed reason is evaluated only when the assertion fails, which is when rejected has
      // at least one entry.
      ASSERT_TRUE(read.rejected.empty()) << read.rejected.front().reason;
      ASSERT_EQ(read.samples.size(), 1U);
      // Comparing t shows the text kept as written, for example "6.50" rather than "6.5".
      EXPECT_EQ(read.samples[0].stats[4], row.t);
    } else {
      ASSERT_EQ(read.rejected.size(), 1U);
      EXPECT_EQ(read.rejected[0].reason, row.reason);
    }
  }
}

// Two records of one file with the same name, spaces and case aside, cannot both be imported.
TEST(SampleExchange, ANameGivenTwiceInOneFileIsRefused) {
  // Names are compared after trimming spaces and folding case, so the third row clashes with the
  // first and is the only one refused.
  const ReadSamples read = ReadSamplesText(
      "name,mean_x,sd_x,mean_y,sd_y,t,n\n"
      "Older adults,100,15,90,12,6.5,40\n"
      "Other,100,15,90,12,6.5,40\n"
      "  OLDER ADULTS ,100,15,90,12,6.5,40\n");
  ASSERT_EQ(read.rejected.size(), 1U);
  // Record 3 is refused. Its reason gives its own name trimmed, "OLDER ADULTS", and the number of
  // the earlier record, 1.
  EXPECT_EQ(read.rejected[0].number, 3);
  EXPECT_EQ(read.rejected[0].reason, "the name 'OLDER ADULTS' is also that of record 1");
}

}  // namespace
