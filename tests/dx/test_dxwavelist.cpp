#include "platform/gui/dx/DXWaveList.h"

#include <QtTest>

#include <QSoundEffect>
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
        QCOMPARE(TDXWaveList::sourceUrl(given), url);
    }

    void findsByName() {
        TDXWaveList list;
        list.Add(QStringLiteral("SoundClick"), QStringLiteral(":/none.wav"));
        list.Add(QStringLiteral("SoundZnik"), QStringLiteral(":/none.wav"));
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.Find(QStringLiteral("soundznik")), &list.Items(1));
        QCOMPARE(list.Find(QStringLiteral("Sounderror")), nullptr);
        QCOMPARE(list.Items(0).effectCount(), 0); // nothing is made before the first play
    }

    void playsWithoutWaiting() {
        QVERIFY(m_dir.isValid());
        const QString click = MakeWave(QStringLiteral("click.wav"), 22050, 1300);
        QVERIFY(!click.isEmpty());

        TDXWaveList list;
        list.Add(QStringLiteral("SoundClick"), click);
        list.Add(QStringLiteral("Missing"), m_dir.filePath(QStringLiteral("missing.wav")));
        for (int i = 0; i < 10; ++i) {
            list.Play(QStringLiteral("soundclick"));
            list.Play(QStringLiteral("Missing"));
        }
        QTest::ignoreMessage(QtWarningMsg, "no wave named \"NoSuchWave\"");
        list.Play(QStringLiteral("NoSuchWave"));
    }

    /// Without an audio device nothing plays, so nothing piles up waiting for an end that never comes.
    void withoutAudioOutputNothingIsKept() {
        const QString clap = MakeWave(QStringLiteral("clap.wav"), 11025, 32000);
        TDXWaveList list;
        TWaveCollectionItem& item = list.Add(QStringLiteral("SoundClap"), clap);
        TWaveCollectionItem::setAudioOutputSourceForTests([] { return false; });
        for (int i = 0; i < 100; ++i)
            list.Play(QStringLiteral("SoundClap"));
        TWaveCollectionItem::setAudioOutputSourceForTests(nullptr);
        QCOMPARE(item.effectCount(), 0);
    }

    /// Every play of a wave sounds to its end, however many are under way; ended ones are freed.
    void overlappingPlaysAreNeverCutOff() {
        TWaveCollectionItem::setAudioOutputSourceForTests([] { return true; });
        const auto restore = qScopeGuard([] { TWaveCollectionItem::setAudioOutputSourceForTests(nullptr); });
        const QString clap = MakeWave(QStringLiteral("clap.wav"), 11025, 32000);
        QVERIFY(!clap.isEmpty());
        TDXWaveList list;
        TWaveCollectionItem& item = list.Add(QStringLiteral("SoundClap"), clap);

        constexpr int plays = 9;
        for (int i = 0; i < plays; ++i)
            list.Play(QStringLiteral("SoundClap"));
        const QList<QSoundEffect*> effects = list.findChildren<QSoundEffect*>();
        QCOMPARE(effects.size(), plays);
        QCOMPARE(item.effectCount(), plays);
        for (QSoundEffect* effect : effects)
            QTRY_COMPARE(effect->status(), QSoundEffect::Ready);
        for (QSoundEffect* effect : effects)
            QVERIFY(effect->isPlaying());

        // The sounds end (here by hand: without an audio device they never would): one
        // effect stays for the next play, the others go.
        for (QSoundEffect* effect : effects)
            effect->stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(list.findChildren<QSoundEffect*>().size(), 1);
        QCOMPARE(item.effectCount(), 1);

        list.Play(QStringLiteral("SoundClap"));
        QCOMPARE(item.effectCount(), 1);
        QVERIFY(list.findChildren<QSoundEffect*>().first()->isPlaying());
        list.Play(QStringLiteral("SoundClap"));
        QCOMPARE(item.effectCount(), 2);
    }
};

QTEST_MAIN(TestDXWaveList)
#include "test_dxwavelist.moc"
