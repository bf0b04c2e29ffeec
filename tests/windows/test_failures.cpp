// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/QVPngButton.h"
#include "game/Forms.h"
#include "game/Startup.h"
#include "game/core/Countries.h"
#include "game/core/GameRegistry.h"
#include "game/core/OwnList.h"
#include "game/core/PlayerSession.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/core/Paths.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "platform/gui/widgets/Label.h"
#include "tests/common/BlockedRegistry.h"
#include "tests/common/ClickOn.h"
#include "tests/common/GuardedTestMain.h"
#include "tests/common/MoveOnPair.h"
#include "tests/common/RecordingDialogs.h"
#include "tests/common/SmallDisk.h"
#include "tests/common/TempRegistry.h"
#include "tests/common/UnusualFile.h"

#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>

using namespace GameRegistry;

namespace {
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n\n";

/// Four named players Ann, Ben, Cy and Di, born 1991 to 1994, each with a key of their own
/// (a stored list of 1000 down to 550 points and a skin choice), Ann played last.
QByteArray FourPlayers(const QByteArray& mainExtra = {}) {
    QByteArray text = kHeader + "[HKEY_CURRENT_USER\\Software\\Drubbo]\n";
    const QStringList names = {"Ann", "Ben", "Cy", "Di"};
    for (int s = 1; s <= 4; ++s)
        text += QStringLiteral("\"User%1Name\"=\"%2\"\n\"User%1Year\"=\"199%1\"\n").arg(s).arg(names[s - 1]).toUtf8();
    text += "\"LastUser\"=dword:00000001\n\"GrafikError\"=dword:00000000\n\"ECountry\"=\"Poland\"\n" + mainExtra;
    for (int s = 1; s <= 4; ++s) {
        text += QStringLiteral("\n[HKEY_CURRENT_USER\\Software\\Drubbo\\%1]\n").arg(s).toUtf8();
        for (int r = 0; r < 10; ++r)
            text += QStringLiteral("\"N%1\"=\" 0%1-02-2026\"\n\"P%1\"=dword:%2\n\"NP%1\"=\"5\"\n")
                        .arg(r)
                        .arg(1000 - r * 50, 8, 16, QLatin1Char('0'))
                        .toUtf8();
        text += "\"UserSkin\"=dword:00000000\n\"UserBalls\"=dword:00000000\n";
    }
    return text;
}

QString UsersFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo/Users/";
}

