#include "text_io/file_reading.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

std::optional<std::string> OpenForReading(const std::string& path, std::ifstream& stream) {
  std::error_code error;
  // A folder opens as a stream that reads nothing, so it is caught first.
  if (std::filesystem::is_directory(path, error)) return "it is a folder";
  stream.open(path, std::ios::binary);
  if (stream) return std::nullopt;
  if (errno == ENOENT) return "there is no such file";
  if (errno == EACCES) return "permission denied";
  return std::generic_category().message(errno);
}

std::variant<std::string, UnreadableFile, OversizedFile> ReadWholeFile(const std::string& path,
                                                                       std::size_t maxBytes) {
  std::ifstream stream;
  if (auto reason = OpenForReading(path, stream)) return UnreadableFile{std::move(*reason)};
  constexpr std::size_t kChunk = 1 << 16;
  std::string bytes;
  while (stream && bytes.size() <= maxBytes) {
    const std::size_t before = bytes.size();
    bytes.resize(before + kChunk);
    stream.read(bytes.data() + before, static_cast<std::streamsize>(kChunk));
    bytes.resize(before + static_cast<std::size_t>(stream.gcount()));
  }
  if (bytes.size() > maxBytes) return OversizedFile{maxBytes};
  if (stream.bad()) return UnreadableFile{"reading it failed"};
  return bytes;
}
