/*
 * Holds registry keys and values in memory and converts them to and from the text of a .reg file.
 * Each root has one flat map from a folded full path to its key, so parent keys are entries of
 * their own and nothing is nested. fromText() decodes the bytes, notes their form (encoding,
 * byte-order mark, line breaks) and builds the tree line by line through ensureKey() and
 * parseValue(); toText() writes the tree back in that form. A line that cannot be read fails the
 * whole text, so fitsKey() and fitsValue() let the store turn down an edit before it is written.
 */
#include "platform/core/RegistryTree.h"

#include <QRegularExpression>

#include <QStringDecoder>
#include <QStringList>

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
const QString kClassesRoot = QStringLiteral("HKEY_CLASSES_ROOT");
const QString kDword = QStringLiteral("dword:");

QString rootName(RootKey root) {
    return root == RootKey::CurrentUser ? kCurrentUser : kClassesRoot;
}

// The inverse of unquote(). Line breaks inside the text must be escaped: fromText() splits the
// file at '\n' before it looks at quotes, so a raw one would cut the value in two.
QString quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    out += u'"';
    return out;
}

/// Reads a quoted text starting at line[pos] == '"'; leaves pos after the closing quote.
std::optional<QString> unquote(const QString& line, qsizetype& pos) {
    QString out;
    for (++pos; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape; without this check the switch would
        // read past the end of the line.
        if (++pos == line.size()) return std::nullopt;
        switch (line[pos].unicode()) {
        case '\\':
            out += u'\\';
            break;
        case '"':
            out += u'"';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Parses `"Name"="text"`, `@="text"` or `"Name"=dword:0000002a`; the reason on failure.
std::optional<RegistryValue> parseValue(const QString& line, QString* reason) {
    RegistryValue value;
    qsizetype pos = 0;
    if (line.startsWith(u'@')) {
        pos = 1;
    } else {
        // unquote() needs a quote at pos; fromText() has already turned away lines that start with
        // neither a quote nor '@'.
        auto name = unquote(line, pos);
        if (!name) {
            *reason = QStringLiteral("bad value name");
            return std::nullopt;
        }
        value.name = *name;
    }
    if (pos >= line.size() || line[pos] != u'=') {
        *reason = QStringLiteral("'=' expected");
        return std::nullopt;
    }
    ++pos;
    if (pos < line.size() && line[pos] == u'"') {
        auto text = unquote(line, pos);
        // Nothing may follow the closing quote. Blanks at the end do no harm, as fromText() passes
        // the line trimmed.
        if (!text || pos != line.size()) {
            *reason = QStringLiteral("bad text value");
            return std::nullopt;
        }
        value.text = *text;
        return value;
    }
    const QString data = line.mid(pos);
    const bool dword = data.startsWith(kDword, Qt::CaseInsensitive);
    // Meaningful just when dword is set; for other kinds it is an arbitrary tail that nothing
    // below uses.
    const QString digits = data.mid(kDword.size());
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]+$"));
    static const QRegularExpression otherKind(QStringLiteral("^[A-Za-z][A-Za-z0-9()]*:[^\"]*$"));
    // A kind the programs do not use (binary data, a number wider than a dword) is kept as
    // written, so one such line never costs the rest of the file; broken data still does.
    if (dword ? digits.size() > 8 && hexDigits.match(digits).hasMatch()
              : otherKind.match(data).hasMatch()) {
        value.type = RegistryValue::Type::Other;
        value.text = data;
        return value;
    }
    bool ok = dword && !digits.isEmpty() && digits.size() <= 8;
    // 0000002a gives 42; ffffffff gives 4294967295, which becomes -1 below. toUInt() clears ok
    // when the digits are not hexadecimal, so "dword:xyz" ends as an error and not as 0.
    const quint32 number = ok ? digits.toUInt(&ok, 16) : 0;
    if (!ok) {
        *reason = QStringLiteral("unsupported value data");
        return std::nullopt;
    }
    value.type = RegistryValue::Type::Number;
    value.number = qint32(number); // stored two's complement
    return value;
}

} // namespace

// Both roots exist from the start under the empty path, so key() finds them in an empty tree.
// removeKey() refuses the empty path, which keeps them there.
RegistryTree::RegistryTree() {
    for (RootKey root : {RootKey::CurrentUser, RootKey::ClassesRoot})
        keys(root).insert(QString(), RegistryKey{});
}

QString RegistryTree::normalizePath(const QString& path) {
    return path.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
}

// Looks up with constFind(), so a read does not detach shared data; RegistryStore::value() picks
// this overload through std::as_const.
const RegistryKey* RegistryTree::key(RootKey root, const QString& path) const {
    auto it = keys(root).constFind(fold(normalizePath(path)));
    return it == keys(root).cend() ? nullptr : &*it;
}

RegistryKey* RegistryTree::key(RootKey root, const QString& path) {
    auto& map = keys(root);
    auto it = map.find(fold(normalizePath(path)));
    return it == map.end() ? nullptr : &*it;
}

RegistryKey& RegistryTree::ensureKey(RootKey root, const QString& path) {
    qsizetype made = 0;
    return ensureKey(root, path, made);
}

// Creates the missing parents too and adds the length of each new path to made: A\B\C in an empty
// tree adds 1 + 3 + 5 = 9, and nothing the second time.
RegistryKey& RegistryTree::ensureKey(RootKey root, const QString& path, qsizetype& made) {
    auto& map = keys(root);
    const QStringList parts = normalizePath(path).split(u'\\', Qt::SkipEmptyParts);
    QString current;
    RegistryKey* key = &map[QString()];
    for (const QString& part : parts) {
        current = current.isEmpty() ? part : current + u'\\' + part;
        key = &map[fold(current)];
        // An empty path marks an entry the map has just made, as only the root keeps one. A key
        // that was there keeps its first spelling.
        if (key->path.isEmpty()) {
            key->path = current;
            made += current.size();
        }
    }
    return *key;
}

bool RegistryTree::fitsKey(const QString& path) {
    const QString normal = normalizePath(path);
    // The 3 counts the two brackets and the backslash after the root's name. Both root names have
    // 17 characters, so either serves for the sum.
    return normal.count(u'\\') < kMaxDepth && rootName(RootKey::ClassesRoot).size() + normal.size() + 3 <= kMaxLineLength;
}

bool RegistryTree::fitsValue(const RegistryValue& value) {
    // Measures the quoted forms, since escapes lengthen the line: a text of one quote mark takes 4
    // characters. The 1 is the equals sign.
    return quoted(value.name).size() + quoted(value.text).size() + 1 <= kMaxLineLength;
}

bool RegistryTree::removeKey(RootKey root, const QString& path) {
    const QString id = fold(normalizePath(path));
    auto& map = keys(root);
    if (id.isEmpty() || !map.contains(id)) return false;
    // The backslash keeps siblings out: removing A\B takes A\B\C along but leaves A\Bc.
    const QString prefix = id + u'\\';
    for (auto it = map.begin(); it != map.end();)
        it = (it.key() == id || it.key().startsWith(prefix)) ? map.erase(it) : std::next(it);
    return true;
}

QByteArray RegistryTree::toText() const {
    QString out = kHeader + u'\n';
    for (RootKey root : {RootKey::CurrentUser, RootKey::ClassesRoot}) {
        for (const RegistryKey& key : keys(root)) {
            // The bare root is written only when it holds values; other keys always, so empty keys survive.
            if (key.path.isEmpty() && key.values.isEmpty()) continue;
            out += QLatin1String("\n[") + rootName(root);
            if (!key.path.isEmpty()) out += u'\\' + key.path;
            out += QLatin1String("]\n");
            for (const RegistryValue& v : key.values) {
                out += v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
                out += u'=';
                if (v.type == RegistryValue::Type::Text)
                    out += quoted(v.text);
                else if (v.type == RegistryValue::Type::Other)
                    out += v.text;
                else
                    out += kDword + QString::asprintf("%08x", quint32(v.number));
                out += u'\n';
            }
        }
    }
    // Also restores the breaks inside wrapped data, which fromText() stores as '\n'. Quoted texts
    // are untouched, as their breaks are escaped.
    if (m_form.crlf) out.replace(u'\n', QLatin1String("\r\n"));
    if (m_form.byteOrderMark) out.prepend(QChar(0xFEFF));
    switch (m_form.encoding) {
    case RegistryTextForm::Encoding::Utf16LE:
        return QStringEncoder(QStringEncoder::Utf16LE)(out);
    case RegistryTextForm::Encoding::Utf16BE:
        return QStringEncoder(QStringEncoder::Utf16BE)(out);
    case RegistryTextForm::Encoding::Utf8:
        break;
    }
    return out.toUtf8();
}

std::optional<RegistryTree> RegistryTree::fromText(const QByteArray& bytes, QString* error) {
    auto fail = [error](int line, const QString& reason) -> std::optional<RegistryTree> {
        if (error) *error = QStringLiteral("line %1: %2").arg(line).arg(reason);
        return std::nullopt;
    };
    if (bytes.size() > kMaxFileBytes) return fail(0, QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes));
    RegistryTree tree;
    RegistryTextForm& form = tree.m_form;
    // Exports are usually UTF-16 with a byte-order mark; without one the file is UTF-8.
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (utf16) form.encoding = bytes.startsWith('\xFF') ? RegistryTextForm::Encoding::Utf16LE
                                                        : RegistryTextForm::Encoding::Utf16BE;
    // ConvertInitialBom keeps the byte-order mark in the decoded text, where it is noted and then
    // removed. Stateless makes a character cut off at the end count as an error instead of waiting
    // for more bytes.
    QStringDecoder decoder(utf16 ? (form.encoding == RegistryTextForm::Encoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                                        : QStringDecoder::Utf16BE)
                                 : QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // decode() does its work on conversion to QString, so hasError() means something only after
    // this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || (utf16 && bytes.size() % 2 != 0))
        return fail(0, utf16 ? QStringLiteral("not UTF-16 text") : QStringLiteral("not UTF-8 text"));
    form.byteOrderMark = text.startsWith(QChar(0xFEFF));
    if (form.byteOrderMark) text.remove(0, 1);
    const qsizetype firstBreak = text.indexOf(u'\n');
    // The first line break decides for the whole file; mixed breaks come out uniform when it is
    // written again.
    form.crlf = firstBreak > 0 && text[firstBreak - 1] == u'\r';

    const QStringList lines = text.split(u'\n');
    // Every key's path, parents' included; see kMaxDepth.
    qsizetype made = 0;
    // Bounds the memory a small file can claim through parents: ten one-letter parts are 19
    // characters but make paths of 1 + 3 + ... + 19 = 100. Text from toText() lists parents as
    // keys of their own, so its paths add up to less than the text.
    const qsizetype mayMake = 2 * text.size() + kMaxLineLength;
    bool headerSeen = false;
    RegistryKey* current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        if (lines[i].size() > kMaxLineLength) return fail(number, QStringLiteral("line too long"));
        const QString line = lines[i].trimmed();
        // Such lines leave no trace in the tree, so toText() does not write them back.
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (!headerSeen) {
            if (line != kHeader) return fail(number, QStringLiteral("header expected"));
            headerSeen = true;
        } else if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) return fail(number, QStringLiteral("bad key line"));
            const QString inner = line.mid(1, line.size() - 2);
            const QString top = inner.section(u'\\', 0, 0);
            RootKey root;
            if (top.compare(kCurrentUser, Qt::CaseInsensitive) == 0)
                root = RootKey::CurrentUser;
            else if (top.compare(kClassesRoot, Qt::CaseInsensitive) == 0)
                root = RootKey::ClassesRoot;
            else
                return fail(number, QStringLiteral("unknown root key"));
            const QString path = inner.mid(top.size());
            // Checked before ensureKey(), so that a path too deep creates no parents. This is the
            // same limit as in fitsKey().
            if (normalizePath(path).count(u'\\') >= kMaxDepth) return fail(number, QStringLiteral("key too deep"));
            current = &tree.ensureKey(root, path, made);
            if (made > mayMake) return fail(number, QStringLiteral("too many keys for the file's size"));
        } else {
            if (!line.startsWith(u'"') && !line.startsWith(u'@'))
                return fail(number, QStringLiteral("neither a key nor a value"));
            if (!current) return fail(number, QStringLiteral("value outside a key"));
            QString reason;
            auto value = parseValue(line, &reason);
            if (!value) return fail(number, reason);
            // Wrapped binary data: kept with its line breaks and indents, as it was written.
            static const QRegularExpression wrappedData(QStringLiteral("^[0-9A-Fa-f,\\s]*\\\\?$"));
            // A backslash at the end means the data goes on in the next line. The loop moves the
            // outer index, so reading resumes after the last line taken in, while number still
            // names the value's first line.
            while (value->type == RegistryValue::Type::Other && value->text.endsWith(u'\\')) {
                if (++i == lines.size()) return fail(number, QStringLiteral("value goes on past the end"));
                if (lines[i].size() > kMaxLineLength) return fail(i + 1, QStringLiteral("line too long"));
                QString next = lines[i];
                // Strips the '\r' of a CRLF file as well: left in, it would hide the closing
                // backslash and be doubled by toText(). Indents at the front stay.
                while (!next.isEmpty() && next.back().isSpace())
                    next.chop(1);
                if (!wrappedData.match(next).hasMatch()) return fail(i + 1, QStringLiteral("bad wrapped data"));
                value->text += u'\n' + next;
            }
            // A name given twice under one key keeps the later value, also when the key's own line
            // is repeated further down.
            current->values.insert(fold(value->name), *value);
        }
    }
    return tree;
}
