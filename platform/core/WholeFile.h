#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

/// Files written whole or not at all, and refused files kept rather than lost.

/// Replaces the file at `path` with `bytes` through a temporary file that is renamed over it only
/// once everything is written; on any failure the old file stays as it was and `error` says why.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

/// Renames a refused file to "<name>.damaged-<yyyyMMdd-hhmmss>" (with "-2", "-3"... when that
/// name is taken), never deleting or overwriting anything. Returns the new path, or an empty
/// text when it could not be renamed.
QString keepDamagedFileAside(const QString& path, const QDateTime& now = QDateTime::currentDateTime());
