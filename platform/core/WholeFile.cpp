#include "platform/core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

/// Pushes what the file buffers to the disk: QSaveFile::commit() would rename the temporary file
/// over the old one even when its own final flush failed, so a full disk must show before it.
bool flushToDisk(QSaveFile& file, QString* error) {
    if (!file.flush()) return false;
#ifdef Q_OS_UNIX
    // Some file systems tell a full disk only when the data goes out; a file that cannot be synced
    // at all (EINVAL) has nothing more to tell.
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *error = systemError(errno);
        return false;
    }
#endif
    return true;
}
} // namespace

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    QString syncError;
    // Unbuffered: a full disk shows at the write that met it, whose errno says so; Qt's own text
    // for a failed buffered write is "Unknown error".
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() &&
        flushToDisk(file, &syncError) && file.commit())
        return true;
    const int code = errno;
    if (error) {
        if (!syncError.isEmpty())
            *error = syncError;
        else if (code != 0)
            *error = systemError(code);
        else
            *error = file.errorString();
    }
    file.cancelWriting();
    return false;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit, QString* error, qint64* fileSize) {
    const auto fail = [error](const QString& why) -> std::optional<QByteArray> {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile file;
    qint64 size = 0;
#ifdef Q_OS_UNIX
    if (!path.startsWith(u':')) {
        // Without O_NONBLOCK, opening a named pipe would wait for a writer that never comes.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return fail(systemError(errno));
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return fail(QStringLiteral("not a regular file"));
        }
        // Unbuffered: the bytes go straight into the result, not through a buffer of QIODevice's.
        if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return fail(file.errorString());
        }
        size = info.st_size;
    }
#endif
    if (!file.isOpen()) {
        if (!QFileInfo(path).isFile()) return fail(QStringLiteral("not a regular file"));
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
        size = file.size();
    }
    if (fileSize) *fileSize = size;
    // read() reserves all it is asked for: ask for no more than the file holds.
    QByteArray bytes = file.read(qMin(limit, size));
    if (file.error() != QFileDevice::NoError) return fail(file.errorString());
    return bytes;
}

QString keepDamagedFileAside(const QString& path, const QDateTime& now) {
    const QString base = path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int n = 1; n <= 100; ++n) {
        const QString target = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (QFileInfo::exists(target)) continue;
        // rename() never replaces an existing file; if it fails for another reason, give up.
        if (QFile::rename(path, target)) return target;
        if (!QFileInfo::exists(target)) break;
    }
    return {};
}
