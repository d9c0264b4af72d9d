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

std::string Reason(int error) {
  switch (error) {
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
      return std::generic_category().message(error);
  }
}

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

// A device or a pipe has no folder entry of its own to replace: renaming over one would put a
// plain file in its place (or fail), so its bytes go straight in, each write checked.
std::optional<std::string> WriteInPlace(const std::string& target, std::string_view bytes) {
  const int fd = open(target.c_str(), O_WRONLY);
  if (fd < 0) return Reason(errno);
  const bool written = WriteAll(fd, bytes);
  const int writeError = errno;
  if (close(fd) != 0 || !written) return Reason(written ? errno : writeError);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string target = Target(path);
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  if (std::filesystem::is_directory(status)) return "it is a folder";
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return WriteInPlace(target, bytes);
  std::string temporary = target + std::string(kTemporarySuffix);
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return Reason(errno);
  const bool written =
      SetMode(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes) && FlushToDisk(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    const int failure = written ? errno : writeError;
    unlink(temporary.c_str());
    return Reason(failure);
  }
  if (Replace(temporary.c_str(), target.c_str()) != 0) {
    const int failure = errno;
    unlink(temporary.c_str());
    return Reason(failure);
  }
  return std::nullopt;
}
