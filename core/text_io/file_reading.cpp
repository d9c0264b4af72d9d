/*
 * Opens files the user named and turns the system's error number into a short reason. It also
 * reads a whole file in chunks up to a byte limit. Both entry points share the same folder check
 * and the same wording.
 */
#include "text_io/file_reading.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

std::string Reason(int errorNumber) {
  if (errorNumber == EISDIR) return "it is a folder";
  if (errorNumber == ENOENT) return "there is no such file";
  if (errorNumber == EACCES) return "permission denied";
  return std::generic_category().message(errorNumber);
}

// The system's error number when the file cannot be opened, nothing when stream is open on it.
std::optional<int> OpenFailure(const std::string& path, std::ifstream& stream) {
  std::error_code error;
  // A folder opens as a stream that reads nothing, so it is caught first.
  if (std::filesystem::is_directory(path, error)) return EISDIR;
  stream.open(path, std::ios::binary);
  if (stream) return std::nullopt;
  return errno;
}

}  // namespace

std::optional<std::string> OpenForReading(const std::string& path, std::ifstream& stream) {
  if (const auto failure = OpenFailure(path, stream)) return Reason(*failure);
  return std::nullopt;
}

std::variant<std::string, UnreadableFile, OversizedFile> ReadWholeFile(const std::string& path,
                                                                       std::size_t maxBytes) {
  std::ifstream stream;
  if (const auto failure = OpenFailure(path, stream))
    return UnreadableFile{Reason(*failure), *failure};
  constexpr std::size_t kChunk = 1 << 16;
  std::string bytes;
  // The loop goes on while the size is at most maxBytes, so one chunk past the limit gets read.
  // With maxBytes 100, a 150-byte file reads all 150 bytes and is Oversized, while a 100-byte file
  // stops at its end.
  while (stream && bytes.size() <= maxBytes) {
    const std::size_t before = bytes.size();
    bytes.resize(before + kChunk);
    // Cleared so that a failing read reports its own error number, or EIO when it set none.
    errno = 0;
    stream.read(bytes.data() + before, static_cast<std::streamsize>(kChunk));
    bytes.resize(before + static_cast<std::size_t>(stream.gcount()));
  }
  if (bytes.size() > maxBytes) return OversizedFile{maxBytes};
  if (stream.bad()) return UnreadableFile{"reading it failed", errno != 0 ? errno : EIO};
  return bytes;
}
