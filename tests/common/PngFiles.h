#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

/// PNG files for tests: plain pictures, and pictures damaged the ways tests need, with chunks
/// made and changed with their CRCs right so that a test reaches what lies behind the chunk check.

/// A picture of one colour, with alpha.
inline QByteArray Png(QColor colour, QSize size = QSize(8, 8)) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

/// A chunk: length, name, data and the CRC over name and data.
inline QByteArray PngChunk(const QByteArray& name, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += name + data;
    const auto* named = reinterpret_cast<const uchar*>(chunk.constData()) + 4;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, named, uInt(name.size() + data.size()))), crc.data());
    return chunk + crc;
}

/// Where the chunk of that name starts (its length field), or -1.
inline qsizetype PngChunkAt(const QByteArray& png, const QByteArray& name) {
    const qsizetype at = png.indexOf(name, 8);
    return at < 12 ? -1 : at - 4;
}

/// The whole chunk of that name, length and CRC included.
inline QByteArray PngChunkOf(const QByteArray& png, const QByteArray& name) {
    const qsizetype at = PngChunkAt(png, name);
    if (at < 0) return {};
    return png.mid(at, 12 + qFromBigEndian<quint32>(png.constData() + at));
}

/// The picture with its pixel data made into something no inflater takes, every chunk still whole.
inline QByteArray PngThatDoesNotInflate(const QByteArray& png) {
    const QByteArray idat = PngChunkOf(png, "IDAT");
    QByteArray data = idat.mid(8, idat.size() - 12);
    if (data.isEmpty()) return {};
    data[0] = char(0xff); // the zlib header names no method that exists
    QByteArray out = png;
    return out.replace(PngChunkAt(png, "IDAT"), idat.size(), PngChunk("IDAT", data));
}
