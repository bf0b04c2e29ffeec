// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/BallTiles.h"
#include "game/Forms.h"
#include "platform/core/Paths.h"
#include "game/core/GameRegistry.h"
#include "platform/core/FileError.h"
#include "tests/common/BlockedRegistry.h"
#include "tests/common/ClickOn.h"
#include "game/playerwindow/UnitUser.h"
#include "tests/common/GuardedTestMain.h"
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "game/Startup.h"
#include "tests/common/ClickOn.h"
#include "tests/common/SmallDisk.h"
#include "tests/common/TempRegistry.h"
#include "game/core/SavedGame.h"
#include "platform/core/TerminationSignals.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "game/aboutbox/UnitInfo.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/gui/widgets/JvImageComboBox.h"
#include "platform/gui/dx/DXTimer.h"
#include "platform/gui/widgets/Label.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>

namespace {
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";

QString UsersFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo/Users/";
}

/// Starts with a data folder of this test's own, holding the "Users" folder with `files`.
void StartAfresh(const QMap<QString, QByteArray>& files = {}) {
    QStandardPaths::setTestModeEnabled(true);
    QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo");
    data.removeRecursively();
    data.mkpath(QStringLiteral("Users"));
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile file(UsersFolder() + it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
    RegistryStore::instance().reload();
    StartGame();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Player 1, "Ala", played before and chosen last.
const QByteArray kPlayerOne = kHeader + "[HKEY_CURRENT_USER\\Software\\Drubbo]\n"
                                        "\"User1Name\"=\"Ala\"\n"
                                        "\"LastUser\"=dword:00000001\n\n"
                                        "[HKEY_CURRENT_USER\\Software\\Drubbo\\1]\n";

/// A saved game with a full history, some 49 KB: twelve pages of a disk.
QByteArray FullHistoryGame() {
    SavedGameData data;
    data.HistoryTop = data.HistoryPos = SavedGame::kMaxHistoryTop;
    for (int i = 0; i <= data.HistoryTop; ++i) {
        THistoryRecord record;
        record.Score = i * 7;
        for (size_t c = 0; c < record.Cells.size(); ++c)
            record.Cells[c] = uint8_t(1 + (c + size_t(i)) % 5);
        data.Records.push_back(record);
    }
    return WriteSavedGame(data);
}

/// Shows each message box as the real one is shown, modal with a loop of its own, and
/// answers it from inside that loop after `whileShown` (the player letting go of the mouse).
class ModalBoxDialogs : public RecordingDialogs {
public:
    int messageBox(QWidget* parent, const QString& text, const QString& caption, int buttons,
                   int icon) override {
        const int answer = RecordingDialogs::messageBox(parent, text, caption, buttons, icon);
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
        QTimer::singleShot(0, &box, [&] {
            if (whileShown) whileShown();
            box.accept();
        });
        box.exec();
        return answer;
    }
    std::function<void()> whileShown;
};

void ClickClose() {
    QTest::mouseClick(Form1, Qt::LeftButton, {}, Form1->BtnClose->geometry().center());
}
} // namespace

/// Errors that no handler catches reach the default error handler through the real
/// windows and event delivery: the message is shown, and the program goes on. Each is
/// caught where its handler starts, never by the application's last net.
class TestErrors : public QObject {
    Q_OBJECT
    int m_escapedBefore = 0;

private slots:
    void init() { m_escapedBefore = EscapedErrors(); }
    void cleanup() {
        DestroyGameWindows();
        QCOMPARE(EscapedErrors() - m_escapedBefore, 0);
    }

    /// A button's handler that fails shows its error once, and the button takes the next press.
    /// The box runs its own loop, as the real one does: a failed press handler ends the press
    /// while the player lets go over its box, so the button comes up unclicked; a failed click
    /// handler leaves its click done.
    void failingButtonHandlerIsShownOnceAndTheButtonWorksOn_data() {
        QTest::addColumn<bool>("pressFails");
        QTest::newRow("the press handler") << true;
        QTest::newRow("the click handler") << false;
    }

    void failingButtonHandlerIsShownOnceAndTheButtonWorksOn() {
        QFETCH(bool, pressFails);
        TempRegistry registry;
        ModalBoxDialogs dialogs;
        StartAfresh();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        TQVPngButton* button = Form1->BtnRestart;
        int presses = 0;
        int clicks = 0;
        const EFileError error(QStringLiteral("Cannot open file Save1.drb"));
        button->OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            if (++presses == 1 && pressFails) throw error;
        };
        button->OnClick = [&](QObject*) {
            if (++clicks == 1 && !pressFails) throw error;
        };
        const QPoint at = button->geometry().center();

        if (pressFails) {
            dialogs.whileShown = [&] { QTest::mouseRelease(Form1, Qt::LeftButton, {}, at); };
            QTest::mousePress(Form1, Qt::LeftButton, {}, at);
            dialogs.whileShown = nullptr;
        } else {
            QTest::mouseClick(Form1, Qt::LeftButton, {}, at);
        }
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Cannot open file Save1.drb")});
        QCOMPARE(dialogs.icons, QList<int>{Dialogs::Error});
        QCOMPARE(clicks, pressFails ? 0 : 1);
        QCOMPARE(button->State(), TQVPngButton::bsUp);
        QVERIFY(!button->Dragging());

        QTest::mouseClick(Form1, Qt::LeftButton, {}, at);
        QCOMPARE(presses, 2);
        QCOMPARE(clicks, pressFails ? 1 : 2);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(button->State(), TQVPngButton::bsUp);
    }

    /// A frame that fails shows its error once, and the frame timer goes on drawing.
    void failingFrameIsShownOnceAndTheFramesGoOn() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartAfresh();
        QTRY_VERIFY(Form1->DXTimer->Enabled());
        Form1->DXTimer->setActiveSource([] { return true; });
        const auto frame = Form1->DXTimer->OnTimer;
        int calls = 0;
        Form1->DXTimer->OnTimer = [&](QObject* sender, int lag) {
            if (++calls == 1) throw EFileError(QStringLiteral("Cannot open file Balls/Broken.png"));
            frame(sender, lag);
        };
        QTRY_VERIFY(calls >= 3);
        Form1->DXTimer->OnTimer = frame;
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Cannot open file Balls/Broken.png")});
        QVERIFY(Form1->DXTimer->Enabled());
    }

    void wrongTypedSettingAtStartUpIsShownAndStartUpGoesOn() {
        TempRegistry registry;
        QVERIFY(registry.Write(kHeader + "[HKEY_CURRENT_USER\\Software\\Drubbo]\n"
                                         "\"GrafikError\"=dword:00000000\n"
                                         "\"ECountry\"=dword:00000001\n"));
        RecordingDialogs dialogs;
        StartAfresh();

        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Invalid data type for 'ECountry'")});
        QCOMPARE(dialogs.icons, QList<int>{Dialogs::Error});
        // The steps after the failed one still ran.
        QCOMPARE(FormInfo->LVersion->Caption(), QStringLiteral("3.0"));
        QVERIFY(Form1->isVisible());
        QTRY_VERIFY(Form1->DXTimer->Enabled());
    }

    /// A setting of the wrong type at start: it is told, the stored player is still selected (a
    /// new player here, whose default list is stored), and closing writes no saved game, no
    /// last player and no country over what is stored; the new player, who had no saved game,
    /// gets one.
    void failedStartUpStepLeavesStoredPlayersAlone() {
        TempRegistry registry;
        QVERIFY(registry.Write(kHeader + "[HKEY_CURRENT_USER\\Software\\Drubbo]\n"
                                         "\"GrafikError\"=dword:00000000\n"
                                         "\"ECountry\"=dword:00000001\n"
                                         "\"LastUser\"=dword:00000002\n"));
        RecordingDialogs dialogs;
        StartAfresh({{QStringLiteral("Save1.drb"), QByteArray("the first player's game")}});
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Invalid data type for 'ECountry'")});

        ClickClose();
        QVERIFY(!Form1->isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(FileBytes(UsersFolder() + "Save1.drb"), QByteArray("the first player's game"));
        QVERIFY(QFile::exists(UsersFolder() + "Save2.drb"));
        Registry reg;
        QVERIFY(!reg.OpenKey(GameRegistry::PlayerKey(1), false));
        QVERIFY(reg.OpenKey(GameRegistry::PlayerKey(2), false));
        QVERIFY(reg.OpenKey(GameRegistry::MainKey(), false));
        QCOMPARE(GameRegistry::Read(reg, GameRegistry::LastUser()), 2);
        QCOMPARE(reg.ReadInteger(QStringLiteral("ECountry")), 1);
    }

    void unwritableRegistryAtCloseIsShownAndTheWindowStillCloses() {
        BlockedRegistry blocked;
        QVERIFY(blocked.IsValid());
        RecordingDialogs dialogs;
        StartAfresh();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // The game runs (its surface started from a timer) before it is closed.
        QTRY_VERIFY(Form1->DXTimer->Enabled());
        // The player selected at start-up stores the slot names: that refusal is shown too.
        QVERIFY(!dialogs.messages.isEmpty());
        dialogs.messages.clear();

        ClickClose();

        // The player was loaded (its list that could not be stored was told), so it is saved
        // first; the settings after it are still tried. Each refusal is told with the system's
        // reason, in one box.
        const QString reason = QString::fromLocal8Bit(std::strerror(ENOTDIR));
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Failed to set data for 'LastUser'. %1\n"
                                                              "Failed to set data for 'User1Name'. %1")
                                                   .arg(reason)});
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form1->DXTimer->Enabled()); // the steps before the failure stay done
    }

    /// A strip listed at start-up and broken since is chosen from the settings window's list.
    void unreadableBallSetIsShownAndChangesNothing() {
        QTemporaryDir program;
        Paths::setProgramFolderForTests(program.path() + "/");
        auto restore = qScopeGuard([] { Paths::setProgramFolderForTests({}); });
        QVERIFY(QDir().mkpath(program.filePath("Balls")));
        const QString strip = program.filePath(QStringLiteral("Balls/Broken.png"));
        QImage tiles(43 * 7, 43, QImage::Format_ARGB32);
        tiles.fill(Qt::red);
        QVERIFY(tiles.save(strip, "PNG"));

        TempRegistry registry;
        RecordingDialogs dialogs;
        StartAfresh();
        QTRY_VERIFY(Form1->DXTimer->Enabled());
        const QImage tileBefore = BallTiles[1].image();
        QFile file(strip);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
        file.close();

        FrmSet->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
        FrmSet->BallsList->setFocus();
        QTest::keyClick(FrmSet->BallsList, Qt::Key_Down);

        QCOMPARE(FrmSet->BallsList->Text(), QStringLiteral("Broken.png"));
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Broken.png: nie jest obrazem PNG")});
        QCOMPARE(BallTiles[1].image(), tileBefore);
        QVERIFY(Form1->DXTimer->Enabled());
        QVERIFY(FrmSet->isVisible());
    }

    /// The disk fills while the close button saves the player: at every page boundary the old
    /// saved game stays whole and the failure is shown; the game still ends.
    void fullDiskAtCloseKeepsTheSavedGameAndShowsIt_data() {
        QTest::addColumn<qint64>("room");
        const qint64 size = FullHistoryGame().size();
        QVERIFY(size > 12 * SmallDisk::kPage);
        // From one page on: the registry file, some hundred bytes, is written before the game.
        for (qint64 room = SmallDisk::kPage; room < size; room += SmallDisk::kPage)
            QTest::addRow("room for %lld bytes", room) << room;
    }
    void fullDiskAtCloseKeepsTheSavedGameAndShowsIt() {
        QFETCH(qint64, room);
        TempRegistry registry;
        QVERIFY(registry.Write(kPlayerOne));
        const QByteArray saved = FullHistoryGame();
        RecordingDialogs dialogs;
        StartAfresh({{QStringLiteral("Save1.drb"), saved}});
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(Form1->State().Score, SavedGame::kMaxHistoryTop * 7);
        QCoreApplication::processEvents(); // the start-up's registry writes end
        QVERIFY(dialogs.messages.isEmpty());
        // An undo: the game changed, so the close saves it.
        ClickOn(FormUser->BtnUPlay);
        ClickOn(Form1->BtnBack);
        QVERIFY(Form1->Engine().Moves.HistoryPos < SavedGame::kMaxHistoryTop);

        {
            SmallDisk disk(room);
            ClickClose();
        }

        QVERIFY(!Form1->isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].startsWith(
                     QStringLiteral("Nie można zapisać pliku \"%1Save1.drb\".").arg(UsersFolder())),
                 qPrintable(dialogs.messages[0]));
        QVERIFY2(dialogs.messages[0].endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(dialogs.messages[0]));
        QCOMPARE(FileBytes(UsersFolder() + "Save1.drb"), saved);
        QCOMPARE(QDir(UsersFolder()).entryList({QStringLiteral("Save1*")}, QDir::Files | QDir::Hidden),
                 QStringList{"Save1.drb"});
    }

    /// A named pipe or a folder where the saved game should be is never waited on nor read: it is
    /// set aside as a damaged saved game is, told once, and the player gets a new game that Play
    /// and the close button take as any other.
    void savedGameThatIsNoFileIsSetAside_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("folder") << false;
    }
    void savedGameThatIsNoFileIsSetAside() {
        QFETCH(bool, pipe);
        TempRegistry registry;
        QVERIFY(registry.Write(kPlayerOne));
        QDir(UsersFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(UsersFolder()));
        const QString path = UsersFolder() + "Save1.drb";
        if (pipe)
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path + "/inside"));
        RecordingDialogs dialogs;
        QStandardPaths::setTestModeEnabled(true);
        RegistryStore::instance().reload();
        StartGame();

        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        const QStringList aside = QDir(UsersFolder()).entryList({QStringLiteral("Save1.drb.damaged-*")},
                                                                QDir::AllEntries | QDir::System);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QFileInfo(UsersFolder() + aside[0]).isDir(), !pipe); // kept as it was
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(aside[0]), qPrintable(dialogs.messages[0]));
        QTRY_VERIFY(Form1->DXTimer->Enabled());

        QVERIFY(QTest::qWaitForWindowExposed(FormUser));
        ClickOn(FormUser->BtnUPlay);
        QTRY_VERIFY(!FormUser->isVisible());
        ClickOn(Form1->BtnRestart); // a game changed since it was read is the one saved
        ClickClose();
        QVERIFY(!Form1->isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(LoadSavedGameFile(path).State, SavedGameLoad::Loaded);
    }

    /// A named pipe among the ball sets gets no item and does not hold up start-up.
    void namedPipeAmongBallSetsIsSkipped() {
        QTemporaryDir program;
        Paths::setProgramFolderForTests(program.path() + "/");
        auto restore = qScopeGuard([] { Paths::setProgramFolderForTests({}); });
        QVERIFY(QDir().mkpath(program.filePath("Balls")));
        QCOMPARE(mkfifo(QFile::encodeName(program.filePath("Balls/Pipe.png")).constData(), 0600), 0);
        QImage tiles(43 * 7, 43, QImage::Format_ARGB32);
        tiles.fill(Qt::blue);
        QVERIFY(tiles.save(program.filePath("Balls/Real.png"), "PNG"));

        TempRegistry registry;
        RecordingDialogs dialogs;
        StartAfresh();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QStringList sets;
        for (int i = 0; i < FrmSet->BallsList->count(); ++i)
            sets << FrmSet->BallsList->itemText(i);
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets.last(), QStringLiteral("Real.png"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    /// A shutdown while a start-up error box waits for its answer, in the real game whose box runs
    /// a loop of its own: no player is loaded yet, so nothing is there to save, and the game ends
    /// at once, by the signal, leaving the stored settings as they were.
    void signalWhileAStartUpBoxWaitsEndsTheGameAtOnce_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalWhileAStartUpBoxWaitsEndsTheGameAtOnce() {
        QFETCH(int, signal);
        QTemporaryDir home;
        const QString registryFile = home.filePath(".config/Drubbo/registry.reg");
        QVERIFY(QDir().mkpath(home.filePath(".config/Drubbo")));
        QVERIFY(QDir().mkpath(home.filePath(".local/share/Drubbo/Users")));
        const QByteArray stored = kPlayerOne.left(kPlayerOne.indexOf("\n\n[", kHeader.size())) +
                                  "\n\"GrafikError\"=dword:00000000\n\"ECountry\"=dword:00000001\n";
        {
            QFile file(registryFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        env.insert("XDG_DATA_HOME", home.filePath(".local/share"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        game.setProcessEnvironment(env);
        QByteArray output;
        connect(&game, &QProcess::readyReadStandardError, this, [&] { output += game.readAllStandardError(); });
        game.start(QStringLiteral(DRUBBO_GAME), {});
        QVERIFY(game.waitForStarted());
        // The error is logged as its box opens.
        QTRY_VERIFY_WITH_TIMEOUT(output.contains("Invalid data type for 'ECountry'"), 30'000);
        QTest::qWait(300);
        QCOMPARE(game.state(), QProcess::Running);

        QCOMPARE(::kill(pid_t(game.processId()), signal), 0);
        QVERIFY2(game.waitForFinished(10'000), output.constData());
        QCOMPARE(game.exitStatus(), QProcess::CrashExit); // ended by the signal itself
        QFile file(registryFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
        QVERIFY(QDir(home.filePath(".local/share/Drubbo/Users")).isEmpty());
    }

    /// A shutdown, a logout or Ctrl+C closes the game as its close button does, saving the game.
    /// When the settings cannot be stored then, the failure is logged: no box waits for an answer
    /// that nobody gives.
    void terminationSignalsCloseTheGameSavingIt_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("unstorable");
        QTest::newRow("SIGTERM") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
        QTest::newRow("SIGTERM, settings that cannot be stored") << int(SIGTERM) << true;
    }
    void terminationSignalsCloseTheGameSavingIt() {
        QFETCH(int, signal);
        QFETCH(bool, unstorable);
        TempRegistry registry;
        QVERIFY(registry.Write(kPlayerOne));
        RecordingDialogs dialogs;
        TerminationSignals ending([](int signal) { CloseGame(signal); });
        StartAfresh();
        ending.listen();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(!QFile::exists(UsersFolder() + "Save1.drb"));
        ClickOn(FormUser->BtnUPlay);
        ClickOn(Form1->BtnRestart); // a game of the player's own, which the close saves
        if (unstorable) {
            QCoreApplication::processEvents(); // the burst of the player's values ends
            QVERIFY(QDir().mkpath(registry.File() + ".lock"));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("not asked.*Failed to set data for .*registry.reg.lock"));
        }

        QCOMPARE(std::raise(signal), 0);

        QTRY_VERIFY(!Form1->isVisible());
        QVERIFY(LoadSavedGameFile(UsersFolder() + "Save1.drb").State == SavedGameLoad::Loaded);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join(u'\n')));
        // A second signal while the game ends does not close it again.
        QCOMPARE(std::raise(signal), 0);
        QTest::qWait(20);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void storedPlayersAndSettingsSurviveStartAndClose() {
        TempRegistry registry;
        QByteArray text = kHeader + "[HKEY_CURRENT_USER\\Software\\Drubbo]\n";
        for (int s = 1; s <= 4; ++s)
            text +=
                QStringLiteral("\"User%1Name\"=\"Gracz %1\"\n\"User%1Year\"=\"19%1%1\"\n").arg(s).toUtf8();
        text += "\"LastUser\"=dword:00000002\n\"GrafikError\"=dword:00000001\n\"ECountry\"=\"Poland\"\n"
                "\"SkinDefault\"=dword:00000000\n\n[HKEY_CURRENT_USER\\Software\\Drubbo\\1]\n";
        for (int r = 0; r < 10; ++r)
            text += QStringLiteral("\"N%1\"=\" 0%1-01-2026\"\n\"P%1\"=dword:%2\n\"NP%1\"=\"5\"\n")
                        .arg(r)
                        .arg(1000 - r * 50, 8, 16, QLatin1Char('0'))
                        .toUtf8();
        text += "\"WWWScore5\"=\"record\"\n";
        QVERIFY(registry.Write(text));
        RegistryStore::instance().reload();

        // Every value as stored, read through the registry itself.
        const auto snapshot = [] {
            QStringList values;
            Registry reg;
            if (reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\"), false)) {
                for (int s = 1; s <= 4; ++s)
                    values << reg.ReadString(QStringLiteral("User%1Name").arg(s))
                           << reg.ReadString(QStringLiteral("User%1Year").arg(s));
                values << QString::number(reg.ReadInteger(QStringLiteral("LastUser")))
                       << QString::number(reg.ReadInteger(QStringLiteral("GrafikError")))
                       << reg.ReadString(QStringLiteral("ECountry"));
            }
            if (reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\1"), false)) {
                for (int r = 0; r < 10; ++r)
                    values << reg.ReadString(QStringLiteral("N%1").arg(r))
                           << QString::number(reg.ReadInteger(QStringLiteral("P%1").arg(r)))
                           << reg.ReadString(QStringLiteral("NP%1").arg(r));
                values << reg.ReadString(QStringLiteral("WWWScore5"));
            }
            return values;
        };
        const QStringList before = snapshot();
        QCOMPARE(before.size(), 8 + 3 + 31);
        QCOMPARE(before.first(), QStringLiteral("Gracz 1"));

        RecordingDialogs dialogs;
        StartAfresh();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        ClickClose();
        QVERIFY(!Form1->isVisible());
        QVERIFY(dialogs.messages.isEmpty());

        RegistryStore::instance().reload();
        QCOMPARE(snapshot(), before);
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestErrors)
#include "test_errors.moc"
