#include "samples/sample_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <thread>

#include "analysis/case_analysis.h"
#include "sample_fixtures.h"
#include "temp_folder.h"

namespace {

// The version-1 layout as that version created it, written out here rather than taken from the
// migrations, so the test holds the old file's shape independently.
constexpr char kVersionOneFile[] =
    "CREATE TABLE samples (name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
    " mean_x TEXT NOT NULL, sd_x TEXT NOT NULL, mean_y TEXT NOT NULL,"
    " sd_y TEXT NOT NULL, t TEXT NOT NULL, n TEXT NOT NULL,"
    " source TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '',"
    " created TEXT NOT NULL, updated TEXT NOT NULL);"
    "INSERT INTO samples VALUES ('Old one', '100', '15', '90', '12', '6.5', '40', 'Table 1', '',"
    " '2020-01-01T00:00:00Z', '2020-01-02T00:00:00Z');"
    "PRAGMA application_id = 1364085843; PRAGMA user_version = 1;";

// The version-2 layout, the one before samples could hold r, as that version left it.
constexpr char kVersionTwoFile[] =
    "CREATE TABLE samples (name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
    " mean_x TEXT NOT NULL, sd_x TEXT NOT NULL, mean_y TEXT NOT NULL,"
    " sd_y TEXT NOT NULL, t TEXT NOT NULL, n TEXT NOT NULL,"
    " source TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '',"
    " created TEXT NOT NULL, updated TEXT NOT NULL,"
    " label_x TEXT NOT NULL DEFAULT '', label_y TEXT NOT NULL DEFAULT '');"
    "INSERT INTO samples VALUES ('Two', ' 100', '15.', '90', '12', '6.50', '40', 'Table 2',"
    " 'a\nb', '2021-01-01T00:00:00Z', '2021-01-02T00:00:00Z', 'Vocabulary', 'Naming');"
    "PRAGMA application_id = 1364085843; PRAGMA user_version = 2;";

// Opens a separate connection, runs a whole script of statements, and closes it. A failed open
// makes ASSERT_EQ return from RunSql, not from the calling test.
void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Read through a connection of the test's own, as text ("2", "wal", "ok").
std::string PragmaOf(const std::string& path, const std::string& pragma) {
  // Return codes are not checked here. If the statement gives no row, the column text is null.
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, ("PRAGMA " + pragma).c_str(), -1, &statement, nullptr);
  sqlite3_step(statement);
  const auto* text = sqlite3_column_text(statement, 0);
  // A null column text yields an empty string rather than a failure.
  const std::string value = text != nullptr ? reinterpret_cast<const char*>(text) : "";
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Collects the names in the order List returns them, and the tests compare against that order.
std::vector<std::string> Names(SampleStore& store) {
  std::vector<std::string> names;
  for (const auto& sample : store.List()) names.push_back(sample.name);
  return names;
}

// Returns the message of a SampleStoreError thrown while opening, or an empty string if the store
// opened. The store is closed again at the end of the try block.
std::string ErrorOpening(const std::string& path) {
  try {
    SampleStore store(path);
  } catch (const SampleStoreError& error) {
    return error.what();
  }
  return {};
}

// Each test gets a fresh folder and a library path in a subfolder lib that does not exist yet, so
// the store must be able to open a path whose folder is missing.
class SampleStoreTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Declared after folder because its initialiser calls folder.File, and members are initialised
  // in declaration order.
  std::string path = folder.File("lib/samples.sqlite");
};

