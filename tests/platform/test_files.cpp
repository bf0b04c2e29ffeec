#include "platform/core/Picture.h"
#include "platform/core/PngImage.h"
#include "platform/core/WholeFile.h"
#include "tests/common/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {
QByteArray Pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 23);
    return bytes;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

/// Files written whole or not at all, even on a full disk, and read only when they are files.
class TestFiles : public QObject {
    Q_OBJECT
private slots:
    /// The disk fills at every page boundary below the new file's size: the write fails, says
    /// why, and the old file stays as it was, with no temporary file left beside it.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("room");
        for (const qint64 size : {qint64(4905), 3 * SmallDisk::kPage, qint64(70'000)})
            for (qint64 room = 0; room < size; room += SmallDisk::kPage)
                QTest::addRow("%lld bytes, room for %lld", size, room) << size << room;
        QTest::addRow("room for all but the last byte") << qint64(4905) << qint64(4904);
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(qint64, size);
        QFETCH(qint64, room);
        QTemporaryDir dir;
        const QString path = dir.filePath("Save1.drb");
        QVERIFY(WriteAll(path, "the old game"));

        QString why;
        {
            SmallDisk disk(room);
            QVERIFY(!writeWholeFile(path, Pattern(size), &why));
        }
        // The system's own reason, as the player is told it ("File too large" here, where the
        // disk is full by the file size limit; "No space left on device" on a full disk).
        QCOMPARE(why, QString::fromLocal8Bit(std::strerror(EFBIG)));
        QCOMPARE(ReadAll(path), QByteArray("the old game"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Save1.drb"});
    }

    void fileThatFitsIsWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Save1.drb");
        QVERIFY(WriteAll(path, "the old game"));
        const QByteArray bytes = Pattern(2 * SmallDisk::kPage);
        {
            SmallDisk disk(bytes.size());
            QVERIFY(writeWholeFile(path, bytes));
        }
        QCOMPARE(ReadAll(path), bytes);
    }

    /// The replaced file keeps its permissions, whatever the umask; a new one takes the umask's;
    /// a link is written through to the file it names, and stays a link.
    void writesKeepPermissionsAndLinks() {
        QTemporaryDir dir;
        const QString old = dir.filePath("Save1.drb");
        QVERIFY(WriteAll(old, "old"));
        QCOMPARE(::chmod(QFile::encodeName(old).constData(), 0640), 0);
        const mode_t umask = ::umask(022);
        QVERIFY(writeWholeFile(old, "new"));
        const QString fresh = dir.filePath("1.jpg");
        QVERIFY(writeWholeFile(fresh, "photo"));
        ::umask(umask);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(old).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0644));

        const QString link = dir.filePath("Save2.drb");
        QVERIFY(QFile::link(old, link));
        QVERIFY(writeWholeFile(link, "through the link"));
        QCOMPARE(QFileInfo(link).symLinkTarget(), old);
        QCOMPARE(ReadAll(old), QByteArray("through the link"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"1.jpg", "Save1.drb", "Save2.drb"}));
    }

    /// Photos and skin pictures go through the same writer and tell their callers why they failed.
    void picturesOnAFullDiskFailAndSayWhy() {
        QTemporaryDir dir;
        QImage noise(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
        PngImage png;
        png.setImage(noise);
        Picture photo;
        photo.setJpeg(noise);
        const QString pngPath = dir.filePath("BtnRestart_GlyphUp.png");
        const QString jpegPath = dir.filePath("1.jpg");
        QVERIFY(WriteAll(pngPath, "old png"));
        QVERIFY(WriteAll(jpegPath, "old photo"));

        QString pngWhy;
        QString jpegWhy;
        {
            SmallDisk disk(SmallDisk::kPage);
            QVERIFY(!png.saveToFile(pngPath, &pngWhy));
            QVERIFY(!photo.saveToFile(jpegPath, &jpegWhy));
        }
        QVERIFY(!pngWhy.isEmpty());
        QVERIFY(!jpegWhy.isEmpty());
        QCOMPARE(ReadAll(pngPath), QByteArray("old png"));
        QCOMPARE(ReadAll(jpegPath), QByteArray("old photo"));
    }

    /// A named pipe, a folder or a missing file is refused at once, never waited on; a file is
    /// read up to the limit.
    void onlyRegularFilesAreRead() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("Save1.drb");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString why;
        QVERIFY(!readRegularFile(pipe, 100, &why));
        QCOMPARE(why, QStringLiteral("not a regular file"));
        QVERIFY(!readRegularFile(dir.path(), 100));
        why.clear();
        QVERIFY(!readRegularFile(dir.filePath("missing"), 100, &why));
        QVERIFY(!why.isEmpty());

        const QString file = dir.filePath("file");
        QVERIFY(WriteAll(file, "0123456789"));
        QCOMPARE(readRegularFile(file, 4).value_or("?"), QByteArray("0123"));
        QCOMPARE(readRegularFile(file, 1 << 30).value_or("?"), QByteArray("0123456789"));
        QVERIFY(!readRegularFile(QStringLiteral(":/missing"), 4));
    }

    void picturesAreNotReadFromPipes() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("Balls.png");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        PngImage png;
        QVERIFY(!png.loadFromFile(pipe));
        Picture picture;
        QVERIFY(!picture.loadFromFile(pipe));
        QVERIFY(picture.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "test_files.moc"
