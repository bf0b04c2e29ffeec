#include "game/core/PlayerSession.h"
#include "game/Forms.h"
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "platform/core/RegistryStore.h"
#include "game/Startup.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

/// A damaged file that the game sets aside is told to the player once, with where it was kept;
/// the game goes on.
class TestFileNotices : public QObject {
    Q_OBJECT

    RecordingDialogs m_dialogs;

    static QString registryFolder() { return QFileInfo(RegistryStore::defaultFilePath()).absolutePath(); }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(registryFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(registryFolder()));
        QFile damaged(RegistryStore::defaultFilePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a registry file\n");
        damaged.close();
        RegistryStore::instance().reload();
        // A data folder of this test's own, holding only an empty "Users" folder.
        QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo");
        data.removeRecursively();
        QVERIFY(data.mkpath(QStringLiteral("Users")));
        StartGame();
    }
    void cleanupTestCase() { DestroyGameWindows(); }

    void damagedRegistryIsToldOnceAtStartUp() {
        const QStringList aside =
            QDir(registryFolder()).entryList({QStringLiteral("registry.reg.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(m_dialogs.messages.size(), 1);
        const QString message = m_dialogs.messages[0];
        QVERIFY2(message.contains(registryFolder() + u'/' + aside[0]), qPrintable(message));
        QVERIFY2(message.contains(RegistryStore::defaultFilePath()), qPrintable(message));
        // The game goes on with fresh settings.
        QVERIFY(Form1->isVisible());
        QVERIFY(RegistryStore::instance().isWritable());
    }

    void damagedSavedGameIsToldOnceWhenLoaded() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Users")));
        const QString oldFolder = Session().DataFolder;
        Session().DataFolder = dir.path() + u'/';
        Session().CurrentPlayer = 2;
        const QString path = Session().DataFolder + QStringLiteral("Users/Save2.drb");
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("\x07\x00\x00\x12\x0c", 5)); // level 7 does not exist
        damaged.close();
        m_dialogs.messages.clear();

        Form1->BtnLoad->show(); // the hidden editor's button, shown as the editor would
        QTest::mouseClick(Form1->BtnLoad, Qt::LeftButton, {}, Form1->BtnLoad->rect().center());

        const QStringList aside =
            QDir(Session().DataFolder + QStringLiteral("Users")).entryList({QStringLiteral("Save2.drb.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(m_dialogs.messages.size(), 1);
        QVERIFY2(m_dialogs.messages[0].contains(Session().DataFolder + QStringLiteral("Users/") + aside[0]),
                 qPrintable(m_dialogs.messages[0]));
        // The player gets a new game of five colours.
        QCOMPARE(Form1->State().ColourCount, 5);
        QCOMPARE(Form1->State().Score, 0);

        // The next load finds no file: a new game without a word.
        QTest::mouseClick(Form1->BtnLoad, Qt::LeftButton, {}, Form1->BtnLoad->rect().center());
        QCOMPARE(m_dialogs.messages.size(), 1);
        Form1->BtnLoad->hide();
        Session().DataFolder = oldFolder;
        Session().CurrentPlayer = 1;
    }
};

QTEST_MAIN(TestFileNotices)
#include "test_filenotices.moc"
