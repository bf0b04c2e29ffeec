#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QLatin1String kMark(".~drubbo-");
constexpr int kTailLength = 6;

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

bool isTailChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

/// Where a write to `path` lands: through a link, the file it names, as QSaveFile does; a chain
/// of links too long to follow is itself replaced.
QString landingPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

/// A new temporary file of ours beside `target`, open for writing: its descriptor, or -1 with
/// errno set. O_EXCL and O_NOFOLLOW: whatever has the name already is never written through.
int createTemporary(const QString& target, mode_t mode, QByteArray* temporary) {
    const QFileInfo info(target);
    const QString prefix = info.path() + u'/' + temporaryNamePrefix(info.fileName());
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = QFile::encodeName(temporaryName(prefix));
        const int fd =
            ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

/// Writes all of `bytes`; false, with errno set, at the first write the disk refuses. Unbuffered:
/// a full disk shows at the write that met it.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

/// Pushes the data to the disk: some file systems tell a full disk only then. A file that cannot
/// be synced at all (EINVAL, EROFS) has nothing more to tell.
bool syncToDisk(int fd) {
    return ::fdatasync(fd) == 0 || errno == EINVAL || errno == EROFS;
}
} // namespace

QString temporaryNamePrefix(const QString& fileName) {
    return u'.' + fileName + kMark;
}

QString temporaryName(const QString& prefix) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = prefix;
    for (int i = 0; i < kTailLength; ++i)
        name += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return name;
}

bool isTemporaryName(QStringView name, QStringView prefix) {
    return name.size() == prefix.size() + kTailLength && name.startsWith(prefix) &&
           std::all_of(name.end() - kTailLength, name.end(), isTailChar);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error, DiskSync sync) {
    const auto fail = [error](int code) {
        if (error) *error = systemError(code);
        return false;
    };
    const QString target = landingPath(path);
    const QByteArray native = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(native.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return fail(EISDIR);
    // A file its owner protected stays as it is, whoever could replace it in its folder.
    if (exists && ::access(native.constData(), W_OK) != 0) return fail(errno);

    QByteArray temporary;
    // Until the old file's permissions are set, nobody else may read the new one.
    const int fd = createTemporary(target, exists ? 0600 : 0666, &temporary);
    if (fd < 0) return fail(errno);
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    bool written = writeAll(fd, bytes) && (sync == DiskSync::Skip || syncToDisk(fd));
    int code = errno;
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && errno != EINTR && written) {
        written = false;
        code = errno;
    }
    if (written) {
        if (::rename(temporary.constData(), native.constData()) == 0) return true;
        code = errno;
    }
    ::unlink(temporary.constData());
    return fail(code);
}

int removeLeftTemporaryFiles(const QString& folder, const QStringList& fileNames, const QDateTime& now) {
    const QDir dir(folder);
    int removed = 0;
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : dir.entryList(all, QDir::Unsorted)) {
        const bool ours = std::any_of(fileNames.cbegin(), fileNames.cend(), [&](const QString& file) {
            return isTemporaryName(name, temporaryNamePrefix(file));
        });
        if (!ours) continue;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        struct stat st {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (QDateTime::fromSecsSinceEpoch(st.st_mtime).secsTo(now) < 60) continue;
        if (::unlink(native.constData()) == 0) ++removed;
    }
    return removed;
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
    // Allocated at the size the file holds: QIODevice::read(qint64) would round its buffer up
    // to a growth size, and the bytes of a picture may be kept until it is first drawn.
    QByteArray bytes(qMin(limit, size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) return fail(file.errorString());
        if (n == 0) break; // the file shrank meanwhile
        got += n;
    }
    bytes.truncate(got);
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
