#include "platform/core/AnsiCodec.h"

#include <QTest>

class TestAnsiCodec : public QObject {
    Q_OBJECT

private slots:
    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("roundTrips");

        QTest::newRow("small letters") << "ąęłóśźżćń" << QByteArray::fromHex("b9eab3f39c9fbfe6f1") << true;
        QTest::newRow("capitals") << "ĄĘŁÓŚŹŻĆŃ" << QByteArray::fromHex("a5caa3d38c8fafc6d1") << true;
        QTest::newRow("guest") << "Gość" << QByteArray("Go\x9c\xe6") << true;
        QTest::newRow("euro sign") << "€" << QByteArray("\x80") << true;
        QTest::newRow("empty") << "" << QByteArray() << true;
        QTest::newRow("no such letter") << "a中b" << QByteArray("a?b") << false;
        QTest::newRow("outside the basic plane") << "x😀y" << QByteArray("x?y") << false;
        QTest::newRow("control byte kept apart") << "\x1a中" << QByteArray("\x1a?") << false;
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, roundTrips);

        QCOMPARE(Ansi::fromUnicode(text), bytes);
        if (roundTrips) QCOMPARE(Ansi::toUnicode(bytes), text);
    }

    void everyByteSurvives() {
        // Whatever is read as ANSI is written back unchanged, including the unassigned bytes.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = Ansi::toUnicode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(Ansi::fromUnicode(text), all);
    }
};

QTEST_GUILESS_MAIN(TestAnsiCodec)
#include "test_ansicodec.moc"