// Writes through one store, closes it, then reads through a new one, so the values come from the
// file and not from the first connection.
TEST_F(SampleStoreTest, SamplesComeBackAsTypedFromAFreshConnection) {
  const ControlSample typed = AwkwardSample();
  {
    SampleStore store(path);
    store.Add(typed);
    store.Add(ExampleSample("beta"));
    store.Add(ExampleSample("Alpha"));
  }
  SampleStore store(path);
  EXPECT_EQ(Names(store), (std::vector<std::string>{"Alpha", "beta", typed.name}));
  EXPECT_FALSE(store.Find("ältere, \"alte\" kontrollen"));  // only ASCII letters fold
  const auto back = store.Find("Ältere, \"ALTE\" KONTROLLEN");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->stats, typed.stats);
  EXPECT_EQ(back->Identity().source, typed.source);
  EXPECT_EQ(back->labelX, typed.labelX);
  EXPECT_EQ(back->labelY, typed.labelY);
  EXPECT_EQ(back->notes, typed.notes);
  // The store fills created itself, with a time of the same length as the template. Created and
  // updated are equal because the sample was added once and never changed.
  EXPECT_EQ(back->created.size(), std::string("2000-01-01T00:00:00Z").size());
  EXPECT_EQ(back->created, back->updated);
}

// Each refusal throws SampleRejected carrying exactly the message the computation gives for that
// field.
TEST_F(SampleStoreTest, RefusesWhatComputeWouldRefuseWithComputesMessage) {
  SampleStore store(path);
  store.Add(ExampleSample("Taken"));
  struct Row {
    ControlSample sample;
    std::string message;
  };
  ControlSample badT = ExampleSample("t too small");
  badT.stats[4] = "0.5";  // n (mX - mY)² / t² far beyond sX² + sY²: r below 0
  ControlSample badSd = ExampleSample("sd");
  badSd.stats[1] = "1.2.3";
  ControlSample empty = ExampleSample("empty n");
  empty.stats[5] = "";
  // A sample holds its paired t or r, the latter checked as the regression with r given checks it.
  ControlSample both = SampleWithR("both");
  both.stats[4] = "6.5";
  ControlSample neither = SampleWithR("neither");
  neither.r = "";
  ControlSample wide = SampleWithR("wide");
  wide.r = "1";
  ControlSample small = SampleWithR("small");
  small.stats[5] = "3";
  // "wide" holds r = 1, which the message shows as 1.000 and refuses because both bounds are
  // excluded. "small" holds n = 3, which is refused because n must be greater than 3. A name clash
  // is reported with the name as the library holds it ("Taken"), not as given ("TAKEN").
  const std::vector<Row> rows = {
      {badT, std::string(kImpossibleTMessage)},
      {badSd,
       "INPUT ERROR\r(  Standard deviation for predictor variable (X) in sample:  1.2.3  )\r\r"
       "Enter numeric data only."},
      {empty, "INPUT ERROR\r\r(  Sample size:  )\r\rData has not been entered in this field."},
      {both, "A sample holds its paired t or its r, not both: leave 't' or 'r' empty."},
      {neither,
       "INPUT ERROR\r\r(  t value from a paired samples t-test comparing the X and Y means:  "
       ")\r\rData has not been entered in this field."},
      {wide,
       "INPUT ERROR\r(  Correlation between X and Y in the control sample:  1.000  )\rThe "
       "correlation must lie between -1 and 1 (both excluded)."},
      {small,
       "INPUT ERROR\r(  Sample size:  3.000  )\rThe value for sample size must be an "
       "integer greater than 3."},
      // The clash names the sample as the library holds it.
      {ExampleSample("TAKEN"), "A sample named 'Taken' is already in the library."},
      {ExampleSample(""), "A sample needs a name."},
      {ExampleSample("   "), "A sample needs a name."},
      {ExampleSample(std::string(81, 'x')), "A sample's name may have at most 80 characters."},
      {ExampleSample("two\nlines"), "A sample's name must fit on one line."},
  };
  // Every Add must throw. Reaching ADD_FAILURE means the sample was stored.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sample.name);
    try {
      store.Add(row.sample);
      ADD_FAILURE() << "stored";
    } catch (const SampleRejected& rejected) {
      EXPECT_EQ(rejected.what(), row.message);
    }
  }
  // Eighty two-byte characters are eighty characters, not 160.
  std::string longest;
  // Eighty copies of a two-byte character make 160 bytes but 80 characters, exactly the limit, so
  // this name is accepted.
  for (int k = 0; k < 80; ++k) longest += "é";
  store.Add(ExampleSample(longest));
  // No refused row left anything behind, and the non-ASCII name lists after Taken.
  EXPECT_EQ(Names(store), (std::vector<std::string>{"Taken", longest}));
}