/// Starts the game on `registry` holding `text`, with an empty players' folder.
void StartOn(TempRegistry& registry, const QByteArray& text) {
    QStandardPaths::setTestModeEnabled(true);
    QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Drubbo");
    data.removeRecursively();
    data.mkpath(QStringLiteral("Users"));
    QVERIFY(registry.Write(text));
    RegistryStore::instance().reload();
    StartGame();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void ClearUsers() {
    QDir(UsersFolder()).removeRecursively();
}

QString StoredText(const QString& key, const QString& name) {
    Registry reg;
    return reg.OpenKey(key, false) ? reg.ReadString(name) : QString();
}

/// Every name, year and list value of the four players and the main settings, as stored.
QStringList Snapshot() {
    RegistryStore::instance().reload();
    QStringList values;
    Registry reg;
    if (reg.OpenKey(MainKey(), false)) {
        for (int s = 1; s <= 4; ++s)
            values << reg.ReadString(QStringLiteral("User%1Name").arg(s)) << reg.ReadString(QStringLiteral("User%1Year").arg(s));
        values << reg.ReadString(QStringLiteral("ECountry"));
    }
    for (int s = 1; s <= 4; ++s) {
        if (!reg.OpenKey(PlayerKey(s), false)) continue;
        for (int r = 0; r < 10; ++r)
            values << reg.ReadString(QStringLiteral("N%1").arg(r)) << QString::number(reg.ReadInteger(QStringLiteral("P%1").arg(r)));
        values << QString::number(reg.ReadInteger(QStringLiteral("UserSkin")));
    }
    return values;
}

/// A program folder with skins "AA", "A" and "B"; B gives the player window's photo a blue picture.
void MakeSkins(const QTemporaryDir& program) {
    for (const char* name : {"AA", "A", "B"}) {
        QDir().mkpath(program.filePath(QStringLiteral("Skins/%1").arg(QLatin1String(name))));
        QFile all(program.filePath(QStringLiteral("Skins/%1/skin.all").arg(QLatin1String(name))));
        QVERIFY(all.open(QIODevice::WriteOnly));
        all.write(QByteArray("[BtnUser2]\nCaption=from ") + name + "\n");
        if (QByteArray(name) == "B") all.write("[UserPhoto]\nImage=blue.png\n");
    }
    QImage blue(80, 80, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(program.filePath(QStringLiteral("Skins/B/blue.png"))));
    QDir().mkpath(program.filePath(QStringLiteral("Balls")));
}

void ChooseSkin(const QString& name) {
    FrmSet->show();
    QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
    FrmSet->SkinList->setFocus();
    const int target = FrmSet->SkinList->findText(name);
    while (FrmSet->SkinList->currentIndex() < target)
        QTest::keyClick(FrmSet->SkinList, Qt::Key_Down);
    while (FrmSet->SkinList->currentIndex() > target)
        QTest::keyClick(FrmSet->SkinList, Qt::Key_Up);
    QCOMPARE(FrmSet->SkinList->Text(), name);
}

/// A registry file's values, each as "[key] line" the way the game writes them.
QSet<QString> ValueLines(const QByteArray& file) {
    QSet<QString> lines;
    QString key;
    for (const QString& line : QString::fromUtf8(file).split(u'\n')) {
        if (line.startsWith(u'['))
            key = line.toCaseFolded();
        else if (line.startsWith(u'"'))
            lines.insert(key + u' ' + line);
    }
    return lines;
}

/// The values of `before` that `after` no longer holds as they were.
QStringList Lost(const QByteArray& before, const QByteArray& after) {
    QStringList lost = (ValueLines(before) - ValueLines(after)).values();
    lost.sort();
    return lost;
}

/// `file` with the value `name` of player `slot`'s key set to `data` (as written after "=").
QByteArray SetInPlayerKey(QByteArray file, int slot, const QByteArray& name, const QByteArray& data) {
    const QByteArray header = QStringLiteral("[HKEY_CURRENT_USER\\Software\\Drubbo\\%1]\n").arg(slot).toUtf8();
    const qsizetype start = file.indexOf(header);
    const qsizetype at = file.indexOf("\n\"" + name + "\"=", start) + 1;
    const qsizetype end = file.indexOf("\n[", start);
    if (start < 0 || at <= 0 || (end >= 0 && at > end)) return file;
    return file.replace(at, file.indexOf('\n', at) - at, "\"" + name + "\"=" + data);
}

QByteArray Dword(int n) {
    return "dword:" + QByteArray::number(n, 16).rightJustified(8, '0');
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

/// What the player keeps when a step of the game fails: names, scores, skins, a usable window.
class TestFailures : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QStandardPaths::setTestModeEnabled(true);
        ClearUsers();
        MakeSkins(m_program);
        Paths::setProgramFolderForTests(m_program.path() + "/");
    }
    void cleanup() {
        DestroyGameWindows();
        Paths::setProgramFolderForTests({});
        RegistryStore::instance().setFilePath(RegistryStore::defaultFilePath());
    }

    void recordThatCannotBeStoredLeavesTheWindowUsable() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartOn(registry, FourPlayers());
        const QStringList before = Snapshot();
        Form1->State().Score = 3000;
        Form1->State().NewRecord = true;
        {
            // No write gets through.
            BlockedRegistry blocked;
            QVERIFY(blocked.IsValid());

            ClickOn(Form1->BtnRestart);
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY(Form1->isEnabled());
            QCOMPARE(Session().ScoreToSave, 0);
            QCOMPARE(Form1->Punkty->Caption(), QStringLiteral("0")); // the new board came
            QVERIFY(Form1->State().BoardBalls[KtorySpeed(1, kMaxRows)].Kind > 0);

            // The window takes clicks again: a level button starts its game.
            ClickOn(Form1->BtnLevel1);
            QCOMPARE(Form1->State().GameLevel, 0);
        }
        QCOMPARE(RegistryStore::instance().filePath(), registry.File());
        QCOMPARE(Snapshot(), before);
    }

    void failedLoadKeepsTheChosenPlayerInTheNameBox() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        QDir().mkpath(UsersFolder());
        StartOn(registry, FourPlayers());
        // Unreadable: a saved game whose every opening fails, also for root (a folder or a pipe
        // would be set aside). A write lease held here makes an opening that must not wait fail.
        QFile unreadable(UsersFolder() + "Save2.drb");
        QVERIFY(unreadable.open(QIODevice::WriteOnly));
        unreadable.write("kept");
        QVERIFY(unreadable.flush());
        const auto ignoredBreak = std::signal(SIGIO, SIG_IGN); // the lease's holder is told of each try
        const auto restore = qScopeGuard([&] {
            ::fcntl(unreadable.handle(), F_SETLEASE, F_UNLCK);
            std::signal(SIGIO, ignoredBreak);
        });
        if (::fcntl(unreadable.handle(), F_SETLEASE, F_WRLCK) != 0) QSKIP("no file leases here");
        const QStringList before = Snapshot();

        ClickOn(FormUser->BtnUser[2]);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(Session().CurrentPlayer, 2);
        QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Ben"));
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(FormUser->BtnUser[n]->Down(), n == 2);
        QTest::keyClicks(FormUser->EUserName, QStringLiteral("ny"));
        QCOMPARE(FormUser->BtnUser[2]->Caption(), QStringLiteral("Benny"));
        QCOMPARE(FormUser->BtnUser[1]->Caption(), QStringLiteral("Ann"));

        Form1->close();
        QStringList expected = before;
        expected[2] = QStringLiteral("Benny");
        QCOMPARE(Snapshot(), expected);
        QCOMPARE(QFileInfo(UsersFolder() + "Save2.drb").size(), 4); // not saved over
    }

    void namesThatCannotBeStoredStillLetTheSelectionHappen() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartOn(registry, FourPlayers());
        FormUser->EUserName->selectAll();
        QTest::keyClicks(FormUser->EUserName, QStringLiteral("Zofia"));
        {
            BlockedRegistry blocked;
            QVERIFY(blocked.IsValid());

            ClickOn(FormUser->BtnUser[3]);
            // Told: the names, and the new player's list, that could not be stored.
            QCOMPARE(dialogs.messages.size(), 2);
            QCOMPARE(Session().CurrentPlayer, 3);
            QCOMPARE(FormUser->EUserName->text(), QStringLiteral("Cy"));
            for (int n = 1; n <= 5; ++n)
                QCOMPARE(FormUser->BtnUser[n]->Down(), n == 3);
            QCOMPARE(FormUser->BtnUser[1]->Caption(), QStringLiteral("Zofia"));
        }

        // Once the registry takes writes again, the rename is stored with the next selection.
        QCOMPARE(RegistryStore::instance().filePath(), registry.File());
        ClickOn(FormUser->BtnUser[2]);
        QCOMPARE(dialogs.messages.size(), 2);
        QCOMPARE(StoredText(MainKey(), QStringLiteral("User1Name")), QStringLiteral("Zofia"));
    }

    void wrongTypedSettingAtStart_data() {
        QTest::addColumn<QByteArrayList>("edits"); // pairs: stored line, its wrong-typed form
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("country");
        QTest::newRow("toggle as text")
            << QByteArrayList{"\"GrafikError\"=dword:00000000", "\"GrafikError\"=\"1\"",
                              "\"LastUser\"=dword:00000001", "\"LastUser\"=dword:00000002"}
            << "Invalid data type for 'GrafikError'" << 2 << "Poland";
        QTest::newRow("last player as text")
            << QByteArrayList{"\"LastUser\"=dword:00000001", "\"LastUser\"=\"2\""}
            << "Invalid data type for 'LastUser'" << 1 << "Poland";
        QTest::newRow("country as a number")
            << QByteArrayList{"\"ECountry\"=\"Poland\"", "\"ECountry\"=dword:00000001",
                              "\"LastUser\"=dword:00000001", "\"LastUser\"=dword:00000003"}
            << "Invalid data type for 'ECountry'" << 3 << CountryName(DefaultCountryRow());
        // Read again at every player's load, told at the first.
        QTest::newRow("default skin as text")
            << QByteArrayList{"\"LastUser\"=dword:00000001", "\"LastUser\"=dword:00000001\n\"SkinDefault\"=\"1\""}
            << "Invalid data type for 'SkinDefault'" << 1 << "Poland";
    }

    /// A value that cannot be read is told and falls back to its default, and only that value:
    /// the stored player is selected as on any start, and nothing stored is written over.
    void wrongTypedSettingAtStart() {
        QFETCH(QByteArrayList, edits);
        QFETCH(QString, message);
        QFETCH(int, slot);
        QFETCH(QString, country);
        TempRegistry registry;
        RecordingDialogs dialogs;
        QByteArray text = FourPlayers();
        for (int i = 0; i + 1 < edits.size(); i += 2)
            text.replace(edits[i], edits[i + 1]);
        StartOn(registry, text);
        const QByteArray seeded = registry.Read();
        QCOMPARE(dialogs.messages, QStringList{message});

        const QString name = QStringList{"Ann", "Ben", "Cy", "Di"}[slot - 1];
        QCOMPARE(Session().CurrentPlayer, slot);
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(FormUser->BtnUser[n]->Down(), n == slot);
        QCOMPARE(FormUser->EUserName->text(), name);
        QCOMPARE(FormUser->EUserYear->text(), QStringLiteral("199%1").arg(slot));
        QCOMPARE(Form1->BtnListOne->Caption(), name);
        QVERIFY(QFileInfo::exists(UsersFolder() + QStringLiteral("%1.jpg").arg(slot))); // the photo came
        QCOMPARE(FormUser->ECountry->Text(), country);
        QCOMPARE(Session().Own[0].Points, PointsText(1000));

        // Typing renames the player shown, nobody else.
        QTest::keyClicks(FormUser->EUserName, QStringLiteral("ie"));
        QCOMPARE(FormUser->BtnUser[slot]->Caption(), name + "ie");
        ClickOn(FormUser->BtnUPlay);
        Form1->close();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(Lost(seeded, registry.Read()),
                 QStringList{QStringLiteral("[hkey_current_user\\software\\drubbo] \"User%1Name\"=\"%2\"").arg(slot).arg(name)});
        QCOMPARE(StoredText(MainKey(), QStringLiteral("User%1Name").arg(slot)), name + "ie");
    }

    /// Two copies of the game on one player: the copy that closes last and changed nothing
    /// leaves the settings, the list and the saved game that the other copy stored meanwhile.
    void aCopyThatChangedNothingWritesNothingBack() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartOn(registry, FourPlayers());
        ClickOn(FormUser->BtnUPlay);
        MoveOnPair(1);
        Form1->close();
        const QString save = UsersFolder() + "Save1.drb";
        QVERIFY(QFileInfo::exists(save));
        DestroyGameWindows();

        // This copy starts on Ann's game and touches nothing.
        RegistryStore::instance().reload();
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        ClickOn(FormUser->BtnUPlay);

        // Meanwhile the other copy plays Ann, changes every setting and closes.
        QByteArray other = registry.Read();
        other.replace("\"ECountry\"=\"Poland\"", "\"ECountry\"=\"Germany\"");
        other.replace("\"GrafikError\"=dword:00000000", "\"GrafikError\"=dword:00000001");
        other.replace("\"LastUser\"=dword:00000001", "\"LastUser\"=dword:00000003");
        other = SetInPlayerKey(other, 1, "UserSkin", Dword(2));
        other = SetInPlayerKey(other, 1, "UserSkinName", "\"B\"");
        other = SetInPlayerKey(other, 1, "Punkty", Dword(777));
        other = SetInPlayerKey(other, 1, "P0", Dword(1001));
        QVERIFY(other.contains("\"Punkty\"=" + Dword(777)));
        QVERIFY(registry.Write(other));
        const QByteArray otherGame = FileBytes(save).left(5) + QByteArray(245, '\2');
        QFile game(save);
        QVERIFY(game.open(QIODevice::WriteOnly));
        game.write(otherGame);
        game.close();

        Form1->close();
        QCOMPARE(Lost(other, registry.Read()), QStringList());
        QCOMPARE(FileBytes(save), otherGame);
        QCOMPARE(dialogs.messages, QStringList());
    }

    /// A player without a saved game gets one at the close even when nothing was played, so the
    /// next start deals the same board.
    void anUntouchedGameIsSavedWhenNoneIsStored_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("new player") << kHeader;
        QTest::newRow("player without a saved game") << FourPlayers();
    }
    void anUntouchedGameIsSavedWhenNoneIsStored() {
        QFETCH(QByteArray, stored);
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartOn(registry, stored);
        ClickOn(FormUser->BtnUPlay);
        const auto board = Form1->State().BoardBalls;
        ClickOn(Form1->BtnClose);
        QVERIFY(!Form1->isVisible());
        QVERIFY(QFileInfo::exists(UsersFolder() + "Save1.drb"));
        DestroyGameWindows();

        RegistryStore::instance().reload();
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        ClickOn(FormUser->BtnUPlay);
        for (int k = 1; k <= kCellCount; ++k)
            QCOMPARE(Form1->State().BoardBalls[k].Kind, board[k].Kind);
        QCOMPARE(dialogs.messages, QStringList());
    }

    /// A score is entered into the player's list as stored now, with the other copy's rows.
    void aScoreJoinsTheListAnotherCopyStored() {
        TempRegistry registry;
        StartOn(registry, FourPlayers());
        ClickOn(FormUser->BtnUPlay);
        // The other copy recorded 1100 for Ann: her list is 1100, 1000, ... 600.
        QByteArray other = registry.Read();
        for (int r = 0; r < 10; ++r)
            other = SetInPlayerKey(other, 1, "P" + QByteArray::number(r), Dword(r == 0 ? 1100 : 1050 - r * 50));
        QVERIFY(registry.Write(other));

        Form1->State().Score = 1050;
        Form1->State().NewRecord = true;
        ClickOn(Form1->BtnRestart);
        Registry reg;
        QVERIFY(reg.OpenKey(PlayerKey(1), false));
        QCOMPARE(reg.ReadInteger(QStringLiteral("P0")), 1100);
        QCOMPARE(reg.ReadInteger(QStringLiteral("P1")), 1050);
        QCOMPARE(reg.ReadInteger(QStringLiteral("P2")), 1000);
        QCOMPARE(Session().Own[0].Points, PointsText(1100)); // and the list shown is that one
    }

    void configFolderThatRefusesWrites_data() {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<bool>("returning");
        QTest::addColumn<QString>("button");
        QTest::newRow("folder is a file, first start") << "folder" << false << "BtnUPlay";
        QTest::newRow("registry.reg a folder, first start") << "reg-folder" << false << "BtnUClose";
        QTest::newRow("registry.reg a pipe, first start") << "reg-pipe" << false << "BtnUPlay";
        QTest::newRow("no file can be written, returning player") << "new" << true << "BtnUPlay";
        QTest::newRow("no file can be written, returning player closes") << "new" << true << "BtnUClose";
        // Another program's things where the lock belongs.
        QTest::newRow("lock a folder, first start") << "lock-folder" << false << "BtnUPlay";
        QTest::newRow("lock a folder, returning player") << "lock-folder" << true << "BtnUPlay";
        QTest::newRow("lock a pipe, returning player") << "lock-pipe" << true << "BtnUClose";
    }

    /// Nothing can be stored, but every named player can still be played and the game closed;
    /// the stored values are all kept.
    void configFolderThatRefusesWrites() {
        QFETCH(QString, blocker);
        QFETCH(bool, returning);
        QFETCH(QString, button);
        TempRegistry registry;
        RecordingDialogs dialogs;
        QVERIFY(registry.Write(returning ? FourPlayers() : QByteArray()));
        QVERIFY(QFile::remove(registry.File()));
        std::optional<BlockedRegistry> blocked;
        std::optional<PipeWatchdog> watchdog;
        if (blocker == "folder") {
            blocked.emplace();
            QVERIFY(blocked->IsValid());
        } else if (blocker == "reg-folder") {
            QVERIFY(QDir().mkpath(registry.File()));
        } else if (blocker == "reg-pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(registry.File()).constData(), 0600), 0);
        } else if (blocker.startsWith(u"lock")) {
            if (returning) QVERIFY(registry.Write(FourPlayers()));
            const QString lock = registry.File() + ".lock";
            if (blocker == "lock-folder") QVERIFY(QDir().mkpath(lock));
            else QCOMPARE(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
            watchdog.emplace(lock, 10);
        } else {
            // Run as root, a read-only folder still takes writes. A file whose name leaves no
            // room for its temporary file's longer one refuses every one of them the same way.
            const QString file = registry.Folder() + u'/' + QString(245, u'r');
            QVERIFY(registry.Write(FourPlayers()));
            QVERIFY(QFile::rename(registry.File(), file));
            RegistryStore::instance().setFilePath(file);
        }
        const QByteArray seeded = returning ? FileBytes(RegistryStore::instance().filePath()) : QByteArray();
        QDir(UsersFolder()).removeRecursively();
        QDir().mkpath(UsersFolder());
        RegistryStore::instance().reload();
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        if (!returning) QVERIFY(!dialogs.messages.isEmpty()); // told at the start

        for (int slot : {2, 1}) {
            if (!FormUser->isVisible()) ClickOn(Form1->BtnUserChange);
            QVERIFY(QTest::qWaitForWindowExposed(FormUser));
            ClickOn(FormUser->BtnUser[slot]);
            ClickOn(FormUser->findChild<QWidget*>(button));
            QVERIFY(!FormUser->isVisible());
            QCOMPARE(Session().CurrentPlayer, slot);
            QVERIFY(Form1->isEnabled());
        }
        const int shown = dialogs.messages.size();
        MoveOnPair(1);
        QVERIFY(Form1->State().Score > 0);
        QCOMPARE(dialogs.messages.size(), shown);
        ClickOn(Form1->BtnClose);
        QVERIFY(!Form1->isVisible());
        // The saved game is a file of its own, and was kept.
        QVERIFY(QFileInfo::exists(UsersFolder() + "Save1.drb"));
        if (returning) QCOMPARE(FileBytes(RegistryStore::instance().filePath()), seeded);
        // Every box says why.
        if (blocker.startsWith(u"lock")) {
            QVERIFY(dialogs.messages.size() > shown); // the close's stores
            for (const QString& message : std::as_const(dialogs.messages))
                QVERIFY2(message.contains(registry.File() + ".lock"), qPrintable(message));
        }
    }

    /// When the disk is full, neither the saved game nor the settings can be stored at the close:
    /// the player is told of both, in one box, and the game still ends.
    void everyStoreThatFailsAtTheCloseIsTold() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        StartOn(registry, FourPlayers());
        ClickOn(FormUser->BtnUPlay);
        MoveOnPair(1); // a game of this copy's, which the close saves with its score
        QVERIFY(dialogs.messages.isEmpty());
        {
            SmallDisk full(0);
            ClickOn(Form1->BtnClose);
        }
        QVERIFY(!Form1->isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        const QString told = dialogs.messages[0];
        QVERIFY2(told.contains("registry.reg. File too large") && told.contains("Save1.drb\". File too large"), qPrintable(told));
        QVERIFY(!QFileInfo::exists(UsersFolder() + "Save1.drb"));
    }

    void typedNameAndPhotoSurviveASkinChange() {
        TempRegistry registry;
        StartOn(registry, FourPlayers());
        const QStringList before = Snapshot();
        const QImage photo = FormUser->UserPhoto->picture().image();
        FormUser->EUserName->selectAll();
        QTest::keyClicks(FormUser->EUserName, QStringLiteral("Zofia"));
        ChooseSkin(QStringLiteral("B"));

        QCOMPARE(FormUser->BtnUser[1]->Caption(), QStringLiteral("Zofia"));
        QCOMPARE(FormUser->BtnUser[2]->Caption(), QStringLiteral("Ben")); // not the skin's caption
        QCOMPARE(Form1->BtnListOne->Caption(), QStringLiteral("Zofia"));
        QCOMPARE(FormUser->UserPhoto->picture().image().pixel(40, 40), photo.pixel(40, 40));
        QCOMPARE(Session().Photo.pixel(40, 40), photo.pixel(40, 40));
        Form1->close();
        QCOMPARE(StoredText(MainKey(), QStringLiteral("User1Name")), QStringLiteral("Zofia"));
        // Everything else as it was, but the name typed and the skin chosen.
        QStringList expected = before;
        expected[0] = QStringLiteral("Zofia");
        const int skinOfAnn = 9 + 20; // after the names, years and country: Ann's ten rows
        expected[skinOfAnn] = QString::number(FrmSet->SkinList->findText(QStringLiteral("B")));
        QCOMPARE(Snapshot(), expected);
    }

    void storedNamesLongerThanTheBoxesStayWhole() {
        TempRegistry registry;
        const QString longName(300, u'x');
        QByteArray text = FourPlayers();
        text.replace("\"User1Name\"=\"Ann\"", "\"User1Name\"=\"" + longName.toUtf8() + "\"");
        text.replace("\"User1Year\"=\"1991\"", "\"User1Year\"=\"abcdefgh\"");
        StartOn(registry, text);
        QCOMPARE(Session().CurrentPlayerName, longName);
        ClickOn(FormUser->BtnUser[2]);
        ClickOn(FormUser->BtnUser[1]);
        Form1->close();
        QCOMPARE(StoredText(MainKey(), QStringLiteral("User1Name")), longName);
        QCOMPARE(StoredText(MainKey(), QStringLiteral("User1Year")), QStringLiteral("abcdefgh"));
    }

    void finishedGameKeepsItsColourCountWhenTheLevelChanges() {
        TempRegistry registry;
        StartOn(registry, FourPlayers());
        QCOMPARE(Form1->State().ColourCount, 5);
        Form1->State().Score = 1200;
        Form1->State().NewRecord = true;
        ClickOn(Form1->BtnLevel3); // the 3-colour game comes after the record
        QCOMPARE(Form1->State().ColourCount, 3);
        QCOMPARE(Session().Own[0].Points, PointsText(1200));
        QCOMPARE(Session().Own[0].Colours, QStringLiteral("5"));
        Registry reg;
        QVERIFY(reg.OpenKey(PlayerKey(1), false));
        QVERIFY(Exists(reg, WWWScore(5)));
        QVERIFY(!Exists(reg, WWWScore(3)));
    }

    void levelButtonsFollowAReturningPlayersNewBoard() {
        TempRegistry registry;
        StartOn(registry, FourPlayers());
        ClickOn(Form1->BtnLevel1); // 7 colours for Ann
        QVERIFY(Form1->BtnLevel1->Down());
        Form1->ZapiszUsera();
        QFile::remove(UsersFolder() + "Save2.drb");
        ClickOn(FormUser->BtnUser[2]); // Ben has a key but no saved game: level 1
        QCOMPARE(Form1->State().GameLevel, 1);
        QVERIFY(Form1->BtnLevel2->Down());
        QVERIFY(!Form1->BtnLevel1->Down());
        QVERIFY(FormUser->BtnULevel2->Down());
    }

    void storedSkinFollowsItsNameWhenSkinsAreAdded() {
        TempRegistry registry;
        QByteArray text = FourPlayers();
        // Stored when the list was "A", "B": B at index 1. "AA" came since and sorts first.
        text.replace("[HKEY_CURRENT_USER\\Software\\Drubbo\\1]\n",
                     "[HKEY_CURRENT_USER\\Software\\Drubbo\\1]\n\"UserSkinName\"=\"B\"\n");
        StartOn(registry, text);
        Registry reg;
        reg.OpenKey(PlayerKey(1), true);
        reg.WriteInteger(QStringLiteral("UserSkin"), 1);
        reg.CloseKey();
        ClickOn(FormUser->BtnUser[2]);
        ClickOn(FormUser->BtnUser[1]);
        QCOMPARE(FrmSet->SkinList->Text(), QStringLiteral("B"));
        QVERIFY(Session().CurrentSkinFolder.endsWith(QStringLiteral("Skins/B/")));

        Form1->close();
        QCOMPARE(StoredText(PlayerKey(1), QStringLiteral("UserSkinName")), QStringLiteral("B"));
        QVERIFY(reg.OpenKey(PlayerKey(1), false));
        QCOMPARE(reg.ReadInteger(QStringLiteral("UserSkin")), 2);
    }

    void skinDefaultOfTheWrongTypeStillLetsThePlayerPlay() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        QByteArray text = FourPlayers("\"SkinDefault\"=\"x\"\n");
        text.replace("\"LastUser\"=dword:00000001", "\"LastUser\"=dword:00000003");
        text.replace("[HKEY_CURRENT_USER\\Software\\Drubbo\\3]\n", "[HKEY_CURRENT_USER\\Software\\Drubbo\\Other]\n");
        StartOn(registry, text);
        ClickOn(FormUser->BtnUPlay);
        QVERIFY(!FormUser->isVisible());
        // Told once, at start, and the player plays.
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Invalid data type for 'SkinDefault'")});
        QVERIFY(Session().PlayerLoaded);
    }

    void anotherCopysRenameIsKept() {
        TempRegistry registry;
        StartOn(registry, FourPlayers());
        FormUser->EUserName->selectAll();
        QTest::keyClicks(FormUser->EUserName, QStringLiteral("Ala"));
        // Another copy of the game renames Ben meanwhile and closes.
        QByteArray file = registry.Read();
        QVERIFY(file.contains("\"User2Name\"=\"Ben\""));
        file.replace("\"User2Name\"=\"Ben\"", "\"User2Name\"=\"Bartek\"");
        QVERIFY(registry.Write(file));

        Form1->close();
        QCOMPARE(StoredText(MainKey(), QStringLiteral("User1Name")), QStringLiteral("Ala"));
        QCOMPARE(StoredText(MainKey(), QStringLiteral("User2Name")), QStringLiteral("Bartek"));
    }

    void photoTooLargeToDecodeWholeIsKept() {
        TempRegistry registry;
        QDir().mkpath(UsersFolder());
        QImage big(6000, 6000, QImage::Format_RGB32);
        big.fill(Qt::green);
        QVERIFY(big.save(UsersFolder() + "1.jpg", "JPEG", 50));
        const QByteArray stored = [] {
            QFile f(UsersFolder() + "1.jpg");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        StartOnKeepingUsers(registry, FourPlayers());
        QFile f(UsersFolder() + "1.jpg");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), stored);
        const QColor shown = FormUser->UserPhoto->picture().image().pixelColor(10, 10);
        QVERIFY(shown.green() > 200 && shown.red() < 60);
    }

    void photoThatIsNoPictureIsKeptAside() {
        TempRegistry registry;
        RecordingDialogs dialogs;
        QDir().mkpath(UsersFolder());
        QFile f(UsersFolder() + "1.jpg");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a photo");
        f.close();
        StartOnKeepingUsers(registry, FourPlayers());
        const QStringList aside = QDir(UsersFolder()).entryList({QStringLiteral("1.jpg.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(aside[0]));
    }

    /// A skin that hides every way out of the settings and player windows: removing its folder
    /// gives the player the windows back at the next start.
    void removingATrappingSkinsFolderGivesTheWindowsBack() {
        TempRegistry registry;
        const QString trap = m_program.filePath(QStringLiteral("Skins/Trap"));
        QDir().mkpath(trap);
        QFile all(trap + "/skin.all");
        QVERIFY(all.open(QIODevice::WriteOnly));
        for (const char* name : {"BtnSClose", "BtnSSave", "SkinList", "BtnUClose", "BtnUPlay", "BtnUSetting"})
            all.write(QByteArray("[") + name + "]\nVisible=0\n");
        all.close();
        StartOn(registry, FourPlayers());
        ChooseSkin(QStringLiteral("Trap"));
        QVERIFY(!FrmSet->BtnSClose->isVisibleTo(FrmSet));
        QVERIFY(!FormUser->BtnUPlay->isVisibleTo(FormUser));
        Form1->close();
        DestroyGameWindows();

        QVERIFY(QDir(trap).removeRecursively());
        RegistryStore::instance().reload();
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(FrmSet->BtnSClose->isVisibleTo(FrmSet));
        QVERIFY(FrmSet->SkinList->isVisibleTo(FrmSet));
        QVERIFY(FormUser->BtnUPlay->isVisibleTo(FormUser));
        ClickOn(FormUser->BtnUPlay);
        QVERIFY(!FormUser->isVisible());
    }

private:
    /// As StartOn, but with the players' folder as the test left it.
    static void StartOnKeepingUsers(TempRegistry& registry, const QByteArray& text) {
        QVERIFY(registry.Write(text));
        RegistryStore::instance().reload();
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    QTemporaryDir m_program;
};

DRUBBO_GUARDED_TEST_MAIN(TestFailures)
#include "test_failures.moc"
