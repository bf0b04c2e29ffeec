/*
 * Holds one graphic and routes each request by its format: a PNG lives in its own object, while
 * bitmap, JPEG and GIF pixels share one image and one pending decode. Loading checks the header
 * and postpones decoding until pixels are asked for. Each change replaces the format, both stores
 * and the kept bytes together before the change callback runs. Saving prefers kept bytes and
 * encodes pixels otherwise.
 */
#include "platform/core/Picture.h"

#include "platform/core/WholeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

Picture::Format Picture::formatForFileName(const QString& path) {
    // Only the part after the last dot counts, in any letter case: "a.png.BMP" is a bitmap.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png")) return Format::Png;
    if (ext == QLatin1String("bmp")) return Format::Bitmap;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return Format::Jpeg;
    if (ext == QLatin1String("gif")) return Format::Gif;
    return Format::None;
}

QImage Picture::image() const {
    switch (m_format) {
    case Format::None:
        return {};
    case Format::Png:
        return m_png.image();
    default:
        return otherPixels(true);
    }
}

bool Picture::decodes() const {
    switch (m_format) {
    case Format::None:
        return false;
    case Format::Png:
        return m_png.decodes();
    default:
        return !otherPixels(false).isNull();
    }
}

const QImage& Picture::otherPixels(bool tell) const {
    if (m_pending) {
        // The result is copied here and the shared object released; other pictures still pointing
        // to it get the same pixels. If decoding failed, the format stays set, so isEmpty()
        // remains false while size() changes from the header's size to that of a null image.
        m_other = m_pending->pixels(tell);
        m_pending.reset();
    }
    return m_other;
}

QSize Picture::size() const {
    switch (m_format) {
    case Format::None:
        return {};
    case Format::Png:
        return m_png.size();
    default:
        return m_pending ? m_pending->size() : m_other.size();
    }
}

namespace {
const char* qtFormatOf(Picture::Format format) {
    switch (format) {
    case Picture::Format::Png:
        return "PNG";
    case Picture::Format::Bitmap:
        return "BMP";
    case Picture::Format::Jpeg:
        return "JPEG";
    case Picture::Format::Gif:
        return "GIF";
    case Picture::Format::None:
        break;
    }
    return nullptr;
}
} // namespace

bool Picture::loadFromFile(const QString& path) {
    return loadFromFile(path, formatForFileName(path));
}

bool Picture::loadFromFile(const QString& path, Format fmt) {
    if (fmt == Format::None) return false;
    if (fmt == Format::Png) {
        // Loaded into a local first, so a failure leaves the held picture as it was.
        PngImage png;
        if (!png.loadFromFile(path)) return false;
        setPng(png);
        return true;
    }
    // The limit passed is one byte above the largest accepted size: 33554432 bytes go on to
    // loading, 33554433 are refused.
    const std::optional<QByteArray> bytes = readRegularFile(path, PngImage::kMaxFileBytes + 1);
    return bytes && bytes->size() <= PngImage::kMaxFileBytes && loadFromData(*bytes, fmt, path);
}

bool Picture::loadFromData(const QByteArray& bytes, Format fmt, const QString& source) {
    if (fmt == Format::None) return false;
    if (fmt == Format::Png) {
        PngImage png;
        if (!png.loadFromData(bytes, source)) return false;
        setPng(png);
        return true;
    }
    // Checked before any member is touched, which keeps the old picture on failure.
    const QSize size = sizeOfData(bytes, fmt);
    if (size.isEmpty()) return false;
    m_png.clear();
    m_format = fmt;
    m_other = QImage();
    // The decoder captures the format by value and not this picture, because a copy may run it
    // after this picture is gone.
    m_pending = PendingPixels::make(bytes, size, source, QString::fromLatin1(qtFormatOf(fmt)), [fmt](const QByteArray& data) {
        QImage img;
        return img.loadFromData(data, qtFormatOf(fmt)) ? img : QImage();
    });
    // A bitmap keeps no bytes and is encoded anew when saved. For JPEG and GIF, Qt's implicit
    // sharing lets this and the pending decode use one buffer.
    m_bytes = fmt == Format::Bitmap ? QByteArray() : bytes;
    changed();
    return true;
}

QSize Picture::sizeOfData(const QByteArray& bytes, Format format) {
    if (format == Format::Png) return PngImage::sizeOfPng(bytes);
    if (format == Format::None) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormatOf(format));
    // The reader takes the size from the header; if it cannot, the size is invalid and loading
    // fails.
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : QSize();
}

bool Picture::saveToFile(const QString& path, QString* error) const {
    const auto refuse = [error](const char* why) {
        if (error) *error = QString::fromLatin1(why);
        return false;
    };
    if (isEmpty()) return refuse("the picture is empty");
    QByteArray bytes;
    switch (m_format) {
    case Format::Png:
        bytes = m_png.toPngData();
        if (bytes.isEmpty()) return refuse("the picture cannot be encoded");
        break;
    case Format::Jpeg:
    case Format::Gif:
        // Bytes exist only after loading; a picture set through setJpeg() has none and falls
        // through to encoding.
        if (!m_bytes.isEmpty()) {
            bytes = m_bytes;
            break;
        }
        [[fallthrough]];
    default: {
        // Encoding goes to memory first, so a failure returns before the target file is touched.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Qt cannot write GIF; a GIF without its bytes is kept as a bitmap.
        const char* qtFormat = m_format == Format::Jpeg ? "JPEG" : "BMP";
        const QImage pixels = image();
        if (pixels.isNull() || !QImageWriter(&buffer, qtFormat).write(pixels))
            return refuse("the picture cannot be encoded");
    }
    }
    return writeWholeFile(path, bytes, error);
}

void Picture::setPng(const PngImage& png) {
    m_png.assign(png);
    // An empty PNG counts as no picture, so isEmpty() holds afterwards.
    m_format = png.isEmpty() ? Format::None : Format::Png;
    m_other = QImage();
    m_pending.reset();
    m_bytes.clear();
    changed();
}

void Picture::setBitmap(const QImage& image) {
    setOther(image, Format::Bitmap);
}

void Picture::setJpeg(const QImage& image) {
    setOther(image, Format::Jpeg);
}

void Picture::setOther(const QImage& image, Format format) {
    m_png.clear();
    m_format = image.isNull() ? Format::None : format;
    m_other = image;
    m_pending.reset();
    m_bytes.clear();
    changed();
}

void Picture::assign(const Picture& other) {
    m_png.assign(other.m_png);
    m_format = other.m_format;
    m_other = other.m_other;
    // Sharing the pending object means whichever picture asks first decodes for both. onChange is
    // not copied.
    m_pending = other.m_pending;
    m_bytes = other.m_bytes;
    changed();
}

void Picture::clear() {
    m_png.clear();
    m_format = Format::None;
    m_other = QImage();
    m_pending.reset();
    m_bytes.clear();
    changed();
}

void Picture::changed() {
    if (onChange) onChange();
}
