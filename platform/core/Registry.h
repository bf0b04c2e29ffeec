#pragma once

#include <QString>

#include <stdexcept>

/// The two branches the game uses: its own settings live under the current user;
/// the classes root only supplies the browser command and is read-only here.
enum class RootKey { CurrentUser, ClassesRoot };

struct RegistryValue;

/// A refused registry read or write. what() is UTF-8; message() gives it back as text.
class ERegistryException : public std::runtime_error {
public:
    explicit ERegistryException(const QString& message) : std::runtime_error(message.toStdString()) {}
    /// The message followed by the system's reason, when there is one, as a file error gives it.
    ERegistryException(const QString& message, const QString& reason)
        : ERegistryException(reason.isEmpty() ? message : message + QStringLiteral(". ") + reason) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// A handle on one key of the registry, opened and closed around each operation.
///
/// Key paths are always taken from the root, whatever their leading backslash:
/// "\Software\Drubbo\", "Software\Drubbo" and "\SOFTWARE\drubbo\" name the same key,
/// as key and value names are compared without regard to letter case.
///
/// Reading rules: a missing text reads as the empty text; a missing number, or any
/// value read with the other type, throws ERegistryException. A handle with no key
/// open (never opened, closed, or a failed open) sees no values and refuses writes.
/// The classes root is read-only: its keys open, but every write throws.
class Registry {
public:
    explicit Registry(RootKey root = RootKey::CurrentUser);

    /// Opens the key, creating it (and its parents) when canCreate is set. Opening with create
    /// first takes in the values another running copy stored meanwhile (under the file's lock,
    /// held until the event loop turns), so what is read and then written back is current.
    /// Any key open before is closed first, so a failed open leaves none open.
    bool OpenKey(const QString& key, bool canCreate);
    /// Opens an existing key for reading only.
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();

    bool KeyExists(const QString& key) const;
    bool ValueExists(const QString& name) const;

    /// The empty name "" is the key's default value.
    QString ReadString(const QString& name) const;
    void WriteString(const QString& name, const QString& value);
    qint32 ReadInteger(const QString& name) const;
    void WriteInteger(const QString& name, qint32 value);
    /// Stored as the number 0 or 1; any number other than 0 reads as true.
    bool ReadBool(const QString& name) const;
    void WriteBool(const QString& name, bool value);

    /// False when the value or key is missing, or it cannot be removed.
    bool DeleteValue(const QString& name);
    /// Removes the key with all its sub-keys.
    bool DeleteKey(const QString& key);

    /// The open key's path without leading or trailing backslash; empty when none is open.
    QString CurrentPath() const;

private:
    const RegistryValue* find(const QString& name) const;
    void write(const RegistryValue& value);

    RootKey m_root;
    /// Why the file refused the key that the last OpenKey() was to create; a write then says so.
    QString m_failure;
    bool m_open = false;
    bool m_readOnly = false;
    QString m_path;
};
