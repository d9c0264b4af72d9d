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

// Nothing when the file was written; otherwise why not, as a short phrase ("permission denied",
// "no space left on device").
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes);
