#include "skin/SkinFormat.h"

#include "platform/core/AnsiCodec.h"
#include "platform/core/FileError.h"
#include "platform/core/Paths.h"
#include "platform/core/WholeFile.h"
#include "platform/gui/Fonts.h"

#include <QFile>
#include <QFileInfo>

#include <QStringDecoder>

namespace Skin {

bool isHiddenName(const QString& name) {
    return name.startsWith(u'.') && name != u"." && name != u"..";
}

QStringList skinNames(const QString& skinsFolder) {
    QStringList names = Paths::entriesHolding(skinsFolder, kFileName);
    names.removeIf(isHiddenName);
    Paths::sortByUpperCase(names);
    return names;
}

QStringList decodeLines(const QByteArray& bytes) {
    std::optional<QStringConverter::Encoding> bom;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bom = QStringConverter::Utf8;
    else if (bytes.startsWith("\xFF\xFE"))
        bom = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        bom = QStringConverter::Utf16BE;
    QString text;
    if (bom) {
        QStringDecoder decode(*bom); // drops the byte-order mark
        text = decode(bytes);
    } else {
        text = Ansi::toUnicode(bytes);
    }

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Text after the last line end is a line; nothing after it is none.
    if (start < n) lines << text.mid(start);
    return lines;
}

QByteArray encodeLines(const QStringList& lines) {
    const QString text =
        lines.join(QStringLiteral("\r\n")) + (lines.isEmpty() ? QString() : QStringLiteral("\r\n"));
    const QByteArray ansi = Ansi::fromUnicode(text);
    if (Ansi::toUnicode(ansi) == text) return ansi;
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

KeyValue ParseSkinLine(const QStringList& lines, int& index) {
    const QString& line = lines.at(index);
    KeyValue kv;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) {
        kv.value = line;
        return kv;
    }
    kv.key = line.left(eq);
    kv.value = line.mid(eq + 1, kMaxValue);
    if (kv.key != u"Caption" && kv.key != u"Hint") return kv;
    while (index + 1 < lines.size() && !lines.at(index + 1).contains(u'=')) {
        ++index;
        if (!lines.at(index).isEmpty()) kv.value += QStringLiteral("\r\n") + lines.at(index);
    }
    return kv;
}

bool toBool(const QString& value) {
    return value != u"0";
}

QString fromBool(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

namespace {
// The codes are fixed by the file format, not by the order of the enumeration.
constexpr TQVPngButton::TTextPos kTextPosByCode[] = {
    TQVPngButton::tpAbove, TQVPngButton::tpBelow, TQVPngButton::tpLeft,
    TQVPngButton::tpNone,  TQVPngButton::tpRight, TQVPngButton::tpOnGlyph,
};
} // namespace

std::optional<TQVPngButton::TTextPos> textPosFromCode(int code) {
    if (code < 0 || code >= int(std::size(kTextPosByCode))) return std::nullopt;
    return kTextPosByCode[code];
}

int textPosCode(TQVPngButton::TTextPos position) {
    for (int code = 0; code < int(std::size(kTextPosByCode)); ++code)
        if (kTextPosByCode[code] == position) return code;
    return 3;
}

bool isFlat(TQVPngButton::TButtonStyle style) {
    return style == TQVPngButton::btFlat || style == TQVPngButton::btSpeedFlat;
}

TQVPngButton::TButtonStyle withFlat(TQVPngButton::TButtonStyle style, const QString& value) {
    const bool latching = style == TQVPngButton::btSpeed || style == TQVPngButton::btSpeedFlat;
    if (value == u"1") return latching ? TQVPngButton::btSpeedFlat : TQVPngButton::btFlat;
    return latching ? TQVPngButton::btSpeed : TQVPngButton::btNormal;
}

int pointsFromPixels(int pixels) {
    return (pixels * 72 + 48) / 96;
}

int pixelsFromPoints(int points) {
    return (points * 96 + 36) / 72;
}

} // namespace Skin

namespace Skin {

QStringList readLines(const QString& path) {
    QString why;
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes + 1, &why);
    if (bytes && bytes->size() > kMaxFileBytes) why = QStringLiteral("The file is too large.");
    if (!bytes || !why.isEmpty()) throw EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, why));
    return decodeLines(*bytes);
}

std::optional<QStringList> openSkin(const QString& skinsFolder, const QString& name, QString& currentFolder,
                                    bool swapFont) {
    // Without a skins folder nothing changes, not even the font in use.
    if (!QFileInfo(skinsFolder).isDir()) return std::nullopt;
    if (swapFont && !currentFolder.isEmpty()) {
        const QString old = currentFolder + kFontFile;
        if (QFileInfo::exists(old)) Fonts::RemoveFontFile(old);
    }
    currentFolder = skinsFolder + name + u'/';
    const QString file = currentFolder + kFileName;
    if (!QFileInfo::exists(file)) return std::nullopt;
    if (swapFont) {
        const QString font = currentFolder + kFontFile;
        if (QFileInfo::exists(font)) Fonts::AddFontFile(font);
    }
    return readLines(file);
}

} // namespace Skin
