#pragma once
// Files that appear whole or not at all, by the rule desktop programs use for saving: the bytes
// go to a temporary file in the same folder, which is flushed to disk and then renamed over the
// target in one step. A reader never finds half a file, and a write that fails (disk full, a size
// limit, an interruption) leaves the old file as it was. An existing file keeps its permissions;
// a link is followed and the file it names is replaced. A device or a pipe (/dev/stdout) is
// written into as it is, and a write it refuses is reported.

#include <optional>
#include <string>
#include <string_view>

struct WriteRules {
  // Some folders let a file be rewritten but not replaced; there the file is written in place,
  // which is no longer whole-or-nothing but better than no save at all.
  bool writeInPlaceWhereReplacingFails = false;
  // A file the program may not write is left as it is, even where the folder would let it be
  // replaced.
  bool keepUnwritableFiles = false;
  // A file its owner made read-only is theirs to keep, even where the folder would let it be
  // replaced or the program could write it anyway; saving over it fails with EACCES.
  bool keepReadOnlyFiles = false;
};

struct WriteFailure {
  enum class Kind {
    System,          // a step of the write failed; errorNumber says why
    Folder,          // the path names a folder
    ReadOnlyFile,    // refused by keepReadOnlyFiles
    UnwritableFile,  // refused by keepUnwritableFiles
  };
  Kind kind;
  int errorNumber;  // the system's number of the failure (EIO when it gave none)
};

// Nothing when the file was written.
std::optional<WriteFailure> WriteFileWhole(const std::string& path, std::string_view bytes,
                                           const WriteRules& rules);

// The failure as a short phrase ("permission denied", "the disk is full").
std::string FailureReason(const WriteFailure& failure);

// Nothing when the file was written by the default rules; otherwise why not, as FailureReason
// words it.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);
