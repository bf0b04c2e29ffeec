#pragma once

#include "platform/core/Registry.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

/// One registry value: a text (REG_SZ) or a signed 32-bit number (REG_DWORD), or a line of any
/// other kind (`hex:`, a number too large for a dword), kept as it was written and never read.
struct RegistryValue {
    enum class Type { Text, Number, Other };

    QString name; ///< as first written; "" is the default value
    Type type = Type::Text;
    QString text; ///< the text; for Other, the data after "=" as it stands, with its wrapped lines
    qint32 number = 0;

    bool operator==(const RegistryValue&) const = default;
};

/// How the file was written: the writer keeps it, so a file saved as UTF-16 with Windows line
/// ends (as registry exports usually are) stays so.
struct RegistryTextForm {
    enum class Encoding { Utf8, Utf16LE, Utf16BE };
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    bool crlf = false;
};

/// One key: its path as first created and its values, indexed by case-folded name.
struct RegistryKey {
    QString path;
    QMap<QString, RegistryValue> values;
};

/// The whole registry as plain data, and its text form, laid out as a registry export:
///
///     Windows Registry Editor Version 5.00
///
///     [HKEY_CURRENT_USER\Software\Drubbo]
///     "User1Name"="Ala"
///     "LastUser"=dword:00000001
///
/// Texts escape backslash and double quote as the export does, and also line breaks
/// (as \n and \r), so that every value stays on its line. Binary data may go on over
/// further lines, each but the last ending with a backslash, as exports wrap long values.
/// The file may be UTF-8 or, with a byte-order mark, UTF-16.
class RegistryTree {
public:
    /// What the reader accepts, far beyond anything the programs store. A key of n levels also
    /// makes its n parents, each with its whole path, so depth and length are bounded, and all
    /// keys' paths together may be at most twice the file's text (a file this class writes names
    /// every key on a line of its own) plus kMaxLineLength: a file beyond that is damaged.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxLineLength = 64 * 1024;
    static constexpr qint64 kMaxFileBytes = 16 << 20;

    RegistryTree();

    /// "\Software\\Drubbo\" becomes "Software\Drubbo": no empty parts, no outer backslashes.
    static QString normalizePath(const QString& path);
    /// The case-insensitive identity of a path or value name.
    static QString fold(const QString& name) { return name.toCaseFolded(); }

    const RegistryKey* key(RootKey root, const QString& path) const;
    RegistryKey* key(RootKey root, const QString& path);
    /// Creates the key and any missing parents; returns the key.
    RegistryKey& ensureKey(RootKey root, const QString& path);
    /// Whether the reader would take a key of this path and the line of this value back.
    static bool fitsKey(const QString& path);
    static bool fitsValue(const RegistryValue& value);
    /// Removes the key and its sub-keys; false for a missing key or the root itself.
    bool removeKey(RootKey root, const QString& path);

    /// The text form, in the form the tree was read in (UTF-8 with line feeds for a new tree).
    QByteArray toText() const;
    /// Parses the text form. On failure returns nothing and sets error to the line and the reason.
    static std::optional<RegistryTree> fromText(const QByteArray& text, QString* error = nullptr);
    const RegistryTextForm& textForm() const { return m_form; }

private:
    /// ensureKey(), adding the length of each path it makes to `made`.
    RegistryKey& ensureKey(RootKey root, const QString& path, qsizetype& made);
    QMap<QString, RegistryKey>& keys(RootKey root) { return m_keys[int(root)]; }
    const QMap<QString, RegistryKey>& keys(RootKey root) const { return m_keys[int(root)]; }

    QMap<QString, RegistryKey> m_keys[2]; ///< per root, by case-folded path; "" is the root key
    RegistryTextForm m_form;
};
