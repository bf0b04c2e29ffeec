#include "dx/DXWaveList.h"

#include <QtTest>

#include <QTemporaryDir>

/// Runs where there may be no audio device: sounds then play silently and never end,
/// and nothing may wait for them.
class TestDXWaveList : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    /// An 8-bit mono PCM WAV file of `samples` samples at `rate` Hz.
    QString MakeWave(const QString& name, int rate, int samples) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("RIFF", 4);
        out << quint32(36 + samples);
        out.writeRawData("WAVEfmt ", 8);
        out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate) << quint16(1)
            << quint16(8);
        out.writeRawData("data", 4);
        out << quint32(samples);
        for (int i = 0; i < samples; ++i)
            out << quint8(i % 32 < 16 ? 100 : 156);
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) return {};
        return path;
    }

private slots:
    void sourceUrls_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("resource path") << ":/sounds/click.wav" << QUrl("qrc:/sounds/click.wav");
        QTest::newRow("resource url") << "qrc:/sounds/click.wav" << QUrl("qrc:/sounds/click.wav");
        QTest::newRow("file") << "/tmp/a b.wav" << QUrl::fromLocalFile("/tmp/a b.wav");
        QTest::newRow("relative file")
            << "Sounds/a.wav" << QUrl::fromLocalFile(QDir::current().absoluteFilePath("Sounds/a.wav"));
    }

    void sourceUrls() {
        QFETCH(QString, given);
        QFETCH(QUrl, url);
        QCOMPARE(TDXWaveList::SourceUrl(given), url);
    }

    void findsByName() {
        TDXWaveList list;
        list.Add(QStringLiteral("SoundClick"), QStringLiteral(":/none.wav"));
        list.Add(QStringLiteral("SoundZnik"), QStringLiteral(":/none.wav"));
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.Find(QStringLiteral("soundznik")), &list.Items(1));
        QCOMPARE(list.Find(QStringLiteral("Sounderror")), nullptr);
        QCOMPARE(list.Items(0).EffectCount(), 0); // nothing is made before the first play
    }

    void playsWithoutWaitingOrGrowing() {
        QVERIFY(m_dir.isValid());
        const QString click = MakeWave(QStringLiteral("click.wav"), 22050, 1300);
        const QString clap = MakeWave(QStringLiteral("clap.wav"), 11025, 32000);
        QVERIFY(!click.isEmpty() && !clap.isEmpty());

        TDXWaveList list;
        list.Add(QStringLiteral("SoundClick"), click);
        list.Add(QStringLiteral("SoundClap"), clap);
        list.Add(QStringLiteral("Missing"), m_dir.filePath(QStringLiteral("missing.wav")));

        // Many plays in a row, each one returning at once, overlapping the earlier ones.
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 10; ++i) {
                list.Play(QStringLiteral("SoundClick"));
                list.Play(QStringLiteral("soundclap"));
                list.Play(QStringLiteral("Missing"));
            }
            QTest::qWait(50);
        }
        QTest::ignoreMessage(QtWarningMsg, "no wave named \"NoSuchWave\"");
        list.Play(QStringLiteral("NoSuchWave"));
        QVERIFY(list.Find(QStringLiteral("SoundClap"))->EffectCount() >= 2); // the clap still sounds
        for (int i = 0; i < list.Count(); ++i)
            QVERIFY(list.Items(i).EffectCount() <= TWaveCollectionItem::kMaxEffects);
    }
};

QTEST_MAIN(TestDXWaveList)
#include "tst_dxwavelist.moc"
