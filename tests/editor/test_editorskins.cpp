// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/QVPngButton.h"
#include "editor/FormEdytor.h"
#include "editor/JvBevel.h"
#include "platform/core/PngImage.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvLabel.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/Panel.h"
#include "platform/gui/widgets/PropertyGrid.h"
#include "skin/SkinFormat.h"
#include "skin/StagedFolder.h"
#include "tests/common/CopyFolder.h"
#include "tests/common/GuardedTestMain.h"
#include "tests/common/PlayersOwnFiles.h"
#include "tests/common/PngFiles.h"
#include "tests/common/RecordingDialogs.h"
#include "tests/common/SaveLeftovers.h"
#include "tests/common/UnusualFile.h"
#include "tests/editor/EditorTest.h"

#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpontaneKeyEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QStringList kMainSections = {
    "ImageBgn",   "BtnClose",      "BtnFullscreen", "BtnHide",    "BtnHide2",      "BtnLevel1",
    "BtnLevel2",  "BtnLevel3",     "BtnListALL",    "BtnListOne", "BtnListOnline", "BtnRestart",
    "BtnSetting", "BtnUserChange", "Punkty",        "ImageStart", "ImageQuad",     "ImageScore",
    "LOnline",    "BtnBack",       "BtnNext",       "LRuchVal"};
const QStringList kPlayerSections = {"ImageUBgn",  "BtnUser1",   "UserPhoto", "BtnUSetting", "BtnUser5",
                                     "BtnUser4",   "BtnUser3",   "BtnUser2",  "BtnUPlay",    "BtnULevel3",
                                     "BtnULevel2", "BtnULevel1", "BtnUClose", "EUserYear",   "EUserName"};
const QStringList kSettingsSections = {
    "ImageSBgn",       "SkinScreenShot",  "BtnSSound",    "BtnSSave",          "BtnSInfo",
    "BtnSHide",        "BtnSGrafikError", "BtnSClose",    "BtnSClearScoreALL", "BtnSClearScore7",
    "BtnSClearScore5", "BtnSClearScore3", "BtnSendScore", "SkinList",          "BallsList"};

/// Every file under a folder with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(path, f.readAll());
    }
    return files;
}

} // namespace

/// Saving the mock-ups as a skin, reading a skin into them, and the property grid.
class TestEditorSkins : public EditorTest {
    Q_OBJECT

    QString skinFile(const QString& name) { return m_programFolder.filePath("Skins/" + name + "/skin.all"); }

    QStringList savedLines(const QString& name) {
        QFile f(skinFile(name));
        return f.open(QIODevice::ReadOnly) ? Skin::decodeLines(f.readAll()) : QStringList();
    }

    /// Types the name into the name box and presses Save; returns the messages shown.
    QStringList save(const QString& name, int answer = Dialogs::Yes) {
        RecordingDialogs dialogs;
        dialogs.answer = answer;
        FormEdytor->EDSkinSelect->setText(name);
        QTest::mouseClick(FormEdytor->ButtonSave, Qt::LeftButton);
        return dialogs.messages;
    }

    /// Every file of a skin's folder, by its path inside it.
    QMap<QString, QByteArray> skinFiles(const QString& name) {
        const QString folder = m_programFolder.filePath("Skins/" + name + "/");
        QMap<QString, QByteArray> files;
        const QMap<QString, QByteArray> found = filesUnder(folder);
        for (auto it = found.begin(); it != found.end(); ++it)
            files.insert(it.key().mid(folder.size()), it.value());
        return files;
    }

    /// The skin's folder holding exactly these files.
    void putSkin(const QString& name, const QMap<QString, QByteArray>& files) {
        QDir(m_programFolder.filePath("Skins/" + name)).removeRecursively();
        for (auto it = files.begin(); it != files.end(); ++it)
            writeFile("Skins/" + name + "/" + it.key(), it.value());
    }

    QStringList leftovers() {
        return QDir(m_programFolder.filePath("Skins"))
            .entryList({".~drubbo-saving-*"}, QDir::AllEntries | QDir::Hidden);
    }

    QTreeWidget* grid() { return FormEdytor->JInsp->findChild<QTreeWidget*>(); }

    /// Presses the edit button of a row of the property grid.
    void pressRowButton(const QString& name) {
        const auto found = grid()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        grid()->scrollToItem(found.first());
        const QRect rect = grid()->visualItemRect(found.first());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          QPoint(grid()->columnViewportPosition(1) + 10, rect.center().y()));
        QWidget* editor = grid()->itemWidget(found.first(), 1);
        QToolButton* dots = editor ? editor->findChild<QToolButton*>() : nullptr;
        QVERIFY(dots);
        QTest::mouseClick(dots, Qt::LeftButton);
    }

    /// Clicks a row of the property grid: its value cell, which opens the row's editor, or its name.
    QTreeWidgetItem* clickRow(const QString& name, bool onName = false) {
        const auto found = grid()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
        if (found.isEmpty()) return nullptr;
        grid()->scrollToItem(found.first());
        const QRect rect = grid()->visualItemRect(found.first());
        const int x = onName ? grid()->columnViewportPosition(0) + 20 : grid()->columnViewportPosition(1) + 10;
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
        return found.first();
    }

    /// Types on the keyboard: the keys go wherever the window sends them.
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(FormEdytor->windowHandle(), c.toLatin1());
    }

    /// Turns the mouse wheel over a point of a widget, as the window system does: to the widget
    /// under the pointer, passed up to its parents while none of them takes it.
    void turnWheel(QWidget* over, QPoint at, int notches) {
        QWidget* window = over->window();
        const QPoint inWindow = over->mapTo(window, at);
        QWidget* target = window->childAt(inWindow);
        QVERIFY(target);
        const QPoint local = target->mapFrom(window, inWindow);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent wheel(local, target->mapToGlobal(local), {}, {0, notches < 0 ? -120 : 120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            QApplication::sendEvent(target, &wheel);
        }
    }

    /// Picks a name in the control list with the keyboard, as the author does.
    void pickControl(const QString& name) {
        QComboBox* combo = FormEdytor->ComboComp;
        combo->setFocus();
        const int at = combo->findText(name);
        QVERIFY(at > 0);
        combo->setCurrentIndex(at - 1);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), name);
    }

