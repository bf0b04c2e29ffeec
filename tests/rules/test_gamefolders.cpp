#include "game/core/GameFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// The ball sets found in the balls folder, and what a cut-short write left in the players' folder.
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

    /// A saved game's or photo's temporary file left by a kill between writing it and putting it
    /// in place goes at the next start; one written a moment ago is another copy's, still being
    /// written. Every other name is the player's, however like a temporary file's it looks: the
    /// form our writers gave them before, a name of the right form for a file that is not the
    /// game's, a folder or a link of exactly that form.
    void leftTemporaryFilesGoAtStart() {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        const QStringList left{".Save1.drb.~drubbo-Ab12Cd", ".Save5.drb.~drubbo-xxxxxx",
                               ".3.jpg.~drubbo-QwErTy", ".5.jpg.~drubbo-000000"};
        const QStringList kept{"Save1.drb",
                               "1.jpg",
                               "Save1.drb.backup",
                               "Save1.drb.old123",
                               "1.jpg.backup",
                               "Save2.drb.MyCopy",
                               "Save1.drb.Ab12Cd",
                               "Save1.drb.damaged-20261217-101010",
                               ".Save6.drb.~drubbo-Ab12Cd",
                               ".notes.txt.~drubbo-Ab12Cd",
                               ".Save1.drb.~drubbo-Ab12C",
                               ".Save1.drb.~drubbo-Ab12Cde",
                               ".Save2.drb.~drubbo-Ab-2Cd",
                               ".Save2.drb.~drubbo-Ab\u01052Cd",
                               "Save1.drb.~drubbo-Ab12Cd",
                               ".Save1.drb.~Drubbo-Ab12Cd"};
        for (const QString& name : left + kept) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
            QVERIFY(file.flush()); // a write after setting the time would set it again
            QVERIFY(file.setFileTime(now.addSecs(-120), QFileDevice::FileModificationTime));
        }
        QFile fresh(dir.filePath(".Save2.drb.~drubbo-NoWrit"));
        QVERIFY(fresh.open(QIODevice::WriteOnly));
        fresh.close();
        QVERIFY(QDir(dir.path()).mkdir(".Save3.drb.~drubbo-Folder"));
        QVERIFY(QFile::link(dir.filePath("Save1.drb"), dir.filePath(".Save4.drb.~drubbo-LinkTo")));

        QCOMPARE(GameFolders::RemoveLeftTemporaryFiles(dir.path(), now), int(left.size()));
        QStringList remaining =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QStringList expected = kept + QStringList{".Save2.drb.~drubbo-NoWrit", ".Save3.drb.~drubbo-Folder",
                                                  ".Save4.drb.~drubbo-LinkTo"};
        remaining.sort();
        expected.sort();
        QCOMPARE(remaining, expected);
    }
};

QTEST_GUILESS_MAIN(TestGameFolders)
#include "test_gamefolders.moc"
