#pragma once

#include "platform/core/RegistryLock.h"
#include "platform/core/RegistryTree.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcRegistry)

/// The one registry of the process: every Registry handle works on this store.
///
/// It is read lazily from its file on first use; reads are then served from memory.
/// Another running copy of the game may write the same file, so every change is made
/// under a lock file beside it ("registry.reg.lock", see RegistryLock): the store first takes in whatever
/// the file gained since this store last read or wrote it, then applies its change and
/// replaces the whole file at once (a temporary file renamed over it), so the other copy's
/// values are kept and a crash leaves the old or the new file, never half of one.
/// A change the file cannot take is undone in memory too.
///
/// A burst of changes (a top ten is some 40 values) takes the lock once and holds it until
/// the next turn of the event loop (or lets go after each change when there is none). The
/// burst's first change is written at once, so a file that refuses it refuses it there; the
/// others are written together when the lock is let go. Should that last write fail, they
/// are undone in memory and logged.
///
/// A lock that cannot be made (a folder or a pipe in its place, a folder that cannot be written)
/// refuses the change at once. A lock that another copy holds is waited for, seconds at most;
/// when that wait runs out, the rest of the burst is refused at once rather than wait again.
///
/// A file that does not parse, at the first read or when taking in another copy's
/// changes, is renamed to registry.reg.damaged-<time> (never deleted or overwritten) and
/// told through the kept-aside notice; the store then goes on with what it had (empty at
/// the first read). When even that rename fails, or the file cannot be read, the store
/// refuses every change rather than overwrite data it could not read.
///
/// The store itself does not guard the classes root: tests and tools may write it;
/// the game's Registry handles treat it as read-only. User-interface thread only.
class RegistryStore {
public:
    static RegistryStore& instance();
    ~RegistryStore();

    /// $XDG_CONFIG_HOME/Drubbo/registry.reg (by default ~/.config/Drubbo/registry.reg).
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }
    /// Points the store at another file (tests use a temporary folder); it is read on next use.
    void setFilePath(const QString& path);
    /// Forgets the values in memory; the file is read again on next use.
    void reload();
    /// False after a damaged file could not be set aside, or an unreadable file.
    bool isWritable();

    /// Told once for every damaged file set aside: its path and where it was kept. The store
    /// has no windows; the program decides how the player hears of it.
    using KeptAsideNotice = std::function<void(const QString& file, const QString& keptAs)>;
    void setKeptAsideNotice(KeptAsideNotice notice) { m_notice = std::move(notice); }

    /// Writes the rest of a burst of changes and lets other running copies write again; done
    /// by itself at the next turn of the event loop, on reload and on destruction. False when
    /// that write failed.
    bool releaseLock();
    /// Ends the burst of changes now: releaseLock(), raising ERegistryException when the rest of
    /// the burst could not be written. The next turn of the event loop does this by itself, with
    /// the error going to the default error handler; the program's last handler calls it.
    void finishBurst();

    /// The system's reason why the file refused the last change (a full disk, a folder that
    /// cannot be written); empty when that change was refused for another reason or taken.
    const QString& failure() const { return m_failure; }

    bool keyExists(RootKey root, const QString& path);
    /// The value, or nullptr when the key or the value is missing. Valid until the next change.
    const RegistryValue* value(RootKey root, const QString& path, const QString& name);

    /// Each change returns false, and changes nothing, when the file cannot be written.
    bool createKey(RootKey root, const QString& path);
    /// Sets a value of an existing key; false when the key is missing.
    bool setValue(RootKey root, const QString& path, const RegistryValue& value);
    bool deleteValue(RootKey root, const QString& path, const QString& name);
    bool deleteKey(RootKey root, const QString& path);

private:
    RegistryStore();
    RegistryTree& tree();
    void load();
    void setDamagedAside(const QString& reason);
    void tellKeptAside();

    enum class Edit { Refused, Unchanged, Changed };
    /// Locks the file, takes in other writers' changes, edits a copy of the tree and writes it.
    bool change(const std::function<Edit(RegistryTree&)>& edit);
    bool lockFile();
    /// Logs why no lock file could be made, and keeps it for failure().
    void noteLockRefused(const RegistryLock& lock);
    /// Ends the burst at the next turn of the event loop.
    void endBurstLater();
    bool takeInOtherWriters();
    /// Writes the file and, when that succeeds, makes it the store's content.
    bool commit(RegistryTree next);

    QString m_filePath;
    bool m_loaded = false;
    bool m_writable = true;
    RegistryTree m_tree;
    RegistryTree m_written;   ///< the tree as the file holds it
    bool m_unwritten = false; ///< m_tree has changes of this burst that m_written lacks
    QByteArray m_fileBytes;   ///< the file as this store last read or wrote it
    std::unique_ptr<RegistryLock> m_lock;
    /// This burst waited out another copy's lock once; why, for its other changes.
    bool m_lockWaitedOut = false;
    QString m_lockFailure;
    QString m_failure;
    KeptAsideNotice m_notice;
    QList<std::pair<QString, QString>> m_keptAside; ///< set aside and not told yet
};
