#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

/// Files written whole or not at all, files read only when they are files, and refused
/// files kept rather than lost.

/// Whether a write waits until the disk holds the bytes before the file takes their place.
enum class DiskSync { Wait, Skip };

/// Replaces the file at `path` with `bytes` through a temporary file beside it (see
/// temporaryNamePrefix()) that is renamed over it only once everything is written. The old file's
/// permissions are kept, a new file's come from the umask, and a link is written through to the
/// file it names. On any failure (a full disk included) the old file stays as it was, the
/// temporary file is gone and `error` gives the system's reason. DiskSync::Skip leaves the data
/// to the system's own pace: a crash may then lose the new file, never the old one.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                    DiskSync sync = DiskSync::Wait);

/// The start of every temporary name the programs give, before its six random letters or digits:
/// hidden, and marked as no player would name a file. For a file "<name>" it is
/// ".<name>.~drubbo-"; other temporary names take other words after the same mark.
QString temporaryNamePrefix(const QString& fileName);
/// `prefix` followed by six random ASCII letters or digits.
QString temporaryName(const QString& prefix);
/// Whether `name` is exactly `prefix` followed by six ASCII letters or digits. The one test of
/// whether a clean-up may take a name for its own.
bool isTemporaryName(QStringView name, QStringView prefix);

/// Removes from `folder` what writes cut short left there: regular files (never links, never
/// opened) named exactly as writeWholeFile() names its temporary file for one of `fileNames`
/// and last written over a minute before `now`, so a copy of the program writing at this moment
/// keeps its own. Nothing else is touched. Returns how many went.
int removeLeftTemporaryFiles(const QString& folder, const QStringList& fileNames, const QDateTime& now);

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
