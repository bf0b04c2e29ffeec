#pragma once

#include "platform/core/RegistryStore.h"

#include <QFile>
#include <QTemporaryDir>

/// Points the registry store at a file that cannot be written for as long as it lives: a file
/// stands where the registry's folder should be. The store's previous file comes back when this
/// goes, on every way out of a test, so a failed check leaves no later test on a blocked registry.
class BlockedRegistry {
public:
    BlockedRegistry() : m_before(RegistryStore::instance().filePath()) {
        QFile blocker(m_dir.filePath(QStringLiteral("Drubbo")));
        m_blocking = blocker.open(QIODevice::WriteOnly);
        RegistryStore::instance().setFilePath(m_dir.filePath(QStringLiteral("Drubbo/registry.reg")));
    }
    ~BlockedRegistry() { RegistryStore::instance().setFilePath(m_before); }
    BlockedRegistry(const BlockedRegistry&) = delete;
    BlockedRegistry& operator=(const BlockedRegistry&) = delete;

    /// False when the blocking file could not be made (the registry may then take writes).
    bool IsValid() const { return m_dir.isValid() && m_blocking; }

private:
    QTemporaryDir m_dir;
    QString m_before;
    bool m_blocking = false;
};
