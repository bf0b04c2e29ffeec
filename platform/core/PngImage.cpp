#include "platform/core/PngImage.h"

#include "platform/core/ColorKey.h"
#include "platform/core/WholeFile.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QResource>
#include <QtEndian>

#include <zlib.h>

#include <cstring>

Q_LOGGING_CATEGORY(lcPictures, "drubbo.pictures", QtWarningMsg)

namespace {
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);


QImage::Format formatFor(PngImage::ColorType type) {
    switch (type) {
    case PngImage::GrayscaleAlpha:
    case PngImage::RGBAlpha:
        return QImage::Format_ARGB32;
    default:
        return QImage::Format_RGB32;
    }
}
/// The picture as palette indices with one entry per colour (alpha included), or a null
/// image when it has more colours than a palette holds.
QImage withExactPalette(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(argb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QHash<QRgb, uchar> index;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* line = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            auto it = index.constFind(in[x]);
            if (it == index.cend()) {
                if (table.size() == 256) return {};
                it = index.insert(in[x], uchar(table.size()));
                table.append(in[x]);
            }
            line[x] = *it;
        }
    }
    out.setColorTable(table);
    return out;
}
/// PNG bytes as pixels: RGB32, or ARGB32 when the picture has alpha (a palette picture with
/// a tRNS chunk decodes with alpha and keeps it). Null when they do not decode.
QImage decode(const QByteArray& data, bool alphaChannel) {
    QImage img;
    if (!img.loadFromData(data, "PNG") || img.isNull()) return {};
    return img.convertToFormat(img.hasAlphaChannel() || alphaChannel ? QImage::Format_ARGB32
                                                                     : QImage::Format_RGB32);
}


/// The bytes of a compiled-in file without copying them when they are stored uncompressed.
QByteArray resourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || !resource.data()) return {}; // missing, or a folder
    if (resource.compressionAlgorithm() != QResource::NoCompression) return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}
} // namespace

PngImage::PngImage(int width, int height, ColorType type) : m_colorType(type) {
    m_image = QImage(width, height, formatFor(type));
    m_image.fill(hasAlphaChannel() ? Qt::transparent : Qt::black);
}

std::optional<PngImage::ColorType> PngImage::colorTypeOfPng(const QByteArray& data) {
    // Signature, then the IHDR chunk: length(4) "IHDR"(4) width(4) height(4) depth(1) colour type(1).
    if (data.size() < 26 || !data.startsWith(kPngSignature) || data.mid(12, 4) != "IHDR") return std::nullopt;
    const int type = static_cast<uchar>(data.at(25));
    switch (type) {
    case Grayscale:
    case RGB:
    case Palette:
    case GrayscaleAlpha:
    case RGBAlpha:
        return static_cast<ColorType>(type);
    default:
        return std::nullopt;
    }
}

QSize PngImage::sizeOfPng(const QByteArray& data) {
    if (!colorTypeOfPng(data)) return {};
    // IHDR: width and height, big-endian, after the signature, length and chunk name.
    const auto* header = reinterpret_cast<const uchar*>(data.constData()) + 16;
    const QSize size(qFromBigEndian<qint32>(header), qFromBigEndian<qint32>(header + 4));
    return size.isEmpty() ? QSize() : size;
}

void PngImage::setImage(const QImage& image, std::optional<ColorType> type) {
    m_pending.reset();
    const ColorType t = type.value_or(image.hasAlphaChannel() ? RGBAlpha : RGB);
    m_colorType = t;
    m_image = image.isNull() ? QImage() : image.convertToFormat(formatFor(t));
    changed();
}

const uchar* PngImage::alphaRow(int y) const {
    image(); // a damaged body leaves no rows
    m_alphaRow.resize(width());
    if (y < 0 || y >= height()) return nullptr;
    uchar* out = reinterpret_cast<uchar*>(m_alphaRow.data());
    if (!hasAlphaChannel()) {
        memset(out, 255, static_cast<size_t>(width()));
    } else {
        const auto* line = reinterpret_cast<const QRgb*>(image().constScanLine(y));
        for (int x = 0; x < width(); ++x)
            out[x] = static_cast<uchar>(qAlpha(line[x]));
    }
    return out;
}

