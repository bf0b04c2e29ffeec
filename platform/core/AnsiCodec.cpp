#include "platform/core/AnsiCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* kCodePage = "windows-1250";
}

namespace Ansi {

QByteArray fromUnicode(const QString& text) {
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError()) return bytes;

    // The converter substitutes its own control byte (0x1A) for what it cannot map, which a
    // real 0x1A in the text would make ambiguous: redo the text one character at a time.
    bytes.clear();
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size();) {
        const qsizetype length = view[i].isHighSurrogate() && i + 1 < view.size() ? 2 : 1;
        QStringEncoder one(kCodePage);
        const QByteArray encoded = one.encode(view.mid(i, length));
        bytes += one.hasError() ? QByteArray("?") : encoded;
        i += length;
    }
    return bytes;
}

QString toUnicode(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

} // namespace Ansi
