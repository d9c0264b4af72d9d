#pragma once
// Files that appear whole or not at all: a reader never finds half a plot or half an export,
// and a failed save leaves the old file as it was.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Runs write on a temporary file that replaces path once write returns true. Some folders let a
// file be rewritten but not replaced; there the file is written in place. Throws
// std::runtime_error "Cannot write <path>: <reason>" when the file cannot be written.
void WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes the bytes as one file, in the same way.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
