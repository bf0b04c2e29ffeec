/*
 * Turns images into PNG or 8-bit BMP bytes, decodes them again to prove them, and hands them to
 * store, which replaces a file when its content differs. Bytes given to raw skip the proof. A
 * failure does not stop the run: it prints to stderr and clears m_ok, so the caller has to ask
 * ok() at the end.
 */
#include "tools/artgen/ArtWriter.h"

#include "tools/artgen/LittleEndian.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdio>

namespace {
/// 96 dots per inch. QImage otherwise takes the screen's resolution, which would leak into pHYs.
constexpr int kDotsPerMeter = 3780;

} // namespace

ArtWriter::ArtWriter(const QString& resourcesDir) : m_root(resourcesDir) {}

QByteArray ArtWriter::encodePng(const QImage& image, PngType type) {
    // Qt writes colour type 2 for images without alpha and 6 for images with it.
    QImage img = image.convertToFormat(type == PngType::RGB ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // 96 / 0.0254 is 3779.5, rounded up to 3780.
    img.setDotsPerMeterX(kDotsPerMeter);
    img.setDotsPerMeterY(kDotsPerMeter);
    for (const QString& key : img.textKeys())
        img.setText(key, QString());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(100); // Qt 6 counts 0 (none) to 100 (best)
    // An empty array means failure; png() catches it by its size check.
    if (!writer.write(img)) return {};
    return bytes;
}

// Returns an empty array for any format but Indexed8, which bmp8() reports as a failure.
QByteArray ArtWriter::encodeBmp8(const QImage& indexed) {
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > 256) return {};
    const int w = indexed.width();
    const int h = indexed.height();
    // BMP rows fill whole groups of four bytes: a width of 45 gives (45 + 3) & ~3 = 48.
    const int stride = (w + 3) & ~3;
    const quint32 paletteBytes = 256 * 4;
    // 14 bytes of file header, 40 of info header and 1024 of palette put the pixels at 1078.
    const quint32 offset = 14 + 40 + paletteBytes;
    const quint32 imageBytes = quint32(stride) * quint32(h);

    QByteArray out;
    out.append("BM", 2);
    put32(out, offset + imageBytes);
    put32(out, 0);
    put32(out, offset);
    // BITMAPINFOHEADER
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h)); // positive: rows bottom-up
    put16(out, 1);
    put16(out, 8);
    put32(out, 0); // BI_RGB
    put32(out, imageBytes);
    put32(out, kDotsPerMeter);
    put32(out, kDotsPerMeter);
    put32(out, 256);
    put32(out, 0);
    const QList<QRgb> table = indexed.colorTable();
    // The palette is written with 256 entries whatever the image has, or the offset of 1078 would
    // be wrong; a table of 10 colours gets 246 black ones. Entries go blue, green, red, zero.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = h - 1; y >= 0; --y) {
        // Just w bytes are taken from the scan line and the padding is added as zeros, because the
        // spare bytes at the end of a QImage line are not defined and could differ between runs.
        out.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), w);
        out.append(QByteArray(stride - w, '\0'));
    }
    return out;
}

void ArtWriter::png(const QString& relPath, const QImage& image, PngType type) {
    const QByteArray bytes = encodePng(image, type);
    // Read it back: the colour type in the header and every pixel must be what we meant.
    const int wantType = type == PngType::RGB ? 2 : 6;
    const QImage::Format format = type == PngType::RGB ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    // The 8-byte signature, chunk length, chunk name, width and height take 24 bytes, so byte 24
    // is the bit depth and byte 25 the colour type. The size test must come first to keep both
    // reads in range.
    if (bytes.size() < 26 || uchar(bytes.at(25)) != wantType || uchar(bytes.at(24)) != 8 ||
        QImage::fromData(bytes, "PNG").convertToFormat(format) != image.convertToFormat(format)) {
        std::fprintf(stderr, "%s: PNG does not read back as written\n", qPrintable(relPath));
        m_ok = false;
        return;
    }
    store(relPath, bytes);
}

void ArtWriter::bmp8(const QString& relPath, const QImage& indexed) {
    const QByteArray bytes = encodeBmp8(indexed);
    // The game loads this through Qt: it must come back as 8 bits per pixel with the same pixels.
    const QImage back = QImage::fromData(bytes, "BMP");
    // Compared as RGB32, so that colours count and not the tables, which differ in length when the
    // source has fewer than 256 entries.
    if (bytes.isEmpty() || back.format() != QImage::Format_Indexed8 ||
        back.convertToFormat(QImage::Format_RGB32) != indexed.convertToFormat(QImage::Format_RGB32)) {
        std::fprintf(stderr, "%s: bitmap does not read back as 8 bits per pixel\n", qPrintable(relPath));
        m_ok = false;
        return;
    }
    store(relPath, bytes);
}

void ArtWriter::raw(const QString& relPath, const QByteArray& bytes) {
    store(relPath, bytes);
}

void ArtWriter::store(const QString& relPath, const QByteArray& bytes) {
    const QString full = m_root.filePath(relPath);
    // Noted before the comparison, so written() also lists files left unchanged or that could not
    // be written.
    m_written << relPath;
    QFile old(full);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return;
    // Closed before the replacement, since Windows can refuse to replace a file that is still
    // open.
    old.close();
    QDir().mkpath(QFileInfo(full).absolutePath());
    QSaveFile file(full);
    // QSaveFile writes to a temporary file and commit() puts it in place. A short write skips the
    // commit, so the old file stays whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(full));
        m_ok = false;
        return;
    }
    ++m_changed;
    std::printf("wrote %s (%lld bytes)\n", qPrintable(relPath), static_cast<long long>(bytes.size()));
}