// Replace finds the old sample by name regardless of case, keeps its created time, and may give it
// a new name. It refuses a new name that another sample already holds.
TEST_F(SampleStoreTest, ReplaceKeepsCreatedAndMayRename) {
  SampleStore store(path);
  store.Add(ExampleSample("First"));
  store.Add(ExampleSample("Second"));
  const std::string created = store.Find("First")->created;
  ControlSample edited = ExampleSample("Renamed");
  edited.stats[0] = "101";
  // "first" finds the sample stored as "First".
  store.Replace("first", edited);
  EXPECT_EQ(Names(store), (std::vector<std::string>{"Renamed", "Second"}));
  EXPECT_EQ(store.Find("Renamed")->stats[0], "101");
  EXPECT_EQ(store.Find("Renamed")->created, created);
  // "second" is held by Second in another case, so the rename clashes and throws.
  EXPECT_THROW(store.Replace("Renamed", ExampleSample("second")), SampleRejected);
  store.Replace("Second", ExampleSample("SECOND"));  // a change of case is no clash
  // Remove reports whether it deleted anything: true the first time, false once the sample is
  // gone.
  EXPECT_TRUE(store.Remove("second"));
  EXPECT_FALSE(store.Remove("second"));
  EXPECT_EQ(Names(store), std::vector<std::string>{"Renamed"});
}

// A missing file, a zero-byte file and a version-1 file all open and end at user_version 3, with
// the application id set and the WAL journal mode.
TEST_F(SampleStoreTest, NewAndEmptyFilesAndVersionOneFilesMigrate) {
  WriteFileBytes(folder.File("empty.sqlite"), "");
  RunSql(folder.File("v1.sqlite"), kVersionOneFile);
  for (const char* name : {"new.sqlite", "empty.sqlite", "v1.sqlite"}) {
    SCOPED_TRACE(name);
    const std::string file = folder.File(name);
    { SampleStore store(file); }
    EXPECT_EQ(PragmaOf(file, "user_version"), "3");
    EXPECT_EQ(PragmaOf(file, "application_id"), "1364085843");  // "QNLS"
    EXPECT_EQ(PragmaOf(file, "journal_mode"), "wal");
  }
  SampleStore store(folder.File("v1.sqlite"));
  const auto old = store.Find("Old one");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->source, "Table 1");
  // Columns the version-1 layout lacked read back empty, while its own values, such as source and
  // created, are kept.
  EXPECT_EQ(old->labelX, "");
  EXPECT_EQ(old->created, "2020-01-01T00:00:00Z");
  ControlSample labelled = ExampleSample("New one");
  labelled.labelY = "Naming";
  store.Add(labelled);
  EXPECT_EQ(store.Find("new one")->labelY, "Naming");
}

