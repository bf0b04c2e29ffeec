#include "platform/core/FileError.h"
#include "platform/core/HttpClient.h"
#include "platform/core/Registry.h"
#include "platform/gui/ErrorHandler.h"
#include "tests/common/GuardedTestMain.h"
#include "tests/common/RecordingDialogs.h"
#include "tests/common/SmallDisk.h"
#include "tests/common/TempRegistry.h"
#include "tests/scoreserver/ScoreServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <cstring>

/// Handlers that Qt calls back through a connection (a timer, a network reply, a signal with
/// arguments) and the lower layers' own callbacks: an error ends that one call and is shown
/// once, and never reaches the application's last net.
class TestErrorHandler : public QObject {
    Q_OBJECT
    int m_escapedBefore = 0;

private slots:
    void init() { m_escapedBefore = EscapedErrors(); }
    void cleanup() { QCOMPARE(EscapedErrors() - m_escapedBefore, 0); }

    void failingTimerHandlerIsShownOnceAndTheTimerGoesOn() {
        RecordingDialogs dialogs;
        QTimer timer;
        timer.setInterval(1);
        int calls = 0;
        QObject::connect(&timer, &QTimer::timeout, &timer, ErrorHandler::guarded([&] {
                             if (++calls == 1) throw EFileError(QStringLiteral("Cannot open file a.png"));
                         }));
        timer.start();
        QTRY_VERIFY(calls >= 3);
        timer.stop();
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Cannot open file a.png")});
        QCOMPARE(dialogs.icons, QList<int>{Dialogs::Error});
    }

    /// The wrapper the asynchronous requests' callbacks take: the reply is finished whatever the
    /// handler does.
    void failingReplyHandlerIsShownOnce() {
        ScoreServer server;
        QVERIFY(server.listen());
        RecordingDialogs dialogs;
        QNetworkAccessManager net;
        QNetworkReply* reply =
            net.get(QNetworkRequest(QUrl(server.baseAddress() + QStringLiteral("/Score/getScoreDrubbo.php"))));
        int finished = 0;
        QObject::connect(reply, &QNetworkReply::finished, reply, ErrorHandler::guarded([&] {
                             ++finished;
                             throw EFileError(QStringLiteral("Brak połączenia"));
                         }));
        QTRY_COMPARE(finished, 1);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Brak połączenia")});
        QVERIFY(reply->isFinished());
        reply->deleteLater();
    }

    /// The request client's continuation runs under the guard of its own: the caller needs none.
    void failingRequestContinuationIsShownOnce() {
        ScoreServer server;
        QVERIFY(server.listen());
        RecordingDialogs dialogs;
        HttpClient http(1024 * 1024);
        int finished = 0;
        http.get(QUrl(server.baseAddress() + QStringLiteral("/Score/getScoreDrubbo.php")),
                 [&](const HttpClient::Result&) {
                     ++finished;
                     throw EFileError(QStringLiteral("Brak połączenia"));
                 });
        QTRY_COMPARE(finished, 1);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Brak połączenia")});
        QVERIFY(!http.busy());
    }

    void signalArgumentsReachAHandlerThatTakesThem() {
        QObject sender;
        QString name;
        QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                         ErrorHandler::guarded([&](const QString& newName) { name = newName; }));
        sender.setObjectName(QStringLiteral("BtnRestart"));
        QCOMPARE(name, QStringLiteral("BtnRestart"));
    }

    /// The registry writes the rest of a burst of changes from a timer of its own; when the file
    /// refuses them then, the error is shown like any handler's.
    void lostRegistryBurstIsShownOnce() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        Registry reg;
        QVERIFY(reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\"), true));
        reg.WriteInteger(QStringLiteral("P1"), 50); // the burst's first change is written at once
        QVERIFY(QFile::remove(registry.File()));
        QVERIFY(QDir().mkdir(registry.File()));
        reg.WriteInteger(QStringLiteral("P2"), 60);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
        QTRY_COMPARE(dialogs.messages,
                     QStringList{QStringLiteral("Failed to write the registry file ") + registry.File() +
                                 QStringLiteral(". ") + QString::fromLocal8Bit(std::strerror(EISDIR))});
        QVERIFY(!reg.ValueExists(QStringLiteral("P2"))); // undone in memory too
        QVERIFY(QDir().rmdir(registry.File()));
    }

    /// A full disk refuses a registry write: the box gives the system's reason, as the saved
    /// game's does, whether the disk filled before the lock file or before the file itself, and
    /// blames no folder.
    void registryWriteOnAFullDiskSaysWhy_data() {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room for the lock file") << qint64(0);
        QTest::newRow("room for the lock file only") << qint64(512);
    }
    void registryWriteOnAFullDiskSaysWhy() {
        QFETCH(qint64, room);
        TempRegistry registry;
        QVERIFY(registry.Write(
            "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Drubbo]\n"));
        RecordingDialogs dialogs;
        QTest::failOnWarning(QRegularExpression(QStringLiteral("folder cannot be written")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("cannot (lock|write) the registry file")));
        {
            SmallDisk disk(room);
            ErrorHandler::guarded([] {
                Registry reg;
                // Opened without create, so the value is the first change of its burst: written at once.
                reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\"), false);
                reg.WriteString(QStringLiteral("Name"), QString(600, u'x'));
            })();
        }
        // "File too large" here, where the disk is full by the file size limit.
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Failed to set data for 'Name'. ") +
                                               QString::fromLocal8Bit(std::strerror(EFBIG))});
        QVERIFY(!registry.Read().contains("Name"));
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestErrorHandler)
#include "test_errorhandler.moc"
