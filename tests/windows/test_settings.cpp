// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/WindowDrag.h"
#include "game/core/PlayerSession.h"
#include "game/BallTiles.h"
#include "tests/common/FirstStart.h"
#include "game/Forms.h"
#include "platform/core/Paths.h"
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "platform/gui/Shell.h"
#include "tests/common/TempRegistry.h"
#include "game/mainwindow/Unit1.h"
#include "game/aboutbox/UnitInfo.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvImageComboBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {
/// A ball strip of nine 45 by 45 tiles, each filled with its own colour.
PngImage Strip(const QList<QColor>& tiles) {
    QImage img(kTileCount * kTileSize, kTileSize, QImage::Format_ARGB32);
    img.fill(Qt::white);
    for (int t = 0; t < tiles.size(); ++t)
        for (int y = 0; y < kTileSize; ++y)
            for (int x = 0; x < kTileSize; ++x)
                img.setPixelColor(t * kTileSize + x, y, tiles[t]);
    PngImage png;
    png.setImage(img, PngImage::RGBAlpha);
    return png;
}

PngImage OneColourStrip(QColor c) {
    return Strip(QList<QColor>(kTileCount, c));
}

// The file is flushed and closed when f goes out of scope, so the caller can read it or run it as
// a program at once. A failed open ends this helper only, not the test.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QPoint Centre(const QWidget* w) {
    return w->geometry().center();
}
} // namespace