// A library from before r could be stored opens with every value as it was, and then stores r.
// A step that fails leaves the file as it found it, to be brought up to date another time.
TEST_F(SampleStoreTest, VersionTwoFilesMigrateWholeOrNotAtAll) {
  // Uses its own file name, shadowing the fixture's path.
  const std::string path = folder.File("v2.sqlite");
  RunSql(path, kVersionTwoFile);
  {
    // Read access reads the old layout without migrating it, and r, which that layout lacks, reads
    // back empty.
    SampleStore reader(path, LibraryAccess::Read);
    EXPECT_EQ(reader.Find("two")->r, "");
  }
  EXPECT_EQ(PragmaOf(path, "user_version"), "2");
  SampleStore store(path);
  // Opening with the default access migrates the file from version 2 to version 3.
  EXPECT_EQ(PragmaOf(path, "user_version"), "3");
  const auto old = store.Find("two");
  ASSERT_TRUE(old);
  // The statistic texts come back unaltered, including the leading space and the trailing dot.
  EXPECT_EQ(old->stats, (std::array<std::string, 6>{" 100", "15.", "90", "12", "6.50", "40"}));
  EXPECT_EQ(old->r, "");
  EXPECT_EQ(old->labelX, "Vocabulary");
  EXPECT_EQ(old->labelY, "Naming");
  EXPECT_EQ(old->source, "Table 2");
  EXPECT_EQ(old->notes, "a\nb");
  EXPECT_EQ(old->created, "2021-01-01T00:00:00Z");
  EXPECT_EQ(old->updated, "2021-01-02T00:00:00Z");
  store.Add(SampleWithR("With r"));
  EXPECT_EQ(store.Find("with r")->r, "0.762");
  EXPECT_EQ(store.Find("with r")->stats[4], "");

  // A column r that the step cannot add (here, one already there) fails the step as a whole.
  const std::string clash = folder.File("clash.sqlite");
  // Adding a column r beforehand makes the migration's own attempt to add r fail.
  RunSql(clash, std::string(kVersionTwoFile) + "ALTER TABLE samples ADD COLUMN r TEXT;");
  // Opening fails, yet the next two checks show user_version still at 2 and the data still
  // readable, so nothing of the failed step remained.
  EXPECT_NE(ErrorOpening(clash), "");
  EXPECT_EQ(PragmaOf(clash, "user_version"), "2");
  EXPECT_EQ(SampleStore(clash, LibraryAccess::Read).Find("Two")->source, "Table 2");
}

// A sample may hold r in place of its paired t, and hold its t again later.
TEST_F(SampleStoreTest, ASampleMayHoldRInPlaceOfT) {
  SampleStore store(path);
  store.Add(SampleWithR("r"));
  ControlSample back = *store.Find("r");
  EXPECT_EQ(back.r, "0.762");
  back.r = "";  // replaced by one that holds t again
  back.stats[4] = "6.5";
  // Replacing with a sample that holds t clears the stored r.
  store.Replace("r", back);
  EXPECT_EQ(store.Find("r")->r, "");
}

TEST_F(SampleStoreTest, ImportIsAllOrNothing) {
  SampleStore store(path);
  store.Add(ExampleSample("Kept"));
  ControlSample bad = ExampleSample("Bad");
  bad.stats[3] = "0";
  // One refused sample in the batch, whose sd_y is "0", makes Import throw. None of the three is
  // kept, not even the one before it.
  EXPECT_THROW(store.Import({ExampleSample("One"), bad, ExampleSample("Three")}, ClashPolicy::Skip),
               SampleRejected);
  EXPECT_EQ(Names(store), std::vector<std::string>{"Kept"});
}

// An import reads its source twice, for the names and then to store them, and stores in one
// transaction: another connection sees none of the samples until the last has been stored.
TEST_F(SampleStoreTest, AnImportStoresItsSourceInOneTransaction) {
  constexpr int kIncoming = 3;
  SampleStore store(path);
  store.Add(ExampleSample("Kept"));
  int readings = 0;
  std::vector<std::size_t> seenMeanwhile;
  // The source hands samples to take one at a time and counts how many times it is run. After each
  // sample it opens a separate read-only store and records how many samples the file shows.
  const SampleSource source = [&](const std::function<void(ControlSample)>& take) {
    ++readings;
    for (int k = 0; k < kIncoming; ++k) {
      take(ExampleSample("New " + std::to_string(k)));
      seenMeanwhile.push_back(SampleStore(path, LibraryAccess::Read).List().size());
    }
  };
  const ImportSummary summary = store.Import(source, ClashPolicy::Skip);
  // The source is read twice: once to learn the names, and once to store the samples.
  EXPECT_EQ(readings, 2);
  EXPECT_EQ(summary.added, kIncoming);
  // All six counts are 1, only Kept, so neither pass made any new sample visible to another
  // connection before the import finished.
  EXPECT_EQ(seenMeanwhile, std::vector<std::size_t>(2 * kIncoming, 1U));
  EXPECT_EQ(Names(store).size(), 1U + kIncoming);
}

