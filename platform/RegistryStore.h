#pragma once

#include "RegistryTree.h"

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcRegistry)

/// The one registry of the process: every Registry handle works on this store.
///
/// It is read lazily from its file on first use. Every change is written at once: the
/// whole file is replaced atomically (QSaveFile), so a crash leaves the old or the new
/// file, never half of one; a change the file cannot take is undone in memory too.
/// A file that does not parse is reported and renamed to registry.reg.damaged-<time>
/// (never deleted or overwritten); the store then starts empty. When even that rename
/// fails, or the file cannot be read, the store refuses every change rather than
/// overwrite data it could not read.
///
/// The store itself does not guard the classes root: tests and tools may write it;
/// the game's Registry handles treat it as read-only. User-interface thread only.
class RegistryStore {
public:
    static RegistryStore& instance();

    /// $XDG_CONFIG_HOME/Drubbo/registry.reg (by default ~/.config/Drubbo/registry.reg).
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }
    /// Points the store at another file (tests use a temporary folder); it is read on next use.
    void setFilePath(const QString& path);
    /// Forgets the values in memory; the file is read again on next use.
    void reload();
    /// False after a damaged file could not be set aside, or an unreadable file.
    bool isWritable();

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
    /// Writes next to the file and, when that succeeds, makes it the store's content.
    bool commit(RegistryTree next);

    QString m_filePath;
    bool m_loaded = false;
    bool m_writable = true;
    RegistryTree m_tree;
};
