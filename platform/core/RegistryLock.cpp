#include "platform/core/RegistryLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

RegistryLock::Outcome RegistryLock::tryTake() {
    if (isHeld()) return Outcome::Taken;
    const QByteArray native = QFile::encodeName(m_path);
    // O_NONBLOCK: a named pipe or a device there must not hold the game up. O_NOFOLLOW: a link
    // is refused, not followed to wherever it points.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    // A folder, a link or a socket of that name; other refusals are the folder's (no rights, a
    // read-only or full disk).
    if (fd < 0) return refuse(errno == EISDIR || errno == ELOOP || errno == ENXIO ? 0 : errno);
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd);
        return refuse(0);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        return code == EWOULDBLOCK || code == EINTR ? Outcome::Busy : refuse(code);
    }
    // The holder before may have removed the file as it let go: a lock on that file guards
    // nothing, as the next copy makes a new one.
    struct stat now {};
    if (::lstat(native.constData(), &now) != 0 || now.st_ino != held.st_ino || now.st_dev != held.st_dev) {
        ::close(fd);
        return Outcome::Busy;
    }
    m_fd = fd;
    return Outcome::Taken;
}

void RegistryLock::release() {
    if (!isHeld()) return;
    // Removed while still held, so that nobody takes the file that is going.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

RegistryLock::Outcome RegistryLock::refuse(int code) {
    m_error = code;
    m_reason = code != 0 ? QString::fromLocal8Bit(std::strerror(code))
                         : QStringLiteral("%1 is not a regular file").arg(m_path);
    return Outcome::Refused;
}