TEST_F(SampleStoreTest, ClashesAreSkippedReplacedOrRenamed) {
  struct Row {
    ClashPolicy policy;
    std::vector<std::string> names;
    std::string keptMeanX;
    const char* what;
  };
  // The library holds A, b and b (2); the file brings a, Fresh and B. A replaced name takes the
  // case the file gives it.
  const std::vector<Row> rows = {
      {ClashPolicy::Skip, {"A", "b", "b (2)", "Fresh"}, "100", "skip"},
      {ClashPolicy::Replace, {"a", "B", "b (2)", "Fresh"}, "95", "replace"},
      {ClashPolicy::Rename, {"A", "a (2)", "b", "b (2)", "B (3)", "Fresh"}, "100", "rename"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder own;
    SampleStore store(own.File("s.sqlite"));
    store.Add(ExampleSample("A"));
    store.Add(ExampleSample("b"));
    // Adding and then removing "B (2)" before adding "b (2)" leaves the library holding A, b and b
    // (2).
    store.Add(ExampleSample("B (2)"));
    store.Remove("B (2)");
    store.Add(ExampleSample("b (2)"));
    ControlSample clash = ExampleSample("a");
    clash.stats[0] = "95";
    clash.created = "2021-05-05T00:00:00Z";
    const ImportSummary summary =
        store.Import({clash, ExampleSample("Fresh"), ExampleSample("B")}, row.policy);
    EXPECT_EQ(Names(store), row.names);
    // Find("A") returns the library's A, except under Replace, where it is the file's "a" with
    // mean_x 95.
    EXPECT_EQ(store.Find("A")->stats[0], row.keptMeanX);
    // Only Fresh counts as added under every policy; skipped, replaced and renamed samples are not
    // in this count.
    EXPECT_EQ(summary.added, 1);
    if (row.policy == ClashPolicy::Rename) {
      EXPECT_EQ(summary.renamed, (std::vector<std::string>{"a (2)", "B (3)"}));
      EXPECT_EQ(store.Find("a (2)")->created, "2021-05-05T00:00:00Z");
    }
  }
}

// A renamed name is shortened so that base plus suffix stays within 80 characters. Eighty é plus "
// (2)" would make 84, so four é are dropped: 76 + 4 = 80.
TEST_F(SampleStoreTest, RenamingKeepsTheNameWithinEightyCharacters) {
  SampleStore store(path);
  std::string name;
  for (int k = 0; k < 80; ++k) name += "é";
  store.Add(ExampleSample(name));
  const ImportSummary summary = store.Import({ExampleSample(name)}, ClashPolicy::Rename);
  ASSERT_EQ(summary.renamed.size(), 1U);
  std::string expected;
  for (int k = 0; k < 76; ++k) expected += "é";
  EXPECT_EQ(summary.renamed.front(), expected + " (2)");
}

TEST_F(SampleStoreTest, TwoConnectionsWritingAtOnceLoseNothing) {
  constexpr int kEach = 40;
  { SampleStore create(path); }
  // Each writer uses its own connection and adds 40 samples. At k = 0, 10, 20 and 30 it also
  // imports a sample with a shared name under Rename, so each writer ends with 40 + 4 samples.
  auto writer = [this](const std::string& prefix) {
    SampleStore store(path);
    for (int k = 0; k < kEach; ++k) {
      store.Add(ExampleSample(prefix + std::to_string(k)));
      if (k % 10 == 0) store.Import({ExampleSample(prefix + "shared")}, ClashPolicy::Rename);
    }
  };
  std::thread first(writer, "first ");
  std::thread second(writer, "second ");
  first.join();
  second.join();
  SampleStore store(path);
  // The total is 2 × 44 = 88, and the integrity check confirms the file is whole.
  EXPECT_EQ(store.List().size(), 2U * (kEach + 4));
  EXPECT_EQ(PragmaOf(path, "integrity_check"), "ok");
}

TEST_F(SampleStoreTest, AReadOnlyFileIsReadButNeverWritten) {
  {
    SampleStore store(path);
    store.Add(ExampleSample("Kept"));
  }
  RunSql(folder.File("v1.sqlite"), kVersionOneFile);
  for (const std::string& file : {path, folder.File("v1.sqlite")}) {
    // Both files are made read-only for everyone with mode 0444.
    chmod(file.c_str(), 0444);
  }
  // Comparing the bytes before and after shows that no write reached the file.
  const std::string before = FileBytes(path);
  {
    SampleStore store(path);
    EXPECT_EQ(Names(store), std::vector<std::string>{"Kept"});
    const std::string expected =
        "The samples library '" + path + "' is read-only; nothing was changed.";
    // Add, Remove and Import must each throw SampleStoreError with the read-only message.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { store.Add(ExampleSample("New")); }, [&] { store.Remove("Kept"); },
             [&] { store.Import({ExampleSample("New")}, ClashPolicy::Skip); }}) {
      try {
        change();
        ADD_FAILURE() << "wrote";
      } catch (const SampleStoreError& error) {
        EXPECT_EQ(error.what(), expected);
      }
    }
  }
  EXPECT_EQ(FileBytes(path), before);
  const std::string old = folder.File("v1.sqlite");
  const std::string oldBefore = FileBytes(old);
  // A read-only version-1 file cannot be migrated, so opening it with the default access fails and
  // leaves its bytes unchanged.
  EXPECT_EQ(ErrorOpening(old),
            "The samples library '" + old + "' is read-only; nothing was changed.");
  EXPECT_EQ(FileBytes(old), oldBefore);
}

