#include "platform/core/RegistryStore.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/WholeFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

Q_LOGGING_CATEGORY(lcRegistry, "drubbo.registry", QtWarningMsg)

namespace {

/// How often a change waiting for the lock looks again. Another copy lets go between its bursts
/// only for moments; looking often finds them even on a loaded machine.
constexpr int kLockPollMs = 5;
/// How long a change waits for another copy's burst: seconds at most, so that a copy that is
/// stopped, or never lets go, does not freeze this one's window. A burst takes milliseconds, and
/// on a loaded machine rarely more than a second.
constexpr int kLockWaitMs = 3000;

/// Writes a temporary file beside `path` and renames it over `path`. Unlike the other files it
/// does not wait for the disk to sync (that alone made a top ten take a third of a second); the
/// rename still leaves either the old or the new file, never a mix.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error) {
    return writeWholeFile(path, bytes, error, DiskSync::Skip);
}

/// The file's bytes, one more than the reader takes, so that a larger file shows as one.
std::optional<QByteArray> readRegistryFile(const QString& path, QString* error) {
    return readRegularFile(path, RegistryTree::kMaxFileBytes + 1, error);
}

/// Takes the lock, waiting for another copy's burst for at most kLockWaitMs.
RegistryLock::Outcome waitForLock(RegistryLock& lock) {
    const QDeadlineTimer deadline(kLockWaitMs);
    for (;;) {
        const RegistryLock::Outcome outcome = lock.tryTake();
        if (outcome != RegistryLock::Outcome::Busy || deadline.hasExpired()) return outcome;
        QThread::msleep(kLockPollMs);
    }
}

} // namespace

RegistryStore& RegistryStore::instance() {
    static RegistryStore store;
    return store;
}

RegistryStore::RegistryStore() : m_filePath(defaultFilePath()) {}

RegistryStore::~RegistryStore() {
    if (!releaseLock()) qCWarning(lcRegistry) << "the last changes were not written to" << m_filePath;
}

QString RegistryStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Drubbo/registry.reg");
}

void RegistryStore::setFilePath(const QString& path) {
    releaseLock();
    m_filePath = path;
    reload();
}

void RegistryStore::reload() {
    releaseLock();
    m_loaded = false;
    m_writable = true;
    m_tree = RegistryTree();
    m_written = m_tree;
    m_fileBytes.clear();
    m_lockWaitedOut = false;
}

bool RegistryStore::isWritable() {
    tree();
    return m_writable;
}

RegistryTree& RegistryStore::tree() {
    if (!m_loaded) {
        m_loaded = true;
        load();
        tellKeptAside();
    }
    return m_tree;
}

void RegistryStore::load() {
    m_tree = RegistryTree();
    m_written = m_tree;
    m_fileBytes.clear();
    // A write that a kill cut short left its temporary file beside the registry file.
    const QFileInfo file(m_filePath);
    removeLeftTemporaryFiles(file.absolutePath(), {file.fileName()}, QDateTime::currentDateTime());
    if (!file.exists()) return;
    QString error;
    const std::optional<QByteArray> bytes = readRegistryFile(m_filePath, &error);
    if (!bytes) {
        qCCritical(lcRegistry) << "cannot read the registry file" << m_filePath << error
                               << "- settings will not be saved";
        m_writable = false;
        return;
    }
    if (auto parsed = RegistryTree::fromText(*bytes, &error)) {
        m_tree = std::move(*parsed);
        m_written = m_tree;
        m_fileBytes = *bytes;
    } else {
        setDamagedAside(error);
    }
}

void RegistryStore::setDamagedAside(const QString& reason) {
    const QString aside = keepDamagedFileAside(m_filePath);
    if (!aside.isEmpty()) {
        qCWarning(lcRegistry).noquote() << "the registry file" << m_filePath << "is damaged (" + reason + ");"
                                        << "it was kept as" << aside;
        m_keptAside.append({m_filePath, aside});
    } else {
        qCCritical(lcRegistry).noquote() << "the registry file" << m_filePath << "is damaged (" + reason + ")"
                                         << "and could not be renamed; settings will not be saved";
        m_writable = false;
    }
}

void RegistryStore::tellKeptAside() {
    // Told after the store is consistent again: the notice may show a dialog and run events.
    const auto pending = std::exchange(m_keptAside, {});
    if (m_notice)
        for (const auto& [file, keptAs] : pending)
            m_notice(file, keptAs);
}

bool RegistryStore::releaseLock() {
    bool written = true;
    if (m_unwritten) {
        m_unwritten = false;
        // A change the file cannot take is undone in memory too.
        written = commit(m_tree);
        if (!written) m_tree = m_written;
    }
    m_lock.reset();
    return written;
}

void RegistryStore::finishBurst() {
    m_lockWaitedOut = false;
    if (!releaseLock())
        throw ERegistryException(QStringLiteral("Failed to write the registry file %1").arg(m_filePath), m_failure);
}

