#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <sys/stat.h>

/// The kinds of special file a test puts in place of a file a program reads.
inline const char* const kSpecialFileKinds[] = {"fifo", "folder", "link out", "over 32 MB"};

/// Puts a special file of `kind` at `path`: a named pipe, a folder, a link to `outside` (written
/// first with a few bytes), or a sparse file one byte over 32 MB. Fails the test when it cannot.
inline void MakeSpecialFile(const QString& path, const QString& kind, const QString& outside) {
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == u"link out") {
        QFile target(outside);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("\x89PNG");
        target.close();
        QVERIFY(QFile::link(outside, path));
    } else {
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize((qint64(32) << 20) + 1)); // sparse: no disk is spent
    }
}