bool PngImage::loadFromFile(const QString& path) {
    // Compiled-in pictures are the program's own: a test checks them, not every start.
    if (path.startsWith(QLatin1String(":/"))) return takePending(resourceBytes(path), path);
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes + 1);
    return bytes && bytes->size() <= kMaxFileBytes && loadFromData(*bytes, path);
}

bool PngImage::loadFromData(const QByteArray& data, const QString& source) {
    const qsizetype length = wholeChunksLength(data);
    // Bytes after IEND are no part of the picture: they are neither read nor kept.
    return length > 0 && takePending(length == data.size() ? data : data.left(length), source);
}

bool PngImage::chunksAreWhole(const QByteArray& data) {
    return wholeChunksLength(data) > 0;
}

qsizetype PngImage::wholeChunksLength(const QByteArray& data) {
    if (!data.startsWith(kPngSignature)) return -1;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    bool pixels = false;
    // Each chunk: length(4) name(4) data(length) CRC(4), the CRC over the name and the data.
    for (qsizetype at = kPngSignature.size(); size - at >= 12;) {
        const quint32 length = qFromBigEndian<quint32>(bytes + at);
        if (length > quint64(size - at - 12)) return -1;
        const uchar* name = bytes + at + 4;
        if (qFromBigEndian<quint32>(name + 4 + length) != crc32(0, name, uInt(4 + length))) return -1;
        const bool header = std::memcmp(name, "IHDR", 4) == 0;
        if (header != (at == kPngSignature.size()) || (header && length != 13)) return -1;
        pixels = pixels || std::memcmp(name, "IDAT", 4) == 0;
        at += 12 + length;
        // A decoder stops reading at IEND; other programs take files with bytes after it.
        if (std::memcmp(name, "IEND", 4) == 0) return pixels ? at : -1;
    }
    return -1; // cut short: no IEND
}

bool PngImage::takePending(const QByteArray& bytes, const QString& source) {
    const auto type = colorTypeOfPng(bytes);
    const QSize size = sizeOfPng(bytes);
    if (!type || size.isEmpty()) return false;
    const bool alpha = *type == GrayscaleAlpha || *type == RGBAlpha;
    m_image = QImage();
    m_colorType = *type;
    m_pending = PendingPixels::make(bytes, size, source, QStringLiteral("PNG"),
                                    [alpha](const QByteArray& data) { return decode(data, alpha); });
    changed();
    return true;
}

void PngImage::decodePending(bool tell) const {
    m_image = m_pending->pixels(tell);
    m_pending.reset();
}

QByteArray PngImage::toPngData() const {
    if (isEmpty()) return {};
    QImage out;
    // A palette picture is written with its palette, which also carries a tRNS chunk's transparency.
    if (m_colorType == Palette) out = withExactPalette(image());
    if (out.isNull()) out = image();
    if (out.format() == QImage::Format_RGB32)
        out = out.convertToFormat(QImage::Format_RGB888); // colour type 2
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "PNG").write(out)) return {};
    return bytes;
}

bool PngImage::saveToFile(const QString& path, QString* error) const {
    const QByteArray bytes = toPngData();
    if (!bytes.isEmpty()) return writeWholeFile(path, bytes, error);
    if (error) *error = QStringLiteral("the picture cannot be encoded");
    return false;
}

void PngImage::assign(const PngImage& other) {
    m_image = other.m_image;
    m_pending = other.m_pending;
    m_colorType = other.m_colorType;
    m_transparent = other.m_transparent;
    changed();
}

void PngImage::clear() {
    m_image = QImage();
    m_pending.reset();
    m_transparent.reset();
    changed();
}

void PngImage::setTransparentColor(std::optional<QRgb> color) {
    m_transparent = color ? std::optional<QRgb>(*color & 0x00ffffffu) : std::nullopt;
    changed();
}

const QImage& PngImage::drawable() const {
    // Without a key the pixels are drawn as they are: QPainter premultiplies them on the way
    // to the same result, and a premultiplied copy would double a 3 MB window picture.
    if (!m_transparent) return image();
    if (m_drawable.isNull() && !isEmpty()) m_drawable = colorKeyed(image(), *m_transparent);
    return m_drawable;
}

void PngImage::changed() {
    m_drawable = QImage();
    if (onChange) onChange();
}