// The tests share one set of windows, made once. init() hides all but the main window; positions,
// the chosen ball set and button states carry over, so the tests that change the last two put them
// back themselves.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(m_program.isValid());
        // Set before the game starts, because the settings window lists the Balls folder when it
        // is created, and choosingABallSet() counts on red.png being there.
        Paths::setProgramFolderForTests(m_program.path() + "/");
        QVERIFY(QDir().mkpath(m_program.filePath("Balls")));
        QVERIFY(OneColourStrip(Qt::red).saveToFile(m_program.filePath("Balls/red.png")));
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() {
        DestroyGameWindows();
        Paths::setProgramFolderForTests({});
    }

    void init() {
        // A drag test that fails before its release leaves this global flag set.
        MainWindowDragging = false;
        FrmSet->hide();
        FormInfo->hide();
        FormUser->hide();
    }

    /// After a skin's passes the player buttons show the stored names again.
    void skinChangeRereadsThePlayerNames() {
        FormUser->BtnUser[2]->setCaption(QStringLiteral("from a skin"));
        FrmSet->SkinListChange(nullptr);
        QCOMPARE(FormUser->BtnUser[2]->Caption(), Session().PlayerSlots[2].Name);
    }

    void messageTableDefaults() {
        // The position is the message number. Entries 4 to 8 are empty, and 14 and 15 are the
        // questions clearButtonsAsk() expects; 15 ends in a space because the ball count is
        // appended.
        const QStringList expected = {
            {},
            "Gratulacje!",
            "Czas",
            "Liczba osób Online: ",
            {},
            {},
            {},
            {},
            {},
            "Błąd podczas wysyłania wyniku - spróbuj ponownie później",
            "Błąd",
            "Wyniki Wysłane - Chcesz zobaczyć Top Liste?",
            "Info",
            "Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze",
            "Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!",
            "Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ",
        };
        for (int i = 1; i <= 20; ++i)
            QCOMPARE(Session().GameMessages[i], i < expected.size() ? expected[i] : QString());
    }

    void previewShowsTheFirstSixBalls() {
        const QList<QColor> tiles = {Qt::black,  Qt::red,     Qt::green, Qt::blue,   Qt::cyan,
                                     Qt::yellow, Qt::magenta, Qt::gray,  Qt::darkRed};
        const QImage preview = BallSetPreview(Strip(tiles));
        QCOMPARE(preview.size(), QSize(180, 30));
        // Reads the middle of each 30 pixel cell. Tile 0 is not shown: cell 0 has tile 1, red, and
        // cell 5, read at x = 165, has tile 6, magenta.
        for (int ball = 0; ball < 6; ++ball)
            QCOMPARE(preview.pixelColor(ball * 30 + 15, 15), tiles[ball + 1]);
    }

    void ballSetListing_data() {
        QTest::addColumn<QStringList>("goodFiles");
        QTest::addColumn<QStringList>("otherFiles");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no folder") << QStringList() << QStringList() << QStringList{"WBUDOWANE"};
        // A file that is no PNG picture gets no item, and those after it move up.
        QTest::newRow("broken picture") << QStringList{"a.png", "c.PNG"} << QStringList{"b.png", "d.txt"}
                                        << QStringList{"WBUDOWANE", "a.png", "c.PNG"};
        // By upper-cased name: "_" sorts after the capitals but before the small letters.
        QTest::newRow("order") << QStringList{"_x.png", "a.png", "B.png"} << QStringList()
                               << QStringList{"WBUDOWANE", "a.png", "B.png", "_x.png"};
    }

    void ballSetListing() {
        QFETCH(QStringList, goodFiles);
        QFETCH(QStringList, otherFiles);
        QFETCH(QStringList, items);
        QTemporaryDir program;
        // The folder is made inside the loop, so it stays absent in the row that tests a missing
        // one.
        for (const QString& f : goodFiles) {
            QDir().mkpath(program.filePath("Balls"));
            QVERIFY(OneColourStrip(Qt::blue).saveToFile(program.filePath("Balls/" + f)));
        }
        for (const QString& f : otherFiles)
            WriteFile(program.filePath("Balls/" + f), "not a picture");

        // The folder is switched just for this window's FormCreate() and set back before the first
        // check: a failed check returns at once and would leave later tests with a deleted folder.
        Paths::setProgramFolderForTests(program.path() + "/");
        TFrmSet window;
        window.FormCreate();
        Paths::setProgramFolderForTests(m_program.path() + "/");
        QCOMPARE(Items(window.BallsList), items);
        QCOMPARE(window.BallsList->currentIndex(), 0);
        // Looks at the first file's picture if there is one: with three items 1 % 3 = 1, with only
        // the built-in set 1 % 1 = 0.
        QCOMPARE(window.BallsList->itemIcon(1 % items.size()).isNull(), false);
    }

    void skinListing_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("no folder") << QStringList() << QStringList();
        // Skins/empty has no skin.all and gets no item. Letter case does not count in the order,
        // and "_" again comes after the letters.
        QTest::newRow("only folders with skin.all")
            << QStringList{"Skins/beta/skin.all", "Skins/empty/other.txt", "Skins/Alpha/skin.all",
                           "Skins/_u/skin.all"}
            << QStringList{"Alpha", "beta", "_u"};
        QTest::newRow("skin in the skins folder")
            << QStringList{"Skins/skin.all", "Skins/Zed/skin.all"} << QStringList{".", "Zed"};
    }

    void skinListing() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, items);
        QTemporaryDir program;
        for (const QString& f : files)
            WriteFile(program.filePath(f), "[Form1]\n");
        Paths::setProgramFolderForTests(program.path() + "/");
        TFrmSet window;
        window.FormCreate();
        Paths::setProgramFolderForTests(m_program.path() + "/");
        QCOMPARE(Items(window.SkinList), items);
        QCOMPARE(Session().SkinsFolder, program.path() + "/Skins/");
    }

    /// Choosing a set with the keyboard changes the balls at once; selecting from code does not.
    void choosingABallSet() {
        QCOMPARE(Items(FrmSet->BallsList), (QStringList{"WBUDOWANE", "red.png"}));
        // Pixel 22, 22 is the middle of a 45 pixel tile. If the built-in ball were red already,
        // the change below could not be seen.
        const QRgb builtIn = BallTiles[1].image().pixel(22, 22);
        QVERIFY(QColor(builtIn) != QColor(Qt::red));

        FrmSet->BallsList->setItemIndex(1);
        QCOMPARE(BallTiles[1].image().pixel(22, 22), builtIn);

        // Back to the built-in set, so that one Down press lands on red.png. The list must be
        // shown and focused to get the key.
        FrmSet->BallsList->setItemIndex(0);
        FrmSet->show();
        FrmSet->BallsList->setFocus();
        QTest::keyClick(FrmSet->BallsList, Qt::Key_Down);
        QCOMPARE(FrmSet->BallsList->Text(), QStringLiteral("red.png"));
        QCOMPARE(QColor(BallTiles[1].image().pixel(22, 22)), QColor(Qt::red));

        QTest::keyClick(FrmSet->BallsList, Qt::Key_Up);
        QCOMPARE(BallTiles[1].image().pixel(22, 22), builtIn);
    }

    void browseUrl_data() {
        QTest::addColumn<QByteArray>("value"); // the command key's default value; empty: no key
        QTest::addColumn<bool>("runsProgram");
        // These are texts for a registry file, where a quote is written with a backslash before
        // it. The stored value is "BROWSER" -url "%1", with BROWSER replaced by the script's path.
        QTest::newRow("quoted existing program") << QByteArray("\\\"BROWSER\\\" -url \\\"%1\\\"") << true;
        // The script exists here too, but without quotes round its path the URL goes to Shell.
        QTest::newRow("unquoted value") << QByteArray("BROWSER %1") << false;
        QTest::newRow("missing key") << QByteArray() << false;
        QTest::newRow("empty value") << QByteArray("") << false;
        QTest::newRow("missing file") << QByteArray("\\\"BROWSER.missing\\\" \\\"%1\\\"") << false;
    }

    void browseUrl() {
        QFETCH(QByteArray, value);
        QFETCH(bool, runsProgram);
        QTemporaryDir dir;
        const QString browser = dir.filePath("browser.sh");
        const QString out = dir.filePath("args.txt");
        // The script writes each argument in brackets on a line of its own, so a URL split at its
        // space would show as two lines.
        WriteFile(
            browser,
            QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '%1'\n").arg(out).toUtf8());
        QFile(browser).setPermissions(QFile::permissions(browser) | QFileDevice::ExeOwner);

        TempRegistry registry;
        QByteArray file = "Windows Registry Editor Version 5.00\n";
        // The row for a missing key writes the header alone; the one for an empty value still
        // writes the key, with @="" as its default.
        if (!value.isNull() || QTest::currentDataTag() == QByteArray("empty value"))
            file += "\n[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]\n@=\"" +
                    value.replace("BROWSER", browser.toUtf8()) + "\"\n";
        QVERIFY(registry.Write(file));
        // Makes the process-wide store take up the file just written; without it BrowseURL() could
        // see earlier values.
        RegistryStore::instance().reload();

        QStringList opened;
        // The hook holds a reference to opened, so it is removed right after the call, before a
        // failed check can return.
        Shell::setOpenUrlForTests([&](const QString& url) {
            opened << url;
            return true;
        });
        // The space, the ampersand and the quotes show whether the URL reaches the program whole,
        // as one argument.
        const QString url = QStringLiteral("http://example.test/a b?x=1&y=\"2\"");
        FrmSet->BrowseURL(url);
        Shell::setOpenUrlForTests({});

        if (runsProgram) {
            QVERIFY(opened.isEmpty());
            // The script runs as a process of its own. Its redirection creates the file before
            // anything is in it, so the wait is for the size, not for the file to exist.
            QTRY_VERIFY(QFileInfo(out).size() > 0);
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Exactly one argument: of the registry value only the quoted program path is used,
            // and -url is dropped.
            QCOMPARE(QString::fromUtf8(f.readAll()), "[" + url + "]\n");
        } else {
            QCOMPARE(opened, QStringList{url});
            QVERIFY(!QFileInfo::exists(out));
        }
        RegistryStore::instance().setFilePath(RegistryStore::defaultFilePath());
    }

    void settingButtonShowsTheWindowOverTheMainWindow() {
        Form1->move(40, 30);
        QTest::mouseClick(Form1, Qt::LeftButton, {}, Centre(Form1->BtnSetting));
        QVERIFY(FrmSet->isVisible());
        QCOMPARE(FrmSet->pos(), Form1->pos());
    }

    void latchingButtons() {
        FrmSet->show();
        QVERIFY(FrmSet->SoundOn());
        QVERIFY(!FrmSet->GrafikError());
        QTest::mouseClick(FrmSet, Qt::LeftButton, {}, Centre(FrmSet->BtnSSound));
        QVERIFY(!FrmSet->SoundOn());
        QTest::mouseClick(FrmSet, Qt::LeftButton, {}, Centre(FrmSet->BtnSGrafikError));
        QVERIFY(FrmSet->GrafikError());
        // The second presses release both buttons, which checks the way back and leaves the shared
        // window as it was.
        QTest::mouseClick(FrmSet, Qt::LeftButton, {}, Centre(FrmSet->BtnSSound));
        QTest::mouseClick(FrmSet, Qt::LeftButton, {}, Centre(FrmSet->BtnSGrafikError));
        QVERIFY(FrmSet->SoundOn());
        QVERIFY(!FrmSet->GrafikError());
    }

    void clearButtonsAsk_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        // Data functions run after initTestCase(), so the messages are loaded. Message 15 gets the
        // ball count appended; 14 is asked as it stands.
        QTest::newRow("7") << "BtnSClearScore7" << Session().GameMessages[15] + "7";
        QTest::newRow("5") << "BtnSClearScore5" << Session().GameMessages[15] + "5";
        QTest::newRow("3") << "BtnSClearScore3" << Session().GameMessages[15] + "3";
        QTest::newRow("all") << "BtnSClearScoreALL" << Session().GameMessages[14];
    }

    void clearButtonsAsk() {
        QFETCH(QString, button);
        QFETCH(QString, question);
        RecordingDialogs dialogs;
        dialogs.answer = Dialogs::No; // asked only; nothing cleared
        FrmSet->show();
        QTest::mouseClick(FrmSet, Qt::LeftButton, {}, Centre(FrmSet->findChild<QWidget*>(button)));
        QCOMPARE(dialogs.messages, QStringList{question});
    }

    void closingButtonsHide_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("close") << "BtnSClose";
        QTest::newRow("save") << "BtnSSave";
    }

    void closingButtonsHide() {
        QFETCH(QString, button);
        FrmSet->show();
        QTest::mouseClick(FrmSet, Qt::LeftButton, {}, Centre(FrmSet->findChild<QWidget*>(button)));
        QVERIFY(!FrmSet->isVisible());
        QVERIFY(Form1->isVisible());
    }

    void infoButtonShowsTheAboutBoxOnTheMainWindow() {
        Form1->move(100, 60);
        FrmSet->show();
        QTest::mouseClick(FrmSet, Qt::LeftButton, {}, Centre(FrmSet->BtnSInfo));
        QVERIFY(FormInfo->isVisible());
        // The 430 by 250 box is centred in the 1024 by 768 main window: the offset is 297, 259, so
        // it opens at 397, 319.
        QCOMPARE(FormInfo->pos(), Form1->pos() + QPoint((1024 - 430) / 2, (768 - 250) / 2));
    }

    void draggingMovesTheBigWindowsOnly() {
        FrmSet->show();
        FormUser->show();
        FormInfo->show();
        FrmSet->move(0, 0);
        const QPoint infoAt = FormInfo->pos();
        const QPoint at(500, 200);
        QTest::mousePress(FrmSet, Qt::LeftButton, {}, at);
        QVERIFY(MainWindowDragging);
        // While a button is held, a move names no changed button and lists the held left one.
        // sendEvent() delivers it before returning, so the positions can be checked right after.
        QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 20)),
                         FrmSet->mapToGlobal(QPointF(at + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(FrmSet, &move);
        QCOMPARE(FrmSet->pos(), QPoint(30, 20));
        // The big windows end at one shared position, that of the dragged window, while the about
        // box stays where it was.
        QCOMPARE(Form1->pos(), QPoint(30, 20));
        QCOMPARE(FormUser->pos(), QPoint(30, 20));
        QCOMPARE(FormInfo->pos(), infoAt);
        QTest::mouseRelease(FrmSet, Qt::LeftButton, {}, at + QPoint(30, 20));
    }

    void bossKeyHidesTheGame_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("settings window") << "BtnSHide";
        QTest::newRow("main window, big button") << "BtnHide2";
        QTest::newRow("main window, small button") << "BtnHide";
    }

    /// Every "hide" button minimizes every shown window of the game at once.
    void bossKeyHidesTheGame() {
        QFETCH(QString, button);
        FrmSet->show();
        Form1->showNormal();
        // The settings window is searched first and the main window only when it has no such
        // child; window() then gives the one to press in.
        QWidget* control = FrmSet->findChild<QWidget*>(button);
        if (!control) control = Form1->findChild<QWidget*>(button);
        QVERIFY(control);
        QTest::mouseClick(control->window(), Qt::LeftButton, {}, control->geometry().center());
        QVERIFY(Form1->windowState() & Qt::WindowMinimized);
        QVERIFY(FrmSet->windowState() & Qt::WindowMinimized);
        // init() hides windows but does not undo minimizing, so both are brought back for the next
        // test.
        Form1->showNormal();
        FrmSet->showNormal();
    }

    void rightPressStartsNoDrag() {
        FrmSet->show();
        QTest::mousePress(FrmSet, Qt::RightButton, {}, QPoint(500, 200));
        QVERIFY(!MainWindowDragging);
        QTest::mouseRelease(FrmSet, Qt::RightButton, {}, QPoint(500, 200));
    }

private:
    // Lives as long as the test object, so the folder outlasts the tests and the listing tests can
    // set it back.
    QTemporaryDir m_program;
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
