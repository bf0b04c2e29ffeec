#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

/// The kinds of unusual file a test puts in place of a file a program reads.
inline const char* const kUnusualFileKinds[] = {"fifo", "socket", "folder", "link out", "over 32 MB"};

/// Rows `file` and `kind`: each file a skin brings (its font, a button's picture, a window's
/// picture) as each unusual kind.
inline void AddUnusualSkinFileRows() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    for (const char* file : {"MyFont.TTF", "glyph.png", "bg.png"})
        for (const char* kind : kUnusualFileKinds)
            QTest::addRow("%s: %s", file, kind) << file << kind;
}

/// Puts an unusual file of `kind` at `path`: a named pipe, a socket, a folder, a link to `outside`
/// (written first with a few bytes), or a sparse file one byte over 32 MB. Fails the test when it
/// cannot.
inline void MakeUnusualFile(const QString& path, const QString& kind, const QString& outside) {
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"socket") {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::close(fd); // the socket's file stays, with nobody listening
        QCOMPARE(bound, 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"link out") {
        QFile target(outside);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("\x89PNG");
        target.close();
        QVERIFY(QFile::link(outside, path));
    } else {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize((qint64(32) << 20) + 1)); // sparse: no disk is spent
    }
}

/// Gives the named pipe at `path` a reader and a byte after `seconds`, unless this goes first: a
/// program that waits on the pipe (to open it, to read it or to write it) then goes on, so a
/// test of code that must never wait fails instead of hanging.
class PipeWatchdog {
public:
    PipeWatchdog(const QString& path, int seconds)
        : m_thread([this, name = QFile::encodeName(path), seconds] {
              std::unique_lock lock(m_mutex);
              if (m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stop; })) return;
              // Kept open until this goes, so a writer let through is not cut off.
              m_reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd < 0) return;
              [[maybe_unused]] const ssize_t written = ::write(fd, "x", 1);
              ::close(fd);
          }) {}
    ~PipeWatchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_done.notify_all();
        m_thread.join();
        if (m_reader >= 0) ::close(m_reader);
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stop = false;
    int m_reader = -1;
    std::thread m_thread; // last: it starts once the rest is made
};
