#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

/// A disk that is full after `bytes` of any one file, for as long as this object lives: the
/// process's file size limit makes the write that crosses it come up short and the next one
/// fail, as a full disk does, whatever file system the test runs on and without being root.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Past the limit the kernel also sends SIGXFSZ, which would end the test.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    static constexpr qint64 kPage = 4096;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};
