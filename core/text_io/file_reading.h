#pragma once
// Opening a file that the user named, and saying plainly why it cannot be read.

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

// Why the file cannot be read ("it is a folder", "there is no such file", "permission denied"),
// or nothing when stream is open on it.
std::optional<std::string> OpenForReading(const std::string& path, std::ifstream& stream);

struct UnreadableFile {
  std::string reason;  // as OpenForReading words it
  int errorNumber;     // the system's number for it: EISDIR for a folder, EIO when it gave none
};

// The file is larger than the reader takes.
struct OversizedFile {
  std::size_t limit;  // bytes
};

// The whole file, when it opens and holds at most maxBytes; it is read no further than that, so a
// device without end cannot exhaust the memory.
std::variant<std::string, UnreadableFile, OversizedFile> ReadWholeFile(const std::string& path,
                                                                       std::size_t maxBytes);
