#include "game/core/GameFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// The ball sets found in the balls folder.
class TestGameFolders : public QObject {
    Q_OBJECT
private slots:
    /// Files ending in ".png" in any case, hidden ones too, sorted by upper-cased name;
    /// folders and other names are left out.
    void ballSetsAreThePngFiles() {
        QTemporaryDir dir;
        for (const char* name :
             {"b.PNG", "a.png", ".png", "Z.Png", "c.png.txt", "png", "d.pn", ".hidden.png"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
        QCOMPARE(GameFolders::BallSetFiles(dir.path()),
                 (QStringList{".hidden.png", ".png", "a.png", "b.PNG", "Z.Png"}));
        QVERIFY(GameFolders::BallSetFiles(dir.filePath(QStringLiteral("missing"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGameFolders)
#include "test_gamefolders.moc"
