#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

/// Files written whole or not at all, files read only when they are files, and refused
/// files kept rather than lost.

/// Replaces the file at `path` with `bytes` through a temporary file that is renamed over it only
/// once everything is written; on any failure (a full disk included) the old file stays as it
/// was and `error` says why.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

/// At most `limit` bytes from the start of the regular file at `path` (or of a compiled-in
/// ":/" file). Nothing, and `error` says why, when it cannot be opened or read or is not a
/// regular file: a named pipe or a device is never opened for reading, so it cannot block.
/// `fileSize`, when given, gets the whole file's size.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, QString* error = nullptr,
                                          qint64* fileSize = nullptr);

/// Renames a refused file to "<name>.damaged-<yyyyMMdd-hhmmss>" (with "-2", "-3"... when that
/// name is taken), never deleting or overwriting anything. Returns the new path, or an empty
/// text when it could not be renamed.
QString keepDamagedFileAside(const QString& path, const QDateTime& now = QDateTime::currentDateTime());
