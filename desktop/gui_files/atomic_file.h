#pragma once
// How the desktop program writes every file it saves (plots, the viewer's text and exports, the
// case series' CSV, the saved-inputs file, the library's export): whole or not at all. The bytes
// go to a temporary file beside the target, which replaces it only once they are all written and
// synced; a reader never finds half a file, and a failed save leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

#include "text_io/atomic_file.h"

class QIODevice;

// A save that failed. what() is "Cannot write <path>: <reason>".
class FileWriteError : public std::runtime_error {
 public:
  FileWriteError(const QString& path, const QString& reason, int errorNumber);
  // The system's error number of the step that failed; EIO when the system gave none.
  int ErrorNumber() const { return errorNumber_; }

 private:
  int errorNumber_;
};

// How the windows save unless told otherwise: in place where a folder refuses the replacement,
// and never over a file the program may not write.
inline constexpr WriteRules kWindowWriteRules{.writeInPlaceWhereReplacingFails = true,
                                              .keepUnwritableFiles = true};

// Runs write on a buffer and saves what it wrote; false from write fails the save. Throws
// FileWriteError.
void WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                         WriteRules rules = kWindowWriteRules);

// Writes the bytes as one file, in the same way.
void WriteFileAtomically(const QString& path, const QByteArray& bytes,
                         WriteRules rules = kWindowWriteRules);
