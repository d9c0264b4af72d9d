// What each front end says of an import: the same words for the dialog and the page, each with
// its own line breaks, and whole lines for the terminal.

#include "samples/transfer_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(TransferTexts, TheDialogAndThePageSayTheSameWithTheirOwnLineBreaks) {
  ImportSummary summary;
  summary.added = 1;
  summary.renamed = {"Older adults (2)"};
  // One record, numbered 1, refused for its fault; every audience must report the same refusal.
  const ImportProblem rejected{ImportProblem::Kind::Rejected, "", {{1, "SD of X must be > 0"}}};
  struct Row {
    Audience audience;
    const char* summary;
    const char* rejected;
  };
  // Window and Page differ only in line breaks, \r against \n; Terminal names the cause of the
  // rename, indents the stored name, names the file and record, and ends each line with \n.
  const Row rows[] = {
      {Audience::Window,
       "Imported: 1 added, 0 replaced, 1 renamed, 0 skipped.\rStored as 'Older adults (2)'",
       "Nothing was imported. These records cannot be stored:\r\rRecord 1: SD of X must be > 0"},
      {Audience::Page,
       "Imported: 1 added, 0 replaced, 1 renamed, 0 skipped.\nStored as 'Older adults (2)'",
       "Nothing was imported. These records cannot be stored:\n\nRecord 1: SD of X must be > 0"},
      {Audience::Terminal,
       "Imported: 1 added, 0 replaced, 1 renamed, 0 skipped (name already in the library).\n"
       "  stored as 'Older adults (2)'\n",
       "f.csv record 1: SD of X must be > 0\nquenlock-cli: 1 record(s) rejected; nothing was "
       "imported.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.audience));
    EXPECT_EQ(ImportSummaryText(summary, row.audience), row.summary);
    // The prefix given last shows only in the terminal text, before its closing line.
    EXPECT_EQ(ImportProblemText(rejected, "f.csv", row.audience, "quenlock-cli: "), row.rejected);
  }
  const ImportProblem unreadable{ImportProblem::Kind::Unreadable, "no such file", {}};
  // An unreadable file is reported by its name alone; the 'no such file' reason is left out of the
  // page text.
  EXPECT_EQ(ImportProblemText(unreadable, "f.csv", Audience::Page), "Cannot read 'f.csv'.");
}

}  // namespace
