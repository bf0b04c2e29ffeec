#pragma once

#include <QString>

/// The lock that keeps running copies of the game from writing the registry file at the same
/// time: a file beside it, held with flock() as QLockFile holds its own, so copies that lock
/// with either exclude each other, and one that dies lets go with its last breath.
///
/// Taking it never waits: whatever stands at the lock's path (a folder, a named pipe, a link,
/// a device), it is never opened in a way that can block, and anything but a regular file is
/// refused at once, as a folder that cannot be written is.
class RegistryLock {
public:
    enum class Outcome {
        Taken,
        Busy,    ///< another program holds it now
        Refused, ///< it cannot be made at all; reason() says why
    };

    explicit RegistryLock(QString path) : m_path(std::move(path)) {}
    ~RegistryLock() { release(); }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;

    /// One attempt; never blocks.
    Outcome tryTake();
    bool isHeld() const { return m_fd >= 0; }
    /// Removes the lock file and lets go.
    void release();

    const QString& path() const { return m_path; }
    /// Why the last attempt was refused: the system's reason, or that the lock's path holds
    /// something other than a regular file.
    const QString& reason() const { return m_reason; }
    /// The system's error code of the last refusal; 0 when the path holds something other than a
    /// regular file.
    int error() const { return m_error; }

private:
    Outcome refuse(int code);

    QString m_path;
    int m_fd = -1;
    QString m_reason;
    int m_error = 0;
};