TEST_F(SampleStoreTest, ALockedFileIsReadButAChangeWaitsThenGivesUp) {
  { SampleStore(path).Add(ExampleSample("Kept")); }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock on this separate connection and holds it until the
  // rollback below.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  constexpr std::chrono::milliseconds kShortWait{50};  // the test need not wait five seconds
  // The store is given a 50 ms wait, so the refused Add gives up quickly.
  SampleStore store(path, LibraryAccess::Change, kShortWait);
  // Reading still works while the other connection holds the write lock.
  EXPECT_EQ(Names(store), std::vector<std::string>{"Kept"});
  try {
    store.Add(ExampleSample("New"));
    ADD_FAILURE() << "wrote";
  } catch (const SampleStoreError& error) {
    EXPECT_EQ(error.what(), "The samples library '" + path +
                                "' is in use by another program; nothing was changed. Try again "
                                "in a moment.");
  }
  // Releasing the lock lets the same store write without being reopened.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  store.Add(ExampleSample("New"));
  EXPECT_EQ(Names(store), (std::vector<std::string>{"Kept", "New"}));
}

TEST_F(SampleStoreTest, DamagedForeignAndNewerFilesAreLeftAlone) {
  {
    SampleStore store(path);
    // Two hundred samples with 200-character notes make the file larger than four pages, so a page
    // in the middle can be overwritten.
    for (int k = 0; k < 200; ++k) {
      ControlSample sample = ExampleSample("Sample " + std::to_string(k));
      sample.notes = std::string(200, 'n');
      store.Add(sample);
    }
  }
  std::string damaged = FileBytes(path);
  constexpr std::size_t kPageSize = 4096;  // SQLite's default page size
  ASSERT_GT(damaged.size(), 4 * kPageSize);
  // Overwrites 64 bytes starting 8 bytes into the third page, at offset 2 × 4096 + 8.
  damaged.replace(2 * kPageSize + 8, 64, std::string(64, '\xA5'));
  WriteFileBytes(folder.File("damaged.sqlite"), damaged);
  WriteFileBytes(folder.File("text.sqlite"), "name,mean_x\nnot,a database\n");
  RunSql(folder.File("foreign.sqlite"), "CREATE TABLE orders (id INTEGER);");
  // A valid version-1 layout whose user_version is then raised to 9.
  RunSql(folder.File("newer.sqlite"), std::string(kVersionOneFile) + "PRAGMA user_version = 9;");
  struct Row {
    std::string file;
    std::string message;
  };
  const std::vector<Row> rows = {
      {folder.File("damaged.sqlite"), "The samples library '%' is damaged; nothing was changed."},
      {folder.File("text.sqlite"), "'%' is not a samples library; nothing was changed."},
      {folder.File("foreign.sqlite"),
       "'%' is a database of another kind, not a samples library; nothing was changed."},
      {folder.File("newer.sqlite"),
       "The samples library '%' was written by a newer version of Quenlock; nothing was changed."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const std::string before = FileBytes(row.file);
    std::string expected = row.message;
    // Puts the file's path in place of the % placeholder.
    expected.replace(expected.find('%'), 1, row.file);
    EXPECT_EQ(ErrorOpening(row.file), expected);
    // The failed open left the file's bytes as they were.
    EXPECT_EQ(FileBytes(row.file), before);
  }
}

// Renaming at import gives each clash the next name that neither the library nor the file holds,
// and the count of each name carries on, so many clashes of one name cost one look-up each.
TEST(SampleStore, RenamingReservesEveryIncomingName) {
  TempFolder folder;
  SampleStore store(folder.File("s.sqlite"));
  store.Add(ExampleSample("Older adults"));
  store.Add(ExampleSample("Older adults (3)"));
  // "Older adults" cannot take "(2)" because the file brings that name, nor "(3)" because the
  // library holds it, so it becomes "(4)". "older adults (3)" clashes with the library's "(3)" and
  // is renamed using its whole name as the base.
  const ImportSummary summary =
      store.Import({ExampleSample("Older adults"), ExampleSample("Older adults (2)"),
                    ExampleSample("older adults (3)")},
                   ClashPolicy::Rename);
  // Only "Older adults (2)" is stored under its own name.
  EXPECT_EQ(summary.added, 1);
  EXPECT_EQ(summary.renamed,
            (std::vector<std::string>{"Older adults (4)", "older adults (3) (2)"}));
  EXPECT_EQ(Names(store),
            (std::vector<std::string>{"Older adults", "Older adults (2)", "Older adults (3)",
                                      "older adults (3) (2)", "Older adults (4)"}));
  // " twin " matches "Twin" after trimming and case folding, so the file clashes with itself. The
  // whole import is refused even under Skip.
  EXPECT_THROW(store.Import({ExampleSample("Twin"), ExampleSample(" twin ")}, ClashPolicy::Skip),
               SampleRejected);
  EXPECT_EQ(Names(store).size(), 5U) << "a refused import stores nothing";
}

// Reading a library that is not there gives an empty one and makes neither it nor its folder; an
// old layout is read as it stands, without being brought up to date.
TEST(SampleStore, ReadingChangesNothing) {
  TempFolder folder;
  const std::string missing = folder.File("not-yet/samples.sqlite");
  // Reading a missing path lists nothing.
  EXPECT_TRUE(SampleStore(missing, LibraryAccess::Read).List().empty());
  // Reading did not create the missing folder.
  EXPECT_FALSE(std::filesystem::exists(folder.File("not-yet")));

  const std::string old = folder.File("v1.sqlite");
  RunSql(old, kVersionOneFile);
  SampleStore reader(old, LibraryAccess::Read);
  ASSERT_EQ(Names(reader), std::vector<std::string>{"Old one"});
  EXPECT_EQ(reader.Find(" old ONE ")->source, "Table 1");
  // The version is still 1, because reading never migrates a file.
  EXPECT_EQ(PragmaOf(old, "user_version"), "1");
}

}  // namespace