private slots:
    void cleanup() {
        delete FormEdytor;
        Paths::setProgramFolderForTests({});
    }

    /// Before any skin: the design's look, with no skins folder until the first save makes it.
    void savingTheDesignLook() {
        start({});
        QCOMPARE(FormEdytor->ListSkin->count(), 0);
        FormEdytor->EDEditAutor->setText(QStringLiteral("Ala"));
        QCOMPARE(save("Mine"), QStringList{"Skin \"Mine\" Saved."});
        const QStringList lines = savedLines("Mine");
        QCOMPARE(lines.mid(0, 3), (QStringList{"Version=1", "Autor=Ala", "[Board]"}));
        const QRect board = FormEdytor->Board->geometry();
        QCOMPARE(lines.mid(3, 4),
                 (QStringList{"Left=" + QString::number(board.x()), "Top=" + QString::number(board.y()),
                              "Width=" + QString::number(board.width()),
                              "Height=" + QString::number(board.height())}));

        QStringList sections;
        for (const QString& line : lines)
            if (line.startsWith('[') && line != "[Board]" && line != "[Messages]")
                sections << line.mid(1, line.size() - 2);
        // Main window, player window, settings window; each window's boxes last.
        QCOMPARE(sections, kMainSections + kPlayerSections + kSettingsSections);

        QCOMPARE(lines.mid(lines.indexOf("[Messages]") + 1, 2), (QStringList{"1=Gratulacje!", "2=Czas"}));
        QVERIFY(lines.contains("GlyphUp=BtnRestart_GlyphUp.png"));
        QVERIFY(QFile::exists(m_programFolder.filePath("Skins/Mine/BtnRestart_GlyphUp.png")));
        QVERIFY(QFile::exists(m_programFolder.filePath("Skins/Mine/ImageBgn.png")));
    }

    void memoLinesBecomeEntriesOneToFifteen_data() {
        QTest::addColumn<int>("memoLines");
        QTest::newRow("17 lines") << 17;
        QTest::newRow("12 lines") << 12;
    }
    void memoLinesBecomeEntriesOneToFifteen() {
        QFETCH(int, memoLines);
        start({});
        QStringList memo;
        for (int n = 1; n <= memoLines; ++n)
            memo << QStringLiteral("text %1").arg(n);
        FormEdytor->MemoKom->setPlainText(memo.join('\n'));
        save("M");
        const QStringList lines = savedLines("M");
        const QStringList entries = lines.mid(lines.indexOf("[Messages]") + 1);
        QCOMPARE(entries.size(), 15);
        for (int n = 1; n <= 15; ++n)
            QCOMPARE(entries[n - 1],
                     QStringLiteral("%1=%2").arg(n).arg(n <= memoLines ? memo[n - 1] : QString()));
    }

    void overwriteOnlyWhenAnsweredYes() {
        start({});
        save("Old");
        const QMap<QString, QByteArray> before = filesUnder(m_programFolder.filePath("Skins"));
        mockup("BtnRestart")->move(1, 2);
        QCOMPARE(save("Old", Dialogs::No), QStringList{"Skin \"Old\" allready exists, Overwrite?"});
        QCOMPARE(filesUnder(m_programFolder.filePath("Skins")), before);

        QCOMPARE(save("Old", Dialogs::Yes),
                 (QStringList{"Skin \"Old\" allready exists, Overwrite?", "Skin \"Old\" Saved."}));
        QVERIFY(savedLines("Old").join('\n').contains("[BtnRestart]\nLeft=1\nTop=2\n"));
    }

    /// A folder without a description may hold the author's own files: replaced only when asked.
    void anExistingFolderIsWrittenIntoOnlyWhenAnsweredYes() {
        clearProgramFolder();
        writeFile("Skins/Hand/ImageBgn.png", "the author's own picture");
        writeFile("Skins/Hand/notes.txt", "x");
        start({}, true);
        const QMap<QString, QByteArray> before = filesUnder(m_programFolder.filePath("Skins"));
        const QString question = QStringLiteral("The folder \"%1\" exists already. Save the skin into it, "
                                                "replacing its files of the same names?")
                                     .arg(m_programFolder.filePath("Skins/Hand/"));
        QCOMPARE(save("Hand", Dialogs::No), QStringList{question});
        QCOMPARE(filesUnder(m_programFolder.filePath("Skins")), before);

        QCOMPARE(save("Hand", Dialogs::Yes), (QStringList{question, "Skin \"Hand\" Saved."}));
        QVERIFY(QFile::exists(skinFile("Hand")));
        QVERIFY(filesUnder(m_programFolder.filePath("Skins/Hand"))
                    .value(m_programFolder.filePath("Skins/Hand/ImageBgn.png"))
                    .startsWith("\x89PNG"));
        // What the skin does not write stays.
        QCOMPARE(filesUnder(m_programFolder.filePath("Skins/Hand"))
                     .value(m_programFolder.filePath("Skins/Hand/notes.txt")),
                 QByteArray("x"));
        QCOMPARE(QDir(m_programFolder.filePath("Skins")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Hand"});
    }

    /// Whatever stops an overwrite, the old skin stays whole, the reason is told, and nothing
    /// of the attempt is left in the skins folder.
    void aFailedOverwriteLeavesTheOldSkin_data() {
        QTest::addColumn<QString>("inTheWay");
        QTest::addColumn<bool>("folder"); // a folder of the file's name, else the file write-protected
        QTest::addColumn<QString>("why");
        QTest::newRow("write-protected picture") << "BtnSendScore_GlyphUp.png" << false << "write-protected";
        QTest::newRow("write-protected description") << "skin.all" << false << "write-protected";
        // Found only while the files are put in place: those moved go back.
        QTest::newRow("folder of a picture's name") << "BtnSendScore_GlyphUp.png" << true << "folder";
    }
    void aFailedOverwriteLeavesTheOldSkin() {
        QFETCH(QString, inTheWay);
        QFETCH(bool, folder);
        QFETCH(QString, why);
        start({});
        save("Old");
        const QString path = m_programFolder.filePath("Skins/Old/" + inTheWay);
        if (folder) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path + "/kept"));
        } else {
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QMap<QString, QByteArray> before = filesUnder(m_programFolder.filePath("Skins"));
        mockup("BtnRestart")->move(1, 2);
        mockup<TQVPngButton>("BtnRestart")->GlyphUp()->setImage(QImage(3, 3, QImage::Format_RGB32));

        const QStringList messages = save("Old", Dialogs::Yes);
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].startsWith("Cannot create file \"" + path + "\". "), qPrintable(messages[1]));
        QVERIFY2(messages[1].contains(why), qPrintable(messages[1]));
        QCOMPARE(filesUnder(m_programFolder.filePath("Skins")), before);
        QVERIFY(QFileInfo(path).isDir() == folder);
        QCOMPARE(QDir(m_programFolder.filePath("Skins")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Old"});
    }

    /// A save killed at any step of putting the skin in place leaves the old skin or the new one
    /// whole, with the author's own files; the next save removes what it left and puts back a
    /// skin it had moved aside.
    void aKilledSaveLeavesOneSkinWhole_data() {
        QTest::addColumn<bool>("exchange");
        QTest::addColumn<int>("steps");
        // Three of the author's entries carried, then the swap and the removal of the old folder.
        QTest::newRow("folders swapped") << true << 5;
        // The old folder aside, the new one in.
        QTest::newRow("folder aside, then in") << false << 6;
    }
    void aKilledSaveLeavesOneSkinWhole() {
        QFETCH(bool, exchange);
        QFETCH(int, steps);
        start({});
        save("Old");
        writeFile("Skins/Old/notes.txt", "the author's notes");
        writeFile("Skins/Old/fonts/readme.txt", "kept");
        const QMap<QString, QByteArray> oldFiles = skinFiles("Old");
        mockup("BtnRestart")->move(1, 2);
        QImage red(3, 3, QImage::Format_RGB32);
        red.fill(Qt::red);
        mockup<TQVPngButton>("BtnRestart")->GlyphUp()->setImage(red);
        save("New");
        QMap<QString, QByteArray> newFiles = skinFiles("New");
        newFiles.insert("notes.txt", "the author's notes");
        newFiles.insert("fonts/readme.txt", "kept");
        QVERIFY(newFiles != oldFiles);

        Skin::StagedFolder::mayExchange = exchange;
        const auto restore = qScopeGuard([] { Skin::StagedFolder::mayExchange = true; });
        for (int kill = 1; kill <= steps + 1; ++kill) {
            const QByteArray at = QByteArray::number(kill);
            putSkin("Old", oldFiles);
            const pid_t child = ::fork();
            if (child == 0) {
                int step = 0;
                Skin::StagedFolder::beforeStep = [&] {
                    if (++step == kill) ::_exit(3);
                };
                save("Old", Dialogs::Yes);
                ::_exit(0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            const bool killed = WEXITSTATUS(status) == 3;
            QCOMPARE(killed, kill <= steps);
            const QMap<QString, QByteArray> now = skinFiles("Old");
            if (!killed) {
                QCOMPARE(now, newFiles);
                QVERIFY(leftovers().isEmpty());
                break;
            }
            // Without a swap, only the step between the two moves leaves no folder, until the next start or save.
            QVERIFY2(now == oldFiles || now == newFiles || (!exchange && kill == steps - 1 && now.isEmpty()),
                     at.constData());
            QCOMPARE(leftovers().size(), 1);

            QCOMPARE(save("Next" + at), QStringList{"Skin \"Next" + at + "\" Saved."});
            QVERIFY2(leftovers().isEmpty(), at.constData());
            const QMap<QString, QByteArray> after = skinFiles("Old");
            QVERIFY2(after == (kill < steps ? oldFiles : newFiles), at.constData());
        }
    }

    /// At start the editor removes what cut-off saves left, except a running save's folder, and
    /// lists a skin such a save had moved aside again.
    void startRemovesLeftoversOfCutOffSaves() {
        clearProgramFolder();
        const SaveLeftovers leftovers(m_programFolder.filePath("Skins/"));
        start({}, true);
        leftovers.verifyCleared();
        QCOMPARE(FormEdytor->ListSkin->count(), 1);
        QCOMPARE(FormEdytor->ListSkin->item(0)->text(), QStringLiteral("Moved"));
    }

    /// No unusual file in a cut-off save's folder blocks a start: one where a save makes its lock
    /// file or a folder leaves that folder alone, and says so.
    void unusualFilesInALeftoverNeverBlock_data() { AddOddLeftoverRows(); }
    void unusualFilesInALeftoverNeverBlock() {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        QFETCH(bool, kept);
        clearProgramFolder();
        const QString folder = MakeOddLeftover(m_programFolder.filePath("Skins/"), entry, kind,
                                               m_programFolder.filePath("outside.bin"));
        std::optional<PipeWatchdog> watchdog;
        if (kind == u"fifo") watchdog.emplace(folder + entry, 10);
        if (kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(leaves ".*/\.saving-Odd001/" alone)"));
        QElapsedTimer clock;
        clock.start();
        start({}, true);
        QVERIFY(clock.elapsed() < 5000);
        VerifyOddLeftover(folder, entry, kept);
    }

    /// A start and a save remove only what saves left, named as only they name it: nothing of
    /// the author's, whatever its name. Hidden folders are no skins, and the editor saves none.
    void authorsOwnFoldersSurviveStartAndSave() {
        clearProgramFolder();
        const PlayersOwnFiles own({}, m_programFolder.filePath("Skins/"));
        own.expectLeftAlone();
        start({}, true);
        own.verifyKept();
        own.verifyLeftovers(true);
        QCOMPARE(FormEdytor->ListSkin->count(), 0);

        own.expectLeftAlone();
        QCOMPARE(save("Mine"), QStringList{"Skin \"Mine\" Saved."});
        own.verifyKept();
        for (const QString name : {".mine", ".saving-abc123", ".~drubbo-saving-Ab12Cd", ".hidden"}) {
            const QStringList shown = save(name);
            QCOMPARE(shown.size(), 1);
            QVERIFY2(
                shown[0].startsWith("Skin \"" + name + "\" cannot be saved: a name that begins with \".\""),
                qPrintable(shown[0]));
        }
        own.verifyKept();
        QVERIFY(!QFileInfo::exists(m_programFolder.filePath("Skins/.hidden")));
    }

    void namesThatAreNoFolderOfTheSkinsFolder_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"", ".", "..", "a/../x", "/tmp/abs", "a\\b", "tab\there"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void namesThatAreNoFolderOfTheSkinsFolder() {
        QFETCH(QString, name);
        start({});
        QCOMPARE(save(name), QStringList{"Cannot create Directory " + name});
        QVERIFY(!QFileInfo::exists(m_programFolder.filePath("Skins")));
        QVERIFY(!QFileInfo::exists(m_programFolder.filePath("skin.all")));
    }

    /// A save keeps what the editor does not show of the skin it read: text before the first
    /// section, keys its sections do not take, sections of controls it has none of (after the
    /// section they followed), messages after 15, and the pictures those name from the skin's
    /// folder; a name leading out of the folder copies nothing.
    void savingKeepsWhatTheEditorDoesNotShow() {
        writeFile("Skins/Hand/skin.all",
                  "Version=1\r\nAutor=Ola\r\nmade by hand\r\n[Board]\r\nLeft=226\r\nShade=3\r\n"
                  "[PunktyPanel]\r\nLeft=5\r\nGlyphUp=ribbon.png\r\n"
                  "[BtnRestart]\r\nLeft=33\r\nCaption=Nowa\r\ngra\r\nSound=click.wav\r\n"
                  "[ECountry]\r\nColor=255\r\n[board]\r\nTop=106\r\n"
                  "[ImageStart]\r\nVisible=0\r\nHint=Start\r\nCaption=a\r\nb\r\n"
                  "[Messages]\r\n2=Zegar\r\n16=sixteen\r\n20=twenty\r\n"
                  "[Hand]\r\nImage=../outside.png\r\nImage=sub\\pic.png\r\n");
        QImage green(4, 4, QImage::Format_RGB32);
        green.fill(Qt::green);
        QVERIFY(green.save(m_programFolder.filePath("Skins/Hand/ribbon.png")));
        QVERIFY(QDir().mkpath(m_programFolder.filePath("Skins/Hand/sub")));
        QVERIFY(green.save(m_programFolder.filePath("Skins/Hand/sub/pic.png")));
        QVERIFY(green.save(m_programFolder.filePath("Skins/outside.png")));
        start({}, true);
        chooseSkin("Hand");
        mockup("BtnRestart")->move(40, 50);
        QCOMPARE(save("Mine"), QStringList{"Skin \"Mine\" Saved."});

        const QStringList lines = savedLines("Mine");
        const auto after = [&](const QString& line, int count) {
            const qsizetype at = lines.indexOf(line);
            return at < 0 ? QStringList() : lines.mid(at + 1, count);
        };
        QCOMPARE(lines.mid(0, 4), (QStringList{"Version=1", "Autor=Ola", "made by hand", "[Board]"}));
        QCOMPARE(after("[Board]", 2), (QStringList{"Shade=3", "Left=226"}));
        // The board's section in small letters sets what "[Board]" does: nothing of it is left.
        QVERIFY(!lines.contains("[board]"));
        QCOMPARE(lines.indexOf("[PunktyPanel]"), lines.indexOf("[Board]") + 6);
        QCOMPARE(after("[PunktyPanel]", 3), (QStringList{"Left=5", "GlyphUp=ribbon.png", "[ImageBgn]"}));
        QCOMPARE(after("[BtnRestart]", 3), (QStringList{"Sound=click.wav", "Left=40", "Top=50"}));
        QCOMPARE(after("[ECountry]", 2), (QStringList{"Color=255", "[BtnSetting]"}));
        // A key's text of several lines goes whole; the written caption is not repeated.
        QCOMPARE(after("[ImageStart]", 4), (QStringList{"Visible=0", "Caption=a", "b", "Left=" + QString::number(mockup("ImageStart")->x())}));
        QCOMPARE(lines.count("gra"), 1);
        QCOMPARE(lines.mid(lines.indexOf("[Messages]") + 16),
                 (QStringList{"16=sixteen", "20=twenty", "[Hand]", "Image=../outside.png", "Image=sub\\pic.png"}));

        const QString mine = m_programFolder.filePath("Skins/Mine/");
        QCOMPARE(QImage(mine + "ribbon.png").pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(QImage(mine + "sub/pic.png").pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(!QFileInfo::exists(mine + "outside.png"));
    }

    /// Each shipped skin saved under another name keeps every section the editor does not show,
    /// in its order, with the pictures it names.
    void savingAShippedSkinKeepsItsOtherSections_data() {
        QTest::addColumn<QString>("skin");
        for (const char* skin : {"Drubbo", "Las", "Noc"})
            QTest::newRow(skin) << skin;
    }
    void savingAShippedSkinKeepsItsOtherSections() {
        QFETCH(QString, skin);
        clearProgramFolder();
        QVERIFY(CopyFolder(QStringLiteral(DRUBBO_SKINS_DIR) + "/" + skin, m_programFolder.filePath("Skins/" + skin)));
        start({}, true);
        chooseSkin(skin);
        QCOMPARE(save("Mine"), QStringList{"Skin \"Mine\" Saved."});

        const QStringList written = kMainSections + kPlayerSections + kSettingsSections;
        const auto others = [&](const QStringList& lines) {
            QStringList kept;
            bool keep = false;
            for (const QString& line : lines) {
                if (line.startsWith('[')) {
                    const QString name = line.mid(1, line.indexOf(']') - 1);
                    keep = line != "[Board]" && line != "[Messages]" &&
                           !written.contains(name, Qt::CaseInsensitive);
                }
                if (keep) kept << line;
            }
            return kept;
        };
        QFile shipped(m_programFolder.filePath("Skins/" + skin + "/skin.all"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QStringList kept = others(Skin::decodeLines(shipped.readAll()));
        if (skin != u"Drubbo") QVERIFY(kept.contains("[PunktyPanel]"));
        QCOMPARE(others(savedLines("Mine")), kept);
        for (const QString& line : kept) {
            if (!line.startsWith("GlyphUp=") && !line.startsWith("Image=")) continue;
            const QString file = line.mid(line.indexOf('=') + 1);
            const QMap<QString, QByteArray> mine = skinFiles("Mine");
            QVERIFY2(mine.contains(file) && mine.value(file) == skinFiles(skin).value(file), qPrintable(file));
        }
    }

    /// A picture control's file that is damaged, or whose pixels do not inflate, is skipped
    /// without a word when a skin is read: the control keeps its picture. A button picture whose
    /// pixels do not inflate and was never drawn is left out of the save. The skin saves with the
    /// rest.
    void damagedPicturesAreSkippedAndTheRestSaves_data() {
        QTest::addColumn<QByteArray>("background");
        const QByteArray window = Png(Qt::green, QSize(1024, 768));
        QTest::newRow("cut short") << window.left(window.size() / 2);
        QTest::newRow("does not inflate") << PngThatDoesNotInflate(window);
    }
    void damagedPicturesAreSkippedAndTheRestSaves() {
        QFETCH(QByteArray, background);
        clearProgramFolder();
        putSkin("Cut", {{"skin.all", "Version=1\r\n[ImageBgn]\r\nImage=ImageBgn.png\r\n[BtnRestart]\r\n"
                                     "GlyphUp=up.png\r\nGlyphOver=over.png\r\n"},
                        {"ImageBgn.png", background},
                        {"up.png", Png(Qt::blue, QSize(40, 40))},
                        {"over.png", PngThatDoesNotInflate(Png(Qt::red, QSize(40, 40)))}});
        start({}, true);
        const QImage design = mockup<TImage>("ImageBgn")->picture().image();
        QVERIFY(!design.isNull());
        RecordingDialogs dialogs;
        chooseSkin("Cut");
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join("; ")));
        QCOMPARE(mockup<TImage>("ImageBgn")->picture().image(), design);

        QCOMPARE(save("Mine"), QStringList{"Skin \"Mine\" Saved."});
        const QMap<QString, QByteArray> mine = skinFiles("Mine");
        PngImage saved;
        QVERIFY(saved.loadFromData(mine.value("ImageBgn.png")));
        QCOMPARE(saved.image(), design);
        QVERIFY(mine.contains("BtnRestart_GlyphUp.png"));
        QVERIFY(!mine.contains("BtnRestart_GlyphOver.png"));
        QVERIFY(!savedLines("Mine").contains("GlyphOver=BtnRestart_GlyphOver.png"));
    }

    /// A second skin changes only what it names.
    void loadingAThenB() {
        writeFile("Skins/A/skin.all",
                  "Version=1\r\nAutor=Ola\r\n[Punkty]\r\nFontColor=255\r\n[BtnRestart]\r\n"
                  "Left=33\r\nGlyphUp=up.png\r\n[Messages]\r\n2=Zegar\r\n16=none\r\n");
        QImage up(4, 4, QImage::Format_ARGB32);
        up.fill(Qt::green);
        up.save(m_programFolder.filePath("Skins/A/up.png"));
        writeFile("Skins/B/skin.all", "Version=1\r\n\r\n\r\n\r\n\r\nAutor=Late\r\n[BtnRestart]\r\nTop=44\r\n["
                                      "Board]\r\nWidth=500\r\nHeight=10\r\n");
        start({}, true);
        chooseSkin("A");
        auto* button = mockup<TQVPngButton>("BtnRestart");
        QCOMPARE(FormEdytor->EDEditAutor->text(), QStringLiteral("Ola"));
        QCOMPARE(button->x(), 33);
        QVERIFY(!button->GlyphUp()->isEmpty());
        QVERIFY(button->GlyphDown()->isEmpty());
        QCOMPARE(FormEdytor->MemoKom->Lines().size(), 15);
        QCOMPARE(FormEdytor->MemoKom->Lines()[1], QStringLiteral("Zegar"));

        chooseSkin("B");
        QCOMPARE(FormEdytor->EDEditAutor->text(), QStringLiteral("Ola")); // "Autor=" on line 6 is not taken
        QCOMPARE(button->pos(), QPoint(33, 44));
        QVERIFY(button->GlyphUp()->isEmpty()); // the section names every picture the button keeps
        QCOMPARE(mockup<TJvLabel>("Punkty")->FontColor(), QColor(Qt::red));
        QCOMPARE(FormEdytor->MemoKom->Lines()[1], QStringLiteral("Zegar"));
        QCOMPARE(FormEdytor->Board->size(), QSize(484, 328)); // the height follows the width
        QCOMPARE(mockup("ImageBoard")->geometry(), FormEdytor->Board->geometry());
    }

    /// An unusual file in place of a file the skin brings never blocks the editor, and is told as
    /// a missing or damaged file is: a button's picture with its message, a window's picture and
    /// the skin's font by being left out.
    void unusualFilesInASkinNeverBlock_data() { AddUnusualSkinFileRows(); }
    void unusualFilesInASkinNeverBlock() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        clearProgramFolder();
        writeFile("Skins/Odd/skin.all", "Version=1\r\n[ImageBgn]\r\nImage=bg.png\r\n[BtnRestart]\r\nGlyphUp=glyph.png\r\n");
        const QString path = m_programFolder.filePath("Skins/Odd/" + file);
        MakeUnusualFile(path, kind, m_programFolder.filePath("outside.bin"));
        start({}, true);
        RecordingDialogs dialogs;
        QElapsedTimer clock;
        clock.start();
        chooseSkin("Odd");
        QVERIFY(clock.elapsed() < 5000);
        // The button's picture is missing or unusual in every row: told once; nothing else is.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].startsWith(QStringLiteral("Cannot open file")) ||
                     dialogs.messages[0].endsWith(QStringLiteral("glyph.png\" is not a PNG picture.")),
                 qPrintable(dialogs.messages[0]));
        QVERIFY(mockup<TQVPngButton>("BtnRestart")->GlyphUp()->isEmpty());
    }

    void aBadNumberStopsTheFirstLoad() {
        writeFile("Skins/Bad/skin.all",
                  "[BtnRestart]\r\nTop=7\r\nLeft=1x\r\nWidth=3\r\n[ECountry]\r\nLeft=9\r\n");
        start({}, true);
        RecordingDialogs dialogs;
        chooseSkin("Bad");
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains("'1x'"), qPrintable(dialogs.messages[0]));
        QCOMPARE(mockup("BtnRestart")->y(), 7);
        QVERIFY(mockup("BtnRestart")->width() != 3);
        QVERIFY(FormEdytor->EDPanel->isHidden());
    }

    void theCountryBoxIsNotSkinned() {
        writeFile("Skins/C/skin.all", "[ECountry]\r\nLeft=9\r\nColor=255\r\n");
        start({}, true);
        const QPoint at = mockup("ECountry")->pos();
        chooseSkin("C");
        QCOMPARE(mockup("ECountry")->pos(), at);
    }

    void skinSectionsReachOnlyTheMockups() {
        writeFile("Skins/Odd/skin.all", "[EDSkinSelect]\r\nVisible=0\r\n[EDEditAutor]\r\nLeft=900\r\n"
                                        "[Label3]\r\nVisible=0\r\n[BtnRestart]\r\nLeft=33\r\n");
        start({}, true);
        const QPoint author = FormEdytor->EDEditAutor->pos();
        chooseSkin("Odd");
        QVERIFY(FormEdytor->EDSkinSelect->isVisible());
        QCOMPARE(FormEdytor->EDEditAutor->pos(), author);
        QVERIFY(FormEdytor->Label3->isVisible());
        QCOMPARE(mockup("BtnRestart")->x(), 33);
    }

    /// After another skin is chosen, the grid shows the selected control as that skin made it,
    /// and its picture rows still load into it.
    void theGridFollowsAChosenSkin() {
        writeFile("Skins/A/skin.all", "[BtnRestart]\r\nLeft=33\r\n");
        writeFile("Skins/B/skin.all", "[BtnRestart]\r\nLeft=77\r\n");
        start({}, true);
        chooseSkin("A");
        QTest::mouseClick(mockup("BtnRestart"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(FormEdytor->JInsp->row("Left")->displayedValue, QStringLiteral("33"));

        chooseSkin("B");
        QCOMPARE(FormEdytor->JInsp->row("Left")->displayedValue, QStringLiteral("77"));
        QCOMPARE(FormEdytor->ComboComp->currentText(), QStringLiteral("BtnRestart"));
        QImage green(4, 4, QImage::Format_RGB32);
        green.fill(Qt::green);
        RecordingDialogs dialogs;
        dialogs.picture = m_programFolder.filePath("green.png");
        QVERIFY(green.save(dialogs.picture));
        pressRowButton("GlyphUp");
        QCOMPARE(dialogs.messages, QStringList());
        QCOMPARE(mockup<TQVPngButton>("BtnRestart")->GlyphUp()->image().pixelColor(0, 0), QColor(Qt::green));
    }

    /// The wheel over the open editor of a number or a list changes nothing, either way.
    void theWheelLeavesValuesAlone_data() {
        QTest::addColumn<QString>("row");
        QTest::newRow("number") << "Left";
        QTest::newRow("boolean") << "Border";
        QTest::newRow("enumeration") << "TextPosition";
    }
    void theWheelLeavesValuesAlone() {
        QFETCH(QString, row);
        start();
        chooseSkin(0);
        QWidget* button = mockup("BtnRestart");
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        const QVariant before = button->property(qPrintable(row));
        QTreeWidgetItem* item = clickRow(row);
        QVERIFY(item);
        QWidget* editor = grid()->itemWidget(item, 1);
        QVERIFY(editor && editor->focusProxy());
        // At the field's right end: a spin box's arrows, a list's button.
        QWidget* field = editor->focusProxy();
        const QPoint at = field->mapTo(editor, QPoint(field->width() - 3, field->height() / 2));
        for (const int notches : {3, -3}) {
            turnWheel(editor, at, notches);
            QCOMPARE(button->property(qPrintable(row)), before);
        }
        QCOMPARE(FormEdytor->JInsp->row(row)->displayedValue, item->text(1));
    }

    /// A click on the name of the row being edited leaves the keyboard with its editor.
    void clickingTheEditedRowsNameKeepsTheKeyboard() {
        start();
        chooseSkin(0);
        QTest::mouseClick(mockup("BtnRestart"), Qt::LeftButton, {}, QPoint(5, 5));
        // The first click on the name opens the row's editor; the second is on the row being edited.
        QVERIFY(clickRow("Left", true));
        QVERIFY(clickRow("Left", true));
        QTest::keyClick(FormEdytor->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        type("123");
        QTest::keyClick(FormEdytor->windowHandle(), Qt::Key_Return);
        QCOMPARE(mockup("BtnRestart")->x(), 123);
    }

    void aTooLargePictureIsRefusedWithTheLimit() {
        start();
        chooseSkin(0);
        QImage large(8000, 8000, QImage::Format_Mono);
        large.fill(0);
        RecordingDialogs dialogs;
        dialogs.picture = m_programFolder.filePath("large.png");
        QVERIFY(large.save(dialogs.picture));
        auto* bgn = mockup<TImage>("ImageBgn");
        const QImage before = bgn->picture().image();
        QTest::mouseClick(bgn, Qt::LeftButton, {}, QPoint(100, 30));
        pressRowButton("Picture");
        QCOMPARE(dialogs.messages,
                 QStringList{"The picture \"" + dialogs.picture +
                             "\" is too large: 8000 x 8000 pixels; the editor reads pictures of up to "
                             "4096 x 4096 pixels."});
        QCOMPARE(bgn->picture().image(), before);
    }

    /// A picture is taken only when the skin it is saved into can be read again: up to twice its
    /// control's size a side, and 1024 pixels whatever the control.
    void aPictureMustFitItsControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("limit"); // empty when the picture is taken
        const QString button = "a control of 173 x 100 pixels takes pictures of up to 1024 x 1024 pixels.";
        const QString background = "a control of 1024 x 768 pixels takes pictures of up to 2048 x 1536 pixels.";
        QTest::newRow("button, 1024 a side") << "BtnRestart" << "GlyphUp" << QSize(1024, 1024) << QString();
        QTest::newRow("button, a pixel wider") << "BtnRestart" << "GlyphUp" << QSize(1025, 100) << button;
        QTest::newRow("button, a pixel taller") << "BtnRestart" << "GlyphDown" << QSize(100, 1025) << button;
        QTest::newRow("background, twice") << "ImageBgn" << "Picture" << QSize(2048, 1536) << QString();
        QTest::newRow("background, a pixel taller") << "ImageBgn" << "Picture" << QSize(2048, 1537) << background;
        QTest::newRow("background, a pixel wider") << "ImageBgn" << "Picture" << QSize(2049, 8) << background;
    }
    void aPictureMustFitItsControl() {
        QFETCH(QString, control);
        QFETCH(QString, row);
        QFETCH(QSize, size);
        QFETCH(QString, limit);
        start();
        chooseSkin(0);
        const auto shown = [&] {
            QWidget* w = mockup(qPrintable(control));
            auto* button = qobject_cast<TQVPngButton*>(w);
            return !button                ? static_cast<TImage*>(w)->picture().image()
                   : row == u"GlyphUp"    ? button->GlyphUp()->image()
                                          : button->GlyphDown()->image();
        };
        const QImage before = shown();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        {
            RecordingDialogs dialogs;
            dialogs.picture = m_programFolder.filePath("picture.png");
            QVERIFY(picture.save(dialogs.picture));
            pickControl(control);
            pressRowButton(row);
            if (!limit.isEmpty()) {
                QCOMPARE(dialogs.messages,
                         QStringList{QStringLiteral("The picture \"%1\" is too large for %2: %3 x %4 pixels; ")
                                         .arg(dialogs.picture, control)
                                         .arg(size.width())
                                         .arg(size.height()) +
                                     limit});
                QCOMPARE(shown(), before);
                return;
            }
            QCOMPARE(dialogs.messages, QStringList());
        }
        QCOMPARE(shown().size(), size);
        // The skin saved with it reads back whole, in the editor as in the game.
        QCOMPARE(save("Large"), QStringList{"Skin \"Large\" Saved."});
        delete FormEdytor;
        start({}, true);
        RecordingDialogs dialogs;
        chooseSkin("Large");
        QCOMPARE(dialogs.messages, QStringList());
        QCOMPARE(shown().size(), size);
        QCOMPARE(shown().pixelColor(0, 0), QColor(Qt::magenta));
    }

    /// A chosen file is read once, as a regular file within the loaders' limit: a named pipe is
    /// refused at once, not waited on, and a file over the limit is said to be too large.
    void aChosenFileMustBeAPictureFileToRead_data() {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("message");
        QTest::newRow("named pipe") << true << "Cannot open file \"%1\": not a regular file.";
        QTest::newRow("over the limit")
            << false << "The file \"%1\" is too large: the editor reads pictures of up to 32 MB.";
    }
    void aChosenFileMustBeAPictureFileToRead() {
        QFETCH(bool, pipe);
        QFETCH(QString, message);
        start();
        chooseSkin(0);
        RecordingDialogs dialogs;
        dialogs.picture = m_programFolder.filePath("chosen.png");
        if (pipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(dialogs.picture).constData(), 0600), 0);
        } else {
            QFile file(dialogs.picture);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(QByteArray::fromHex("89504e470d0a1a0a")) == 8);
            QVERIFY(file.resize(PngImage::kMaxFileBytes + 1)); // sparse: no disk is spent
        }
        auto* bgn = mockup<TImage>("ImageBgn");
        const QImage before = bgn->picture().image();
        pickControl("ImageBgn");
        pressRowButton("Picture");
        QCOMPARE(dialogs.messages, QStringList{message.arg(dialogs.picture)});
        QCOMPARE(bgn->picture().image(), before);
    }

    /// The picture dialogs open in the chosen skin's folder (the skins folder when it is gone),
    /// offering what the row takes; a picture row takes a JPEG.
    void pictureDialogsOfferWhatTheRowTakes() {
        start({"Skins/Alpha/skin.all"});
        chooseSkin("Alpha");
        QImage blue(4, 4, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        RecordingDialogs dialogs;
        dialogs.picture = m_programFolder.filePath("Skins/Alpha/photo.jpg");
        QVERIFY(blue.save(dialogs.picture, "JPEG"));
        pickControl("ImageStart");
        pressRowButton("Picture");
        QCOMPARE(mockup<TImage>("ImageStart")->picture().format(), Picture::Format::Jpeg);
        dialogs.picture.clear(); // the button's dialogs are cancelled
        pickControl("BtnRestart");
        pressRowButton("GlyphOver");
        QVERIFY(QDir(m_programFolder.filePath("Skins/Alpha")).removeRecursively());
        pressRowButton("GlyphOver");
        QCOMPARE(dialogs.pictureFilters, (QStringList{"Pictures|*.png;*.jpg;*.jpeg;*.bmp;*.gif",
                                                      "Png File (*.png)|*.png", "Png File (*.png)|*.png"}));
        QCOMPARE(dialogs.pictureFolders,
                 (QStringList{m_programFolder.filePath("Skins/Alpha/"), m_programFolder.filePath("Skins/Alpha/"),
                              m_programFolder.filePath("Skins/")}));
    }

    void gridShowsTheFilteredProperties() {
        start();
        chooseSkin(0);
        QTest::mouseClick(mockup("BtnRestart"), Qt::LeftButton, {}, QPoint(5, 5));
        const QStringList rows = FormEdytor->JInsp->rowNames();
        for (const char* shown :
             {"Caption", "Hint", "TextPosition", "GlyphUp", "GlyphState", "Visible", "Left", "Font"})
            QVERIFY2(rows.contains(shown), shown);
        for (const char* hidden : {"ButtonStyle", "Down", "ShowHint", "Margin", "ModalResult"})
            QVERIFY2(!rows.contains(hidden), hidden);
        QVERIFY(FormEdytor->JInsp->row("GlyphOver")->flags.testFlag(TJvInspector::iifEditFixed));

        // A cancelled dialog changes nothing.
        auto* button = mockup<TQVPngButton>("BtnRestart");
        const QImage over = button->GlyphOver()->image();
        RecordingDialogs dialogs; // answers no file
        pressRowButton("GlyphOver");
        QCOMPARE(button->GlyphOver()->image(), over);

        // Picking a control by name shows it.
        pickControl("ImageStart");
        QCOMPARE(FormEdytor->InspectedControl(), mockup("ImageStart"));
    }

    void newPicturesAndTheBoardPreview() {
        start();
        chooseSkin(0);
        auto* preview = mockup<TImage>("ImageBoard");
        const QImage before = preview->picture().image();
        QImage red(1024, 768, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString file = m_programFolder.filePath("red.png");
        red.save(file);
        RecordingDialogs dialogs;
        dialogs.picture = file;

        // A new picture that is not part of the board leaves the preview as it was.
        pickControl("ImageStart");
        pressRowButton("Picture");
        QCOMPARE(mockup<TImage>("ImageStart")->picture().image().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(preview->picture().image(), before);

        // A new background rebuilds it from the new picture.
        QTest::mouseClick(mockup("ImageBgn"), Qt::LeftButton, {}, QPoint(100, 30));
        pressRowButton("Picture");
        QCOMPARE(preview->picture().image().pixelColor(1, 1), QColor(Qt::red));
    }

    /// A width typed into the grid snaps the frame, and the preview follows.
    void typingTheBoardWidth() {
        start();
        chooseSkin(0);
        pickControl("Board");
        const auto found = grid()->findItems("Width", Qt::MatchExactly | Qt::MatchRecursive, 0);
        QVERIFY(!found.isEmpty());
        grid()->scrollToItem(found.first());
        const QRect rect = grid()->visualItemRect(found.first());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          QPoint(grid()->columnViewportPosition(1) + 10, rect.center().y()));
        QWidget* editor = grid()->itemWidget(found.first(), 1);
        QVERIFY(editor && editor->focusProxy());
        QWidget* field = editor->focusProxy();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "500");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(FormEdytor->Board->size(), QSize(484, 328));
        QCOMPARE(mockup("ImageBoard")->geometry(), FormEdytor->Board->geometry());
        QCOMPARE(FormEdytor->JInsp->row("Height")->displayedValue, QStringLiteral("328"));
    }

    /// What the editor saves, it reads back as it was.
    void savedAndReadBack() {
        start({});
        mockup("BtnRestart")->move(101, 102);
        mockup<TQVPngButton>("BtnRestart")->setCaption(QStringLiteral("Od nowa\ngra"));
        save("Round");
        delete FormEdytor;
        start({}, true);
        chooseSkin("Round");
        QCOMPARE(mockup("BtnRestart")->pos(), QPoint(101, 102));
        QCOMPARE(mockup<TQVPngButton>("BtnRestart")->Caption(), QStringLiteral("Od nowa\ngra"));
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestEditorSkins)
#include "test_editorskins.moc"
