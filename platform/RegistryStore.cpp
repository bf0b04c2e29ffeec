#include "RegistryStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcRegistry, "drubbo.registry")

RegistryStore& RegistryStore::instance() {
    static RegistryStore store;
    return store;
}

RegistryStore::RegistryStore() : m_filePath(defaultFilePath()) {}

QString RegistryStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Drubbo/registry.reg");
}

void RegistryStore::setFilePath(const QString& path) {
    m_filePath = path;
    reload();
}

void RegistryStore::reload() {
    m_loaded = false;
    m_writable = true;
    m_tree = RegistryTree();
}

bool RegistryStore::isWritable() {
    tree();
    return m_writable;
}

RegistryTree& RegistryStore::tree() {
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
    return m_tree;
}

void RegistryStore::load() {
    m_tree = RegistryTree();
    QFile file(m_filePath);
    if (!file.exists()) return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcRegistry) << "cannot read the registry file" << m_filePath << file.errorString()
                               << "- settings will not be saved";
        m_writable = false;
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QString error;
    if (auto parsed = RegistryTree::fromText(bytes, &error))
        m_tree = std::move(*parsed);
    else
        setDamagedAside(error);
}

void RegistryStore::setDamagedAside(const QString& reason) {
    const QString stem = m_filePath + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = stem;
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    if (QFile::rename(m_filePath, aside)) {
        qCWarning(lcRegistry).noquote() << "the registry file" << m_filePath << "is damaged (" + reason + ");"
                                        << "it was kept as" << aside << "and the settings start empty";
    } else {
        qCCritical(lcRegistry).noquote() << "the registry file" << m_filePath << "is damaged (" + reason + ")"
                                         << "and could not be renamed; settings will not be saved";
        m_writable = false;
    }
}

bool RegistryStore::commit(RegistryTree next) {
    if (!m_writable) return false;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(next.toText()) < 0 || !file.commit()) {
        qCWarning(lcRegistry) << "cannot write the registry file" << m_filePath << file.errorString();
        return false;
    }
    m_tree = std::move(next);
    return true;
}

bool RegistryStore::keyExists(RootKey root, const QString& path) {
    return tree().key(root, path);
}

const RegistryValue* RegistryStore::value(RootKey root, const QString& path, const QString& name) {
    const RegistryKey* key = std::as_const(tree()).key(root, path);
    if (!key) return nullptr;
    auto it = key->values.constFind(RegistryTree::fold(name));
    return it == key->values.cend() ? nullptr : &*it;
}

bool RegistryStore::createKey(RootKey root, const QString& path) {
    if (keyExists(root, path)) return true;
    RegistryTree next = tree();
    next.ensureKey(root, path);
    return commit(std::move(next));
}

bool RegistryStore::setValue(RootKey root, const QString& path, const RegistryValue& value) {
    const RegistryKey* key = std::as_const(tree()).key(root, path);
    if (!key) return false;
    const QString id = RegistryTree::fold(value.name);
    RegistryValue stored = value;
    if (auto it = key->values.constFind(id); it != key->values.cend()) {
        stored.name = it->name; // an existing value keeps the spelling of its name
        if (*it == stored) return m_writable;
    }
    RegistryTree next = tree();
    next.key(root, path)->values.insert(id, stored);
    return commit(std::move(next));
}

bool RegistryStore::deleteValue(RootKey root, const QString& path, const QString& name) {
    if (!value(root, path, name)) return false;
    RegistryTree next = tree();
    next.key(root, path)->values.remove(RegistryTree::fold(name));
    return commit(std::move(next));
}

bool RegistryStore::deleteKey(RootKey root, const QString& path) {
    RegistryTree next = tree();
    return next.removeKey(root, path) && commit(std::move(next));
}
