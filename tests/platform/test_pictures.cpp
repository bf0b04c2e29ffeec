/*
 * Checks that PNG, JPEG and bitmap pictures keep their alpha, colours and bytes through loading,
 * drawing and saving, and that damaged input is refused. Test images are built in memory, encoded
 * with Qt's own writer, and handed to the picture classes as bytes or through a file in a
 * temporary directory. Results are then read back through image(), drawable() or the saved file.
 * Table-driven tests take their rows from the slot of the same name ending in _data. Each test
 * builds its own objects, so the order of the tests does not matter.
 */
#include "platform/core/Picture.h"
#include "platform/core/PngImage.h"
#include "tests/common/PngFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
/// A picture whose every pixel differs from its neighbours, with alpha.
QImage ChunkTestPicture() {
    // The format holds straight alpha, so the colours come back from a PNG exactly and
    // pngChunksAreChecked can compare whole images.
    QImage img(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) % 256, 200));
    // The largest red is 39 * 6 = 234 and the largest green 29 * 8 = 232, so neither wraps; only
    // blue needs the modulo. A larger picture would need smaller factors.
    return img;
}

// Gives the image as the bytes of a complete file. The format must be named because a buffer has
// no file extension to choose it by.
QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The writer is a temporary, so it is finished with the buffer before bytes is returned.
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Opening for writing truncates, so the same call also replaces a longer file with a shorter one.
// The file is closed on return, before a test reads it. A failed QVERIFY leaves only this helper;
// the calling test goes on, marked as failed.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

