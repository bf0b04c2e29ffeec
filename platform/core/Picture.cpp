#include "platform/core/Picture.h"

#include "platform/core/WholeFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

Picture::Format Picture::formatForFileName(const QString& path) {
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
        return m_other;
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
    const Format fmt = formatForFileName(path);
    if (fmt == Format::None) return false;
    const std::optional<QByteArray> bytes = readRegularFile(path, PngImage::kMaxFileBytes + 1);
    return bytes && bytes->size() <= PngImage::kMaxFileBytes && loadFromData(*bytes, fmt);
}

bool Picture::loadFromData(const QByteArray& bytes, Format fmt) {
    if (fmt == Format::None) return false;
    if (fmt == Format::Png) {
        PngImage png;
        if (!png.loadFromData(bytes)) return false;
        setPng(png);
        return true;
    }
    QImage img;
    if (!img.loadFromData(bytes, qtFormatOf(fmt)) || img.isNull()) return false;
    m_png.clear();
    m_format = fmt;
    m_other = img;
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
        if (!m_bytes.isEmpty()) {
            bytes = m_bytes;
            break;
        }
        [[fallthrough]];
    default: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Qt cannot write GIF; a GIF without its bytes is kept as a bitmap.
        const char* qtFormat = m_format == Format::Jpeg ? "JPEG" : "BMP";
        if (!QImageWriter(&buffer, qtFormat).write(m_other)) return refuse("the picture cannot be encoded");
    }
    }
    return writeWholeFile(path, bytes, error);
}

void Picture::setPng(const PngImage& png) {
    m_png.assign(png);
    m_format = png.isEmpty() ? Format::None : Format::Png;
    m_other = QImage();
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
    m_bytes.clear();
    changed();
}

void Picture::assign(const Picture& other) {
    m_png.assign(other.m_png);
    m_format = other.m_format;
    m_other = other.m_other;
    m_bytes = other.m_bytes;
    changed();
}

void Picture::clear() {
    m_png.clear();
    m_format = Format::None;
    m_other = QImage();
    m_bytes.clear();
    changed();
}

void Picture::changed() {
    if (onChange) onChange();
}
