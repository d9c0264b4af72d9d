#include "text_io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace {

constexpr mode_t kNewFileMode = 0666;  // less the umask, as for any new file
constexpr std::string_view kTemporarySuffix = ".XXXXXX";
// A file rewritten where it stands, created if it is not there.
constexpr int kRewriteFlags = O_WRONLY | O_CREAT | O_TRUNC;

// The file a path names after following links, so that replacing it keeps the link.
std::string Target(const std::string& path) {
  std::error_code error;
  const auto resolved = std::filesystem::weakly_canonical(path, error);
  return error ? path : resolved.string();
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The mode the file has now, or that of a new file.
mode_t ModeFor(const std::string& target) {
  struct stat info {};
  if (stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  return kNewFileMode & ~CurrentUmask();
}

#ifdef _WIN32
// Windows keeps no mode bits but read-only, which a new file lacks; _commit is its fsync; and
// rename refuses an existing target there, which only MoveFileEx replaces in one step.
int SetMode(int, mode_t) { return 0; }
int FlushToDisk(int fd) { return _commit(fd); }
int Replace(const char* from, const char* to) {
  if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
  return -1;
}
#else
int SetMode(int fd, mode_t mode) { return fchmod(fd, mode); }
int FlushToDisk(int fd) { return fsync(fd); }
int Replace(const char* from, const char* to) { return rename(from, to); }
#endif

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

WriteFailure SystemFailure(int error) {
  return {WriteFailure::Kind::System, error != 0 ? error : EIO};
}

// What the rules refuse to write over before anything is written.
std::optional<WriteFailure> Refusal(const std::string& target, const WriteRules& rules) {
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) return std::nullopt;
  const bool writable = access(target.c_str(), W_OK) == 0;
  const bool ownerMayWrite = (info.st_mode & S_IWUSR) != 0;
  if (rules.keepReadOnlyFiles && S_ISREG(info.st_mode) && (!writable || !ownerMayWrite))
    return WriteFailure{WriteFailure::Kind::ReadOnlyFile, EACCES};
  if (rules.keepUnwritableFiles && !writable)
    return WriteFailure{WriteFailure::Kind::UnwritableFile, EACCES};
  if (S_ISDIR(info.st_mode)) return WriteFailure{WriteFailure::Kind::Folder, EISDIR};
  return std::nullopt;
}

// Writes straight into the file that open(flags) gives, each write checked.
std::optional<WriteFailure> WriteInPlace(const std::string& target, std::string_view bytes,
                                         int flags) {
  const int fd = open(target.c_str(), flags, kNewFileMode);
  if (fd < 0) return SystemFailure(errno);
  const bool written = WriteAll(fd, bytes);
  const int writeError = errno;
  if (close(fd) != 0 || !written) return SystemFailure(written ? errno : writeError);
  return std::nullopt;
}

std::optional<WriteFailure> WriteThroughTemporary(const std::string& target, std::string_view bytes,
                                                  const WriteRules& rules) {
  std::string temporary = target + std::string(kTemporarySuffix);
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    if (errno == EACCES && rules.writeInPlaceWhereReplacingFails)
      return WriteInPlace(target, bytes, kRewriteFlags);
    return SystemFailure(errno);
  }
  const bool written =
      SetMode(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && FlushToDisk(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    const int failure = written ? errno : writeError;
    unlink(temporary.c_str());
    return SystemFailure(failure);
  }
  if (Replace(temporary.c_str(), target.c_str()) != 0) {
    const int failure = errno;
    unlink(temporary.c_str());
    return SystemFailure(failure);
  }
  return std::nullopt;
}

}  // namespace

std::optional<WriteFailure> WriteFileWhole(const std::string& path, std::string_view bytes,
                                           const WriteRules& rules) {
  const std::string target = Target(path);
  if (auto refusal = Refusal(target, rules)) return refusal;
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  // A device or a pipe has no folder entry of its own to replace: renaming over one would put a
  // plain file in its place (or fail), so its bytes go straight in.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return WriteInPlace(target, bytes, O_WRONLY);
  return WriteThroughTemporary(target, bytes, rules);
}

std::string FailureReason(const WriteFailure& failure) {
  if (failure.kind == WriteFailure::Kind::Folder) return "it is a folder";
  switch (failure.errorNumber) {
    case EACCES:
    case EPERM:
      return "permission denied";
    case ENOENT:
      return "there is no such folder";
    case ENOSPC:
      return "the disk is full";
    case EFBIG:
      return "the file would be larger than the system allows";
    default:
      return std::generic_category().message(failure.errorNumber);
  }
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (auto failure = WriteFileWhole(path, bytes, {})) return FailureReason(*failure);
  return std::nullopt;
}