bool RegistryStore::lockFile() {
    if (m_lock) return true; // held since this store's last change: nobody else wrote meanwhile
    if (m_lockWaitedOut) {
        // This burst waited its time for another copy once: its other changes do not wait again.
        m_failure = m_lockFailure;
        return false;
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    auto lock = std::make_unique<RegistryLock>(m_filePath + QStringLiteral(".lock"));
    switch (waitForLock(*lock)) {
    case RegistryLock::Outcome::Taken:
        break;
    case RegistryLock::Outcome::Busy:
        qCWarning(lcRegistry) << "the registry file" << m_filePath << "stays locked by another program";
        m_failure = m_lockFailure = QStringLiteral("%1 stays locked by another program").arg(lock->path());
        m_lockWaitedOut = true;
        endBurstLater();
        return false;
    case RegistryLock::Outcome::Refused:
        noteLockRefused(*lock);
        return false;
    }
    m_lock = std::move(lock);
    if (!takeInOtherWriters()) {
        releaseLock();
        return false;
    }
    // The rest of this burst of changes goes on under the same lock.
    endBurstLater();
    return true;
}

void RegistryStore::endBurstLater() {
    // Without an event loop every change is a burst of its own (see change()).
    if (auto* app = QCoreApplication::instance())
        // The burst's handler has ended; its lost changes go to the default error handler.
        QTimer::singleShot(0, app, [this] { CallbackGuard::run([this] { finishBurst(); }); });
}

void RegistryStore::noteLockRefused(const RegistryLock& lock) {
    m_failure = lock.reason();
    const int code = lock.error();
    if (code == EACCES || code == EPERM || code == EROFS)
        qCWarning(lcRegistry).noquote() << "cannot lock the registry file" << m_filePath
                                        << "(its folder cannot be written:" << m_failure + u')';
    else
        qCWarning(lcRegistry).noquote() << "cannot lock the registry file" << m_filePath << m_failure;
}

bool RegistryStore::takeInOtherWriters() {
    // A file removed meanwhile is written again from what this store knows.
    if (!QFileInfo::exists(m_filePath)) return true;
    QString error;
    const std::optional<QByteArray> bytes = readRegistryFile(m_filePath, &error);
    if (!bytes) {
        qCWarning(lcRegistry) << "cannot read the registry file" << m_filePath << error;
        m_failure = error;
        return false;
    }
    if (*bytes == m_fileBytes) return true;
    if (auto parsed = RegistryTree::fromText(*bytes, &error)) {
        m_tree = std::move(*parsed);
        m_written = m_tree;
        m_fileBytes = *bytes;
        return true;
    }
    setDamagedAside(error);
    m_fileBytes.clear();
    return m_writable;
}

bool RegistryStore::change(const std::function<Edit(RegistryTree&)>& edit) {
    tree();
    m_failure.clear();
    const bool inBurst = m_lock != nullptr;
    bool done = m_writable && lockFile();
    if (done) {
        RegistryTree next = m_tree;
        switch (edit(next)) {
        case Edit::Refused:
            done = false;
            break;
        case Edit::Unchanged:
            break;
        case Edit::Changed:
            if (inBurst) {
                // Written once when the burst ends: a file per change would make a top ten slow.
                m_tree = std::move(next);
                m_unwritten = true;
            } else if (!commit(std::move(next))) {
                done = false;
                releaseLock(); // the next change tries the file again
            }
            break;
        }
    }
    if (!QCoreApplication::instance()) { // no event loop to end the burst
        releaseLock();
        m_lockWaitedOut = false;
    }
    tellKeptAside();
    return done;
}

bool RegistryStore::commit(RegistryTree next) {
    const QByteArray bytes = next.toText();
    QString error;
    if (!replaceFile(m_filePath, bytes, &error)) {
        qCWarning(lcRegistry) << "cannot write the registry file" << m_filePath << error;
        m_failure = error;
        return false;
    }
    m_tree = std::move(next);
    m_written = m_tree;
    m_fileBytes = bytes;
    return true;
}

bool RegistryStore::keyExists(RootKey root, const QString& path) {
    return tree().key(root, path);
}

const RegistryValue* RegistryStore::value(RootKey root, const QString& path, const QString& name) {
    const RegistryKey* key = std::as_const(tree()).key(root, path);
    if (!key) return nullptr;
    auto it = key->values.constFind(RegistryTree::fold(name));
    // A value of a kind the programs do not use is kept in the file but not read.
    if (it == key->values.cend() || it->type == RegistryValue::Type::Other) return nullptr;
    return &*it;
}

bool RegistryStore::createKey(RootKey root, const QString& path) {
    return change([&](RegistryTree& t) {
        if (t.key(root, path)) return Edit::Unchanged;
        if (!RegistryTree::fitsKey(path)) return Edit::Refused; // the reader would refuse the file
        t.ensureKey(root, path);
        return Edit::Changed;
    });
}

bool RegistryStore::setValue(RootKey root, const QString& path, const RegistryValue& value) {
    return change([&](RegistryTree& t) {
        RegistryKey* key = t.key(root, path);
        if (!key || !RegistryTree::fitsValue(value)) return Edit::Refused;
        const QString id = RegistryTree::fold(value.name);
        RegistryValue stored = value;
        if (auto it = key->values.constFind(id); it != key->values.cend()) {
            stored.name = it->name; // an existing value keeps the spelling of its name
            if (*it == stored) return Edit::Unchanged;
        }
        key->values.insert(id, stored);
        return Edit::Changed;
    });
}

bool RegistryStore::deleteValue(RootKey root, const QString& path, const QString& name) {
    return change([&](RegistryTree& t) {
        RegistryKey* key = t.key(root, path);
        return key && key->values.remove(RegistryTree::fold(name)) ? Edit::Changed : Edit::Refused;
    });
}

bool RegistryStore::deleteKey(RootKey root, const QString& path) {
    return change([&](RegistryTree& t) { return t.removeKey(root, path) ? Edit::Changed : Edit::Refused; });
}
