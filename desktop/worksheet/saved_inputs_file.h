#pragma once
// Where the saved-inputs file lives and how it is read, replaced and deleted. Failures throw
// EInOutError with the message the error box shows ("File access denied", "I/O error %d").

#include <QString>
#include <string>

// The folder of the running executable, without a trailing separator.
QString GetProgramPath();

// The folder of the executable when it may be written and the program is not an installed one
// (see program_help/install_layout.h), otherwise the user's application data folder (created if
// missing), so that an installation never writes into a system folder.
QString SavedInputsFolder();
QString SavedInputsFolderFor(const QString& programFolder);

// The saved-inputs file's full path in SavedInputsFolder(); decided once at start.
QString SavedInputsPath();

bool SavedFileExists(const QString& path);

std::string ReadWholeFile(const QString& path);

// Writes the content beside the old file and renames it over the old one only when complete, so
// a failed write leaves the previous file as it was; the replaced file keeps its permissions. A
// read-only file is never replaced: that fails as "File access denied", as a refused write would.
void ReplaceFileContent(const QString& path, const std::string& content);

// Removes the file if it is there; a failure is not reported.
void DeleteFileQuietly(const QString& path);

// The error box's text for a failed file operation with the system's error number.
std::string FileErrorMessage(int errorNumber);
