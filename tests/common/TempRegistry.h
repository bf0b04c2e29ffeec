#pragma once

#include "platform/core/RegistryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

/// Points the registry store at a file in a fresh temporary folder for as long as it
/// lives, so a test never reads or writes a real user's settings. The folder of the
/// file does not exist until something writes it.
class TempRegistry {
public:
    TempRegistry() { RegistryStore::instance().setFilePath(File()); }
    ~TempRegistry() { RegistryStore::instance().setFilePath(RegistryStore::defaultFilePath()); }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    bool IsValid() const { return m_dir.isValid(); }
    QString Folder() const { return m_dir.filePath(QStringLiteral("Drubbo")); }
    QString File() const { return Folder() + QStringLiteral("/registry.reg"); }

    /// Replaces the file's bytes (the store reads them at its next reload).
    bool Write(const QByteArray& bytes) const {
        QDir().mkpath(Folder());
        QFile f(File());
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    /// The file's bytes once the current burst of changes is written (when the event loop turns).
    QByteArray Read() const {
        QCoreApplication::processEvents();
        QFile f(File());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
