#include "platform/core/Picture.h"

#include "platform/core/WholeFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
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

bool Picture::loadFromFile(const QString& path) {
    const Format fmt = formatForFileName(path);
    if (fmt == Format::None) return false;
    if (fmt == Format::Png) {
        PngImage png;
        if (!png.loadFromFile(path)) return false;
        setPng(png);
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const char* qtFormat = fmt == Format::Bitmap ? "BMP" : fmt == Format::Jpeg ? "JPEG" : "GIF";
    QImage img;
    if (!img.loadFromData(bytes, qtFormat) || img.isNull()) return false;
    m_png.clear();
    m_format = fmt;
    m_other = img;
    m_bytes = fmt == Format::Bitmap ? QByteArray() : bytes;
    changed();
    return true;
}

bool Picture::saveToFile(const QString& path) const {
    if (isEmpty()) return false;
    QByteArray bytes;
    switch (m_format) {
    case Format::Png:
        bytes = m_png.toPngData();
        if (bytes.isEmpty()) return false;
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
        if (!QImageWriter(&buffer, qtFormat).write(m_other)) return false;
    }
    }
    return writeWholeFile(path, bytes);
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
