/*
 * Gives access to one key at a time in the shared registry store. The handle caches no values: it
 * keeps the root, the open key's path and its access flags, and hands them to the store with each
 * call. Opening must succeed before values can be read, written or deleted, whereas key checks and
 * key deletion take a path from the root and need no open key. Refused writes throw; failed opens
 * and deletions return false.
 */
#include "platform/core/Registry.h"

#include "platform/core/RegistryStore.h"

#include <algorithm>

namespace {

QString quotedName(const QString& name) {
    return u'\'' + name + u'\'';
}

[[noreturn]] void refuseWrite(const QString& name, const QString& reason) {
    throw ERegistryException(QStringLiteral("Failed to set data for %1").arg(quotedName(name)), reason);
}

[[noreturn]] void wrongType(const QString& name) {
    throw ERegistryException(QStringLiteral("Invalid data type for %1").arg(quotedName(name)));
}

/// Key names with control characters cannot be written as a line of the registry file.
bool isValidKeyName(const QString& path) {
    return std::none_of(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

} // namespace

Registry::Registry(RootKey root) : m_root(root) {}

bool Registry::OpenKey(const QString& key, bool canCreate) {
    // This also clears the failure text, so a reason from an earlier open cannot show up in a
    // later write error.
    CloseKey();
    auto& store = RegistryStore::instance();
    const bool readOnly = m_root == RootKey::ClassesRoot;
    // Opening to write goes through the store even for an existing key: that takes the file's
    // lock and what another running copy wrote meanwhile, so a value read before a write is
    // the value as stored now.
    const bool mayCreate = canCreate && !readOnly && isValidKeyName(key);
    const bool created = mayCreate && store.createKey(m_root, key);
    // A refused creation is not yet a failed open: a key that already exists is still opened, and
    // for writing.
    if (!created && !store.keyExists(m_root, key)) {
        // Recorded only when the store was asked to create the key. A read-only root or an invalid
        // name leaves the reason empty.
        if (mayCreate) m_failure = store.failure();
        return false;
    }
    m_open = true;
    m_readOnly = readOnly;
    m_path = RegistryTree::normalizePath(key);
    return true;
}

bool Registry::OpenKeyReadOnly(const QString& key) {
    CloseKey();
    if (!RegistryStore::instance().keyExists(m_root, key)) return false;
    m_open = true;
    m_readOnly = true;
    m_path = RegistryTree::normalizePath(key);
    return true;
}

void Registry::CloseKey() {
    m_failure.clear();
    m_open = false;
    m_readOnly = false;
    m_path.clear();
}

bool Registry::KeyExists(const QString& key) const {
    return RegistryStore::instance().keyExists(m_root, key);
}

// The pointer leads to a value held by the store, so the readers below copy what they need at once
// and do not keep it.
const RegistryValue* Registry::find(const QString& name) const {
    return m_open ? RegistryStore::instance().value(m_root, m_path, name) : nullptr;
}

// True for a value of either type, so a typed read may still throw afterwards.
bool Registry::ValueExists(const QString& name) const {
    return find(name);
}

QString Registry::ReadString(const QString& name) const {
    const RegistryValue* value = find(name);
    if (!value) return QString();
    if (value->type != RegistryValue::Type::Text) wrongType(name);
    return value->text;
}

qint32 Registry::ReadInteger(const QString& name) const {
    const RegistryValue* value = find(name);
    if (!value) throw ERegistryException(QStringLiteral("Failed to get data for %1").arg(quotedName(name)));
    if (value->type != RegistryValue::Type::Number) wrongType(name);
    return value->number;
}

bool Registry::ReadBool(const QString& name) const {
    // A stored -1 reads as true, but the text "1" throws, since no conversion between types is
    // made.
    return ReadInteger(name) != 0;
}

void Registry::write(const RegistryValue& value) {
    // After a failed creating open, the reason kept by OpenKey() goes into this error; otherwise
    // it is empty.
    if (!m_open || m_readOnly) refuseWrite(value.name, m_failure);
    auto& store = RegistryStore::instance();
    if (!store.setValue(m_root, m_path, value)) refuseWrite(value.name, store.failure());
}

void Registry::WriteString(const QString& name, const QString& value) {
    write({name, RegistryValue::Type::Text, value, 0});
}

void Registry::WriteInteger(const QString& name, qint32 value) {
    write({name, RegistryValue::Type::Number, QString(), value});
}

void Registry::WriteBool(const QString& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

bool Registry::DeleteValue(const QString& name) {
    // Unlike a write, a deletion on a closed or read-only handle just gives false.
    return m_open && !m_readOnly && RegistryStore::instance().deleteValue(m_root, m_path, name);
}

bool Registry::DeleteKey(const QString& key) {
    // The path is taken from the root, not from the open key, and the handle's own state does not
    // change.
    return m_root != RootKey::ClassesRoot && RegistryStore::instance().deleteKey(m_root, key);
}

QString Registry::CurrentPath() const {
    return m_path;
}