/// The picture classes: PNG colour types, the transparent colour, and pictures kept in their own format.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void pngColourTypeDecidesTheAlphaChannel_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("colorType");
        QTest::addColumn<bool>("alpha");
        // Each row pairs a pixel format given to Qt's encoder with the colour type the loaded PNG
        // must report. Only the ARGB row may have an alpha channel.
        QTest::newRow("rgb") << QImage::Format_RGB888 << int(PngImage::RGB) << false;
        QTest::newRow("rgba") << QImage::Format_ARGB32 << int(PngImage::RGBAlpha) << true;
        QTest::newRow("grey") << QImage::Format_Grayscale8 << int(PngImage::Grayscale) << false;
        QTest::newRow("palette") << QImage::Format_Indexed8 << int(PngImage::Palette) << false;
    }

    void pngColourTypeDecidesTheAlphaChannel() {
        QFETCH(QImage::Format, format);
        QFETCH(int, colorType);
        QFETCH(bool, alpha);
        QImage img(4, 2, QImage::Format_ARGB32);
        // Alpha 120 is neither clear nor opaque, so a lost or invented alpha channel shows in the
        // value itself.
        img.fill(qRgba(10, 20, 30, 120));
        // The indexed row gets a table of two opaque colours, so its palette carries no
        // transparency and the PNG must report no alpha.
        if (format == QImage::Format_Indexed8)
            img = img.convertToFormat(format, {qRgb(1, 2, 3), qRgb(10, 20, 30)});
        else
            img = img.convertToFormat(format);
        PngImage png;
        QVERIFY(png.loadFromData(Encode(img, "PNG")));
        QCOMPARE(int(png.colorType()), colorType);
        QCOMPARE(png.hasAlphaChannel(), alpha);
        // Looks at the last pixel of the second row of the 4 by 2 image. A picture without an
        // alpha channel must still give an alpha row, filled with 255.
        QCOMPARE(int(png.alphaRow(1)[3]), alpha ? 120 : 255);

        // Saved again it keeps "no alpha" as no alpha.
        PngImage again;
        QVERIFY(again.loadFromData(png.toPngData()));
        QCOMPARE(again.hasAlphaChannel(), alpha);
    }

    void notAPngIsRefusedAndChangesNothing() {
        // The 3 by 3 picture is what every refused load below must leave in place.
        PngImage png(3, 3, PngImage::RGB);
        QVERIFY(!png.loadFromData(Encode(QImage(5, 5, QImage::Format_RGB32), "BMP")));
        // Only the eight signature bytes: the start is right but no chunk follows.
        QVERIFY(!png.loadFromData(QByteArray("\x89PNG\r\n\x1a\n", 8)));
        QVERIFY(!png.loadFromFile(":/no/such/picture.png"));
        // The root of the resource system is a directory, so it exists but cannot be read as a
        // file.
        QVERIFY(!png.loadFromFile(":/"));
        // Both the reported size and the pixels are checked, so a refused load may not have
        // replaced one without the other.
        QCOMPARE(png.size(), QSize(3, 3));
        QCOMPARE(png.image().size(), QSize(3, 3));
    }

    void transparentColourIsLeftOutWhenDrawn() {
        QImage img(2, 1, QImage::Format_RGB32);
        img.setPixel(0, 0, qRgb(192, 192, 192));
        img.setPixel(1, 0, qRgb(200, 0, 0));
        PngImage png;
        png.setImage(img, PngImage::RGB);
        int changes = 0;
        // Set after setImage, so the count covers only setTransparentColor, which must notify
        // once.
        png.onChange = [&] { ++changes; };
        png.setTransparentColor(img.pixel(0, 0));
        QCOMPARE(changes, 1);
        // The pixel matching the colour becomes clear in drawable(), while its neighbour (200, 0,
        // 0) stays opaque and unchanged.
        QCOMPARE(qAlpha(png.drawable().pixel(0, 0)), 0);
        QCOMPARE(png.drawable().pixel(1, 0), qRgb(200, 0, 0));
    }

    /// A picture without a transparent colour is drawn from its own pixels, not a copy, and
    /// draws exactly as its premultiplied copy would: translucent, on either kind of
    /// window buffer, at its size and stretched.
    void pictureIsDrawnFromItsOwnPixels_data() {
        QTest::addColumn<QImage::Format>("target");
        QTest::addColumn<bool>("stretched");
        // The two targets are a window buffer with alpha and one without; each is tried at the
        // picture's own size and stretched.
        QTest::newRow("argb") << QImage::Format_ARGB32_Premultiplied << false;
        QTest::newRow("argb stretched") << QImage::Format_ARGB32_Premultiplied << true;
        QTest::newRow("rgb") << QImage::Format_RGB32 << false;
        QTest::newRow("rgb stretched") << QImage::Format_RGB32 << true;
    }

    void pictureIsDrawnFromItsOwnPixels() {
        QFETCH(QImage::Format, target);
        QFETCH(bool, stretched);
        QImage img(16, 8, QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgba(x * 16, 255 - y * 30, (x * y) % 256, (x * 17 + y * 31) % 256));
        PngImage png;
        png.setImage(img);
        // Compares addresses, not pixels: both images must share one buffer. constBits is needed
        // because bits() would detach a shared image and give a new address.
        QCOMPARE(png.drawable().constBits(), png.image().constBits());

        // Paints over a coloured ground so that blending matters. The stretched target, 37 by 15
        // for a 16 by 8 picture, is no whole multiple, so source pixels do not map evenly.
        const auto draw = [&](const QImage& picture) {
            QImage out(40, 20, target);
            out.fill(QColor(30, 90, 200));
            QPainter p(&out);
            if (stretched)
                p.drawImage(QRect(1, 2, 37, 15), picture);
            else
                p.drawImage(3, 5, picture);
            return out;
        };
        QCOMPARE(draw(png.drawable()), draw(img.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    }

    /// Both writers: the picture class saving a PNG, and the PNG itself.
    void writers_data() {
        // Shared table, called by the _data slots of the two tests below. Its own name ends in
        // _data too, so Qt Test does not run it as a test.
        QTest::addColumn<bool>("throughPicture");
        QTest::newRow("png") << false;
        QTest::newRow("picture") << true;
    }

    void paletteTransparencySurvivesSaving_data() { writers_data(); }
    void paletteTransparencySurvivesSaving() {
        QFETCH(bool, throughPicture);
        QTemporaryDir dir;
        QImage img(3, 2, QImage::Format_Indexed8);
        // One clear, one opaque and one half-transparent entry, so transparency has to survive per
        // entry and not merely as one clear colour.
        img.setColorTable({qRgba(0, 0, 0, 0), qRgb(200, 10, 10), qRgba(0, 90, 0, 128)});
        // In an indexed image fill and setPixel take table indexes: entry 1 everywhere, then entry
        // 0 at (0, 0) and entry 2 at (2, 1).
        img.fill(1);
        img.setPixel(0, 0, 0);
        img.setPixel(2, 1, 2);
        const QByteArray bytes = Encode(img, "PNG");
        // Makes sure the source file really holds palette transparency; without it the comparisons
        // below would be testing the encoder's input.
        QVERIFY(bytes.contains("tRNS"));
        const QString path = dir.filePath("ball.png");
        WriteFile(path, bytes);

        const QString copy = dir.filePath("copy.png");
        if (throughPicture) {
            Picture pic;
            QVERIFY(pic.loadFromFile(path));
            QVERIFY(pic.saveToFile(copy));
        } else {
            PngImage png;
            QVERIFY(png.loadFromFile(path));
            QVERIFY(png.saveToFile(copy));
        }
        PngImage back;
        QVERIFY(back.loadFromFile(copy));
        QCOMPARE(back.image().pixel(0, 0), qRgba(0, 0, 0, 0));
        QCOMPARE(back.image().pixel(1, 0), qRgb(200, 10, 10));
        QCOMPARE(qAlpha(back.image().pixel(2, 1)), 128);
        QCOMPARE(qAlpha(back.drawable().pixel(0, 0)), 0);
        // The copy must still be a palette PNG; keeping the alpha by turning it into RGBA does not
        // pass.
        QCOMPARE(int(back.colorType()), int(PngImage::Palette));
    }

    void failedEncodeKeepsTheOldFile_data() { writers_data(); }
    void failedEncodeKeepsTheOldFile() {
        QFETCH(bool, throughPicture);
        QTemporaryDir dir;
        const QString path = dir.filePath("wide.png");
        // These bytes stand for the user's existing file, and must be there unchanged after the
        // failed save.
        const QByteArray old = Encode(QImage(2, 2, QImage::Format_RGB32), "PNG");
        WriteFile(path, old);

        // Wider than the PNG encoder takes: the encode fails.
        PngImage wide(1'000'001, 1, PngImage::RGB);
        bool saved = true;
        if (throughPicture) {
            Picture pic;
            pic.setPng(wide);
            saved = pic.saveToFile(path);
        } else {
            // Saves over the existing path, so an encoder that wrote straight into the file would
            // have truncated it before failing.
            saved = wide.saveToFile(path);
        }
        QVERIFY(!saved);
        QVERIFY(wide.toPngData().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // The directory listing must hold the old file alone, so a failed save leaves no partial
        // or temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("wide.png")});
    }

    void pictureLoadsByExtensionAndSavesInItsOwnFormat() {
        QTemporaryDir dir;
        QImage img(6, 4, QImage::Format_RGB32);
        img.fill(QColor(30, 140, 60));
        const QByteArray jpeg = Encode(img, "JPEG");
        WriteFile(dir.filePath("photo.jpg"), jpeg);
        WriteFile(dir.filePath("photo.png"), jpeg); // a JPEG under a PNG name

        Picture pic;
        // The extension decides which format is expected, and the content must agree: JPEG bytes
        // named .png are refused and the picture stays empty.
        QVERIFY(!pic.loadFromFile(dir.filePath("photo.png")));
        QVERIFY(pic.isEmpty());
        QVERIFY(pic.loadFromFile(dir.filePath("photo.jpg")));
        QCOMPARE(pic.format(), Picture::Format::Jpeg);
        QCOMPARE(pic.width(), 6);
        QVERIFY(pic.png().isEmpty()); // the PNG graphic is for PNG pictures only

        // Saved in its own format: the very bytes, whatever the name says.
        QVERIFY(pic.saveToFile(dir.filePath("copy.png")));
        QFile copy(dir.filePath("copy.png"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), jpeg);

        // A bitmap set from an image has no file bytes to repeat, so this one goes through a real
        // encode. BMP is lossless here, so the pixel must match exactly; for the JPEG above only
        // width and bytes are compared.
        Picture bmp;
        bmp.setBitmap(img);
        QVERIFY(bmp.saveToFile(dir.filePath("b.bmp")));
        Picture back;
        QVERIFY(back.loadFromFile(dir.filePath("b.bmp")));
        QCOMPARE(back.format(), Picture::Format::Bitmap);
        QCOMPARE(back.image().pixel(2, 2), img.pixel(2, 2));
    }

    /// A PNG file is read whole when loaded and decoded when first drawn, once, from the bytes
    /// read then: whatever becomes of the file meanwhile, the picture drawn is the one checked.
    void pngFileIsDecodedFromTheBytesRead_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("unchanged") << "";
        QTest::newRow("same picture written again") << "same";
        QTest::newRow("larger picture") << "larger";
        QTest::newRow("removed") << "removed";
        QTest::newRow("cut short") << "cut";
    }
    void pngFileIsDecodedFromTheBytesRead() {
        QFETCH(QString, meanwhile);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.png");
        QImage img(6, 4, QImage::Format_ARGB32);
        img.fill(qRgba(10, 20, 30, 128));
        const QByteArray bytes = Encode(img, "PNG");
        WriteFile(path, bytes);

        Picture picture;
        QVERIFY(picture.loadFromFile(path));
        QCOMPARE(picture.size(), QSize(6, 4));
        // The file is changed between the load and the first decode; a picture that went back to
        // the path would show it.
        if (meanwhile == "same") WriteFile(path, bytes);
        if (meanwhile == "larger") WriteFile(path, Encode(QImage(600, 400, QImage::Format_ARGB32), "PNG"));
        if (meanwhile == "removed") QVERIFY(QFile::remove(path));
        // Twenty bytes take off the 12-byte IEND chunk and the last 8 bytes of the chunk before
        // it.
        if (meanwhile == "cut") WriteFile(path, bytes.left(bytes.size() - 20));

        Picture copy;
        copy.assign(picture); // copies share the one decode
        // The decode is asked for through the copy and the pixel is then read from the original,
        // so both must work from the same bytes.
        QVERIFY(copy.decodes());
        QCOMPARE(picture.image().pixel(1, 1), img.pixel(1, 1));
    }

    /// A PNG is taken only when its chunks are whole: IHDR first, each chunk within the bytes with
    /// its CRC right, an IDAT, IEND last. Only a body that passes this and still does not inflate
    /// is found when the picture is decoded.
    void pngChunksAreChecked_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("decodes");
        const QImage img = ChunkTestPicture();
        const QByteArray encoded = Encode(img, "PNG");
        const QByteArray signature = encoded.left(8);
        const QByteArray ihdr = PngChunkOf(encoded, "IHDR");
        const QByteArray idat = PngChunkOf(encoded, "IDAT");
        const QByteArray iend = PngChunkOf(encoded, "IEND");
        // Put together from the needed chunks only, which fixes the layout: 8 bytes of signature,
        // 25 of IHDR, then IDAT, then 12 of IEND. The cuts below rely on these sizes.
        const QByteArray png = signature + ihdr + idat + iend;
        // The lower-case first letter marks the chunk as ancillary, which decoders may skip when
        // they do not know it.
        const QByteArray own = PngChunk("prVt", "a chunk of our own");
        QByteArray flipped = png;
        // The offset is that of the chunk's length field; 4 bytes of length and 4 of type put byte
        // 20 at the thirteenth byte of data. Changing one bit there makes the stored CRC wrong.
        const qsizetype pixels = PngChunkAt(png, "IDAT") + 20;
        flipped[pixels] = char(flipped[pixels] ^ 1);
        QByteArray longer = png;
        // Writes the size of the whole chunk where the size of its data belongs, 12 bytes more, so
        // the chunk swallows IEND. PNG lengths are big-endian.
        qToBigEndian<quint32>(quint32(idat.size()), longer.data() + PngChunkAt(png, "IDAT"));

        QTest::newRow("whole") << png << true << true;
        QTest::newRow("a chunk of our own after IHDR")
            << signature + ihdr + own + idat + iend << true << true;
        QTest::newRow("cut in half") << png.left(png.size() / 2) << false << false;
        QTest::newRow("cut before IEND") << png.left(png.size() - 12) << false << false;
        // Signature and IHDR take 8 + 25 = 33 bytes, so the junk begins where the next chunk
        // should.
        QTest::newRow("header and junk") << png.left(33) + QByteArray(64, 'x') << false << false;
        QTest::newRow("a byte of the pixels changed") << flipped << false << false;
        QTest::newRow("a length past the end") << longer << false << false;
        QTest::newRow("no IDAT") << signature + ihdr + own + iend << false << false;
        QTest::newRow("IHDR not first") << signature + own + ihdr + idat + iend << false << false;
        QTest::newRow("a second IHDR") << signature + ihdr + ihdr + idat + iend << false << false;
        // What follows IEND is not read, as a decoder does not read it; other programs take such files.
        QTest::newRow("zero bytes after IEND") << png + QByteArray(16, '\0') << true << true;
        QTest::newRow("a chunk after IEND") << png + own << true << true;
        QTest::newRow("a second picture after IEND") << png + Png(Qt::red) << true << true;
        QTest::newRow("text after IEND") << png + "saved by a paint program\n" << true << true;
        QTest::newRow("a damaged chunk after IEND") << png + own.left(10) << true << true;
        // The one row where loading and decoding differ: the chunk check passes and the failure
        // appears only on decoding.
        QTest::newRow("whole chunks that do not inflate") << PngThatDoesNotInflate(png) << true << false;
    }
    void pngChunksAreChecked() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QFETCH(bool, decodes);
        QCOMPARE(PngImage::chunksAreWhole(bytes), loads);
        QTemporaryDir dir;
        WriteFile(dir.filePath("a.png"), bytes);
        // Runs the same bytes through both ways of loading, which must accept and refuse alike.
        for (const bool fromFile : {false, true}) {
            Picture picture;
            QCOMPARE(fromFile ? picture.loadFromFile(dir.filePath("a.png"))
                              : picture.loadFromData(bytes, Picture::Format::Png),
                     loads);
            // Asked of refused pictures too: with nothing loaded, decodes() must be false.
            QCOMPARE(picture.decodes(), decodes);
            // A picture taken is drawn as its chunks through IEND give it, whatever follows.
            if (decodes) QCOMPARE(picture.image(), ChunkTestPicture());
        }
    }
};

// Runs without a QGuiApplication, so tests here must keep to QImage; a QPixmap would need one.
QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
