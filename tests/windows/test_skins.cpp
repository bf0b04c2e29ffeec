// Presses and keys go through the windows, as the player's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/QVPngButton.h"
#include "game/Forms.h"
#include "game/core/PlayerSession.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/core/Paths.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "platform/gui/widgets/JvImageComboBox.h"
#include "platform/gui/widgets/Label.h"
#include "tests/common/FirstStart.h"
#include "tests/common/GuardedTestMain.h"
#include "tests/common/MoveOnPair.h"
#include "tests/common/PlayersOwnFiles.h"
#include "tests/common/PngFiles.h"
#include "tests/common/RecordingDialogs.h"
#include "tests/common/SaveLeftovers.h"
#include "tests/common/UnusualFile.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <optional>

#include <sys/stat.h>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// The text a tooltip shows: Qt lays out one that looks like markup as rich text.
QString ShownText(const QString& toolTip) {
    if (!Qt::mightBeRichText(toolTip)) return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

QString AnyTrueTypeFont() {
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {QStringLiteral("*.ttf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

/// The game's skin reader, through the settings window's skin list as the player uses it.
class TestSkins : public QObject {
    Q_OBJECT
    QTemporaryDir m_program;
    int m_next = 0;

    QString SkinFolder(const QString& name) {
        return m_program.filePath(QStringLiteral("Skins/") + name) + u'/';
    }

    /// Writes the skin into the folder the list does not show, then chooses it with the keyboard;
    /// returns the messages shown.
    QStringList Choose(const QByteArray& text, const QMap<QString, QByteArray>& files = {}) {
        const QString folder = SkinFolder(FrmSet->SkinList->itemText(m_next));
        QDir(folder).removeRecursively();
        for (auto it = files.begin(); it != files.end(); ++it)
            WriteFile(folder + it.key(), it.value());
        return ChooseIn(folder, text);
    }

    /// Writes skin.all into the folder the list does not show, which holds what else the skin
    /// brings, then chooses it; returns the messages shown.
    QStringList ChooseIn(const QString& folder, const QByteArray& text) {
        const int index = m_next;
        m_next = 1 - m_next;
        [&] { QCOMPARE(folder, SkinFolder(FrmSet->SkinList->itemText(index))); }();
        WriteFile(folder + QStringLiteral("skin.all"), text);
        return ChooseIndex(index);
    }

    QStringList ChooseIndex(int index) {
        RecordingDialogs dialogs;
        FrmSet->SkinList->setItemIndex(1 - index);
        FrmSet->SkinList->setFocus();
        QTest::keyClick(FrmSet->SkinList, index == 0 ? Qt::Key_Up : Qt::Key_Down);
        [&] { QCOMPARE(FrmSet->SkinList->ItemIndex(), index); }();
        return dialogs.messages;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_program.isValid());
        Paths::setProgramFolderForTests(m_program.path() + "/");
        WriteFile(SkinFolder("A") + "skin.all", "Version=1\r\n");
        WriteFile(SkinFolder("B") + "skin.all", "Version=1\r\n");
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        FrmSet->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
        QCOMPARE(FrmSet->SkinList->count(), 2);
    }

    void cleanupTestCase() {
        DestroyGameWindows();
        Paths::setProgramFolderForTests({});
    }

    /// The skin that sorts first is a new player's default: it is applied at start-up, and again
    /// for the returning player at the next start, though the list shows it from the beginning.
    void firstSortingSkinIsAppliedAtStartUp() {
        WriteFile(SkinFolder("A") + "skin.all", "[BtnRestart]\r\nCaption=from A\r\n");
        DestroyGameWindows();
        StartGameAsFirstStart();
        QCOMPARE(FrmSet->SkinList->Text(), QStringLiteral("A"));
        QCOMPARE(Form1->BtnRestart->Caption(), QStringLiteral("from A"));

        Form1->close();
        DestroyGameWindows();
        StartGame(); // the same home: player 1 returns with skin 0 stored
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(Form1->BtnRestart->Caption(), QStringLiteral("from A"));
        FrmSet->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
        WriteFile(SkinFolder("A") + "skin.all", "Version=1\r\n");
    }

    /// Each window takes the outline of the skin's picture at once, not at its next showing.
    void windowsTakeTheNewOutlineAtOnce() {
        QVERIFY(Choose("[ImageBgn]\r\nImage=bg.png\r\n[ImageSBgn]\r\nImage=bg.png\r\n[ImageUBgn]\r\nImage=bg.png\r\n",
                       {{"bg.png", Png(Qt::green, QSize(300, 200))}})
                    .isEmpty());
        for (QWidget* w : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(FrmSet), static_cast<QWidget*>(FormUser)})
            QCOMPARE(w->mask().boundingRect(), QRect(0, 0, 300, 200));
        QVERIFY(Choose("Version=1\r\n").isEmpty());
    }

    /// A frame larger than the window is cut to it: the buttons stay clickable and no giant buffer is made.
    void boardFrameStaysInsideTheWindow() {
        QVERIFY(Choose("[Board]\r\nLeft=100\r\nTop=50\r\nWidth=100000\r\nHeight=100000\r\n").isEmpty());
        QVERIFY(Form1->rect().contains(Form1->Board->geometry()));
        QVERIFY(Form1->rect().contains(Form1->DXDraw->geometry()));
        QVERIFY(Choose("[Board]\r\nLeft=226\r\nTop=106\r\nWidth=787\r\nHeight=532\r\n").isEmpty());
    }

    /// A drop-down list that cannot be typed in shows a skin's colours, closed and open.
    void dropDownListsDrawTheSkinsColours() {
        QVERIFY(Choose("[ECountry]\r\nColor=255\r\nFontColor=16711680\r\n"
                       "[SkinList]\r\nColor=255\r\n[BallsList]\r\nColor=255\r\n").isEmpty());
        for (QComboBox* box : {static_cast<QComboBox*>(FormUser->ECountry), static_cast<QComboBox*>(FrmSet->SkinList),
                               static_cast<QComboBox*>(FrmSet->BallsList)}) {
            const QImage drawn = box->grab().toImage();
            int reddish = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor c = drawn.pixelColor(x, y);
                    reddish += c.red() - c.green() > 80 && c.red() - c.blue() > 80;
                }
            QVERIFY2(reddish > drawn.width() * drawn.height() / 4, qPrintable(box->objectName()));
            QCOMPARE(box->view()->palette().color(QPalette::Base), QColor(Qt::red));
        }
        QCOMPARE(FormUser->ECountry->palette().color(QPalette::ButtonText), QColor(Qt::blue));
        QVERIFY(Choose("[ECountry]\r\nColor=16777215\r\nFontColor=0\r\n"
                       "[SkinList]\r\nColor=16777215\r\n[BallsList]\r\nColor=16777215\r\n").isEmpty());
    }

    /// A picture name that leads out of the skin's folder is refused as a missing file is.
    void picturesOutsideTheSkinsFolderAreRefused() {
        WriteFile(m_program.filePath("Skins/outside.png"), Png(Qt::red));
        WriteFile(m_program.filePath("outside.png"), Png(Qt::red));
        const QImage background = Form1->ImageBgn->picture().image();
        const QStringList shown = Choose("[ImageBgn]\r\nImage=../outside.png\r\n"
                                         "[ImageStart]\r\nImage=..\\..\\outside.png\r\n"
                                         "[BtnRestart]\r\nGlyphUp=../outside.png\r\n");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith("Cannot open file"), qPrintable(shown[0]));
        QCOMPARE(Form1->ImageBgn->picture().image(), background);
        QVERIFY(Choose("Version=1\r\n").isEmpty());
    }

    /// An unusual file in place of a file the skin brings never blocks the game, and is told as
    /// a missing or damaged file is: a button's picture with its message, a window's picture and
    /// the skin's font by being left out.
    void unusualFilesInASkinNeverBlock_data() { AddUnusualSkinFileRows(); }
    void unusualFilesInASkinNeverBlock() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        const QString folder = SkinFolder(FrmSet->SkinList->itemText(m_next));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + file;
        MakeUnusualFile(path, kind, m_program.filePath("outside.bin"));
        const QImage background = Form1->ImageBgn->picture().image();
        QElapsedTimer clock;
        clock.start();
        // Choose writes skin.all beside the unusual file, which it leaves as it is.
        const QStringList shown = ChooseIn(folder, "[ImageBgn]\r\nImage=bg.png\r\n[BtnRestart]\r\nGlyphUp=glyph.png\r\n");
        QVERIFY(clock.elapsed() < 5000);
        // The button's picture is missing or unusual in every row: told once, as a missing or
        // broken picture is; nothing else is told.
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(QStringLiteral("Cannot open file")) ||
                     shown[0].endsWith(QStringLiteral("glyph.png\" is not a PNG picture.")),
                 qPrintable(shown[0]));
        QCOMPARE(Form1->ImageBgn->picture().image(), background);
        QVERIFY(Choose("Version=1\r\n").isEmpty());
    }

    void messages() {
        const QString before2 = Session().GameMessages[2];
        QVERIFY(Choose("[Messages]\r\n16=sixteen\r\n21=twenty-one\r\n").isEmpty());
        QCOMPARE(Session().GameMessages[16], QStringLiteral("sixteen"));

        // A key that is no number stops the pass there; what came before stays.
        const QStringList shown = Choose("[Messages]\n1=first\nx=bad\n2=second\n");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains("'x' is not a valid integer value"), qPrintable(shown[0]));
        QCOMPARE(Session().GameMessages[1], QStringLiteral("first"));
        QCOMPARE(Session().GameMessages[2], before2);

        // UTF-8 with its mark, and a line end after the last line: no empty entry, no error.
        QVERIFY(Choose("\xEF\xBB\xBF[Messages]\r\n1=Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 "
                       "g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84\r\n")
                    .isEmpty());
        QCOMPARE(Session().GameMessages[1], QStringLiteral("Zażółć gęślą jaźń"));
        // Windows-1250 without a mark.
        QVERIFY(Choose("[Messages]\r\n1=\xBF\xF3\xB3\xE6\r\n").isEmpty());
        QCOMPARE(Session().GameMessages[1], QStringLiteral("żółć"));
    }

    void boardInEveryPass() {
        // Laying the board out afterwards moves the frame one pixel up and left, once.
        QVERIFY(Choose("[Board]\r\nLeft=31\r\nTop=41\r\n").isEmpty());
        QCOMPARE(Form1->Board->pos(), QPoint(30, 40));
        // Small letters make it a control's section, which finds the same frame.
        QVERIFY(Choose("[board]\r\nLeft=33\r\nTop=43\r\n").isEmpty());
        QCOMPARE(Form1->Board->pos(), QPoint(32, 42));
    }

    /// A frame no screen can hold, or none at all, is laid out without a crash.
    void impossibleBoardFrame() {
        QVERIFY(Choose("[Board]\r\nWidth=2000000000\r\nHeight=2000000000\r\n").isEmpty());
        QTest::qWait(50);
        QVERIFY(Choose("[Board]\r\nWidth=-5\r\nHeight=0\r\n").isEmpty());
        QTest::qWait(50);
    }

    void sectionsFindTheirWindowsControls() {
        TImage* score = Form1->ImageScore;
        const QImage scorePicture = score->picture().image();
        const QFont gameName = Form1->LGameName->font();
        const QString nameHint = FormUser->EUserName->toolTip();
        QVERIFY(Choose("[ImageScore]\r\nLeft=7\r\nTop=9\r\nImage=red.png\r\n"
                       "[LGameName]\r\nLeft=10\r\nFontBold=1\r\n"
                       "[EUserName]\r\nHint=not taken\r\nLeft=12\r\n"
                       "[ECountry]\r\nColor=255\r\n"
                       "[btnrestart]\r\nLeft=14\r\n",
                       {{"red.png", Png(Qt::red)}})
                    .isEmpty());
        QCOMPARE(score->pos(), QPoint(7, 9));
        QCOMPARE(score->picture().image(), scorePicture);
        QCOMPARE(Form1->LGameName->x(), 10);
        QCOMPARE(Form1->LGameName->font().bold(), gameName.bold());
        QCOMPARE(FormUser->EUserName->x(), 12);
        QCOMPARE(FormUser->EUserName->toolTip(), nameHint);
        QCOMPARE(FormUser->ECountry->Color(), QColor(Qt::red));
        QCOMPARE(Form1->BtnRestart->x(), 14);
    }

    /// A skin's hint that looks like markup is shown as the text it is, on a button, a list box
    /// and an edit box alike, and kept as written for the editor to store again.
    void hintsArePlainText() {
        const QString hint = QStringLiteral("<h1>Big</h1><img src=\"%1\">").arg(SkinFolder("A") + "red.png");
        const QByteArray line = "Hint=" + hint.toUtf8() + "\r\n";
        QVERIFY(Choose("\xEF\xBB\xBF[BtnRestart]\r\n" + line + "[ECountry]\r\n" + line, {{"red.png", Png(Qt::red)}})
                    .isEmpty());
        FormUser->EUserName->setProperty("Hint", hint); // no skin sets an edit box's hint

        for (QWidget* w : QList<QWidget*>{Form1->BtnRestart, FormUser->ECountry, FormUser->EUserName}) {
            QCOMPARE(w->property("Hint").toString(), hint);
            QCOMPARE(ShownText(w->toolTip()), hint);
        }
        // What the tooltip itself shows.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), Form1->BtnRestart->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(Form1->BtnRestart, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(ShownText(QToolTip::text()), hint);
        QToolTip::hideText();
    }

    void buttonKeys_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<int>("textPos");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("visible");
        using B = TQVPngButton;
        QTest::newRow("TextPos 3, Flat 1 on a latching button, Visible empty")
            << QByteArray("TextPos=3\r\nFlat=1\r\nVisible=\r\n") << int(B::tpNone) << int(B::btSpeedFlat)
            << true;
        QTest::newRow("TextPos 0, Flat 0, Visible no") << QByteArray("TextPos=0\r\nFlat=0\r\nVisible=no\r\n")
                                                       << int(B::tpAbove) << int(B::btSpeed) << true;
        QTest::newRow("TextPos 9 keeps, Visible 0 hides")
            << QByteArray("TextPos=0\r\nTextPos=9\r\nVisible=0\r\n") << int(B::tpAbove) << int(B::btSpeed)
            << false;
    }
    void buttonKeys() {
        QFETCH(QByteArray, keys);
        QFETCH(int, textPos);
        QFETCH(int, style);
        QFETCH(bool, visible);
        TQVPngButton* b = Form1->BtnListALL;
        b->setButtonStyle(TQVPngButton::btSpeed);
        b->setVisible(true);
        QVERIFY(Choose("[BtnListALL]\r\n" + keys).isEmpty());
        QCOMPARE(int(b->TextPosition()), textPos);
        QCOMPARE(int(b->ButtonStyle()), style);
        QCOMPARE(b->isVisible(), visible);
        b->setVisible(true);
    }

    void flatOffOnAFlatButton() {
        TQVPngButton* b = Form1->BtnRestart;
        b->setButtonStyle(TQVPngButton::btFlat);
        QVERIFY(Choose("[BtnRestart]\r\nFlat=0\r\n").isEmpty());
        QCOMPARE(b->ButtonStyle(), TQVPngButton::btNormal);
    }

    void buttonPictures() {
        TQVPngButton* b = Form1->BtnRestart;
        QVERIFY(Choose("[BtnRestart]\r\nGlyphUp=up.png\r\nGlyphOver=sub\\over.png\r\n",
                       {{"up.png", Png(Qt::green)}, {"sub/over.png", Png(Qt::blue)}})
                    .isEmpty());
        QCOMPARE(b->GlyphUp()->image().pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(b->GlyphOver()->image().pixelColor(1, 1), QColor(Qt::blue));
        QVERIFY(b->GlyphDown()->isEmpty());

        // A missing file stops the pass; the pictures are emptied up to there.
        const QStringList shown = Choose("[BtnRestart]\r\nCaption=x\r\nGlyphUp=gone.png\r\nLeft=99\r\n");
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains("gone.png"), qPrintable(shown[0]));
        QVERIFY(b->GlyphUp()->isEmpty());
        QVERIFY(b->GlyphOver()->isEmpty());
        QCOMPARE(b->Caption(), QStringLiteral("x"));
        QVERIFY(b->x() != 99);
    }

    /// A picture may be twice its control's size, or up to 1024 pixels a side whatever the
    /// control; a larger button picture is refused as a broken one is, and a larger window picture
    /// leaves the old one.
    void picturesLargerThanTheirControlsAreRefused() {
        TQVPngButton* b = Form1->BtnRestart;
        const QSize twice = 2 * b->size();
        QVERIFY(Choose("[BtnRestart]\r\nGlyphUp=twice.png\r\nGlyphOver=side.png\r\n",
                       {{"twice.png", Png(Qt::green, twice)}, {"side.png", Png(Qt::green, QSize(1024, 1024))}})
                    .isEmpty());
        QCOMPARE(b->GlyphUp()->size(), twice);
        QCOMPARE(b->GlyphOver()->size(), QSize(1024, 1024));

        const QStringList shown = Choose("[BtnRestart]\r\nGlyphUp=big.png\r\nLeft=99\r\n",
                                         {{"big.png", Png(Qt::green, QSize(4000, 4000))}});
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].endsWith(QStringLiteral("big.png\" is not a PNG picture.")), qPrintable(shown[0]));
        QVERIFY(b->GlyphUp()->isEmpty());
        QVERIFY(b->x() != 99);

        const QImage background = Form1->ImageBgn->picture().image();
        QVERIFY(Choose("[ImageBgn]\r\nImage=big.png\r\nLeft=3\r\n", {{"big.png", Png(Qt::green, QSize(2049, 8))}})
                    .isEmpty());
        QCOMPARE(Form1->ImageBgn->picture().image(), background);
        QCOMPARE(Form1->ImageBgn->x(), 3);
        QVERIFY(Choose("[ImageBgn]\r\nLeft=0\r\n").isEmpty());
    }

    /// All the pictures of one window's pass together are bounded: 16 pictures of 1024 x 1024
    /// (64 MiB decoded) are taken, the 17th is refused and ends the pass.
    void picturesOfAPassAreBoundedTogether() {
        const QStringList buttons{"BtnBack",    "BtnClose",   "BtnEdit",    "BtnFullscreen", "BtnHide",
                                  "BtnHide2",   "BtnLevel1",  "BtnLevel2",  "BtnLevel3",     "BtnListALL",
                                  "BtnListOne", "BtnListOnline", "BtnLoad", "BtnNext",       "BtnRestart",
                                  "BtnSave",    "BtnSetting"};
        QByteArray text;
        for (const QString& name : buttons)
            text += "[" + name.toLatin1() + "]\r\nGlyphUp=square.png\r\n";
        const QStringList shown = Choose(text, {{"square.png", Png(Qt::blue, QSize(1024, 1024))}});
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].endsWith(QStringLiteral("square.png\" is not a PNG picture.")), qPrintable(shown[0]));
        for (int i = 0; i < buttons.size(); ++i) {
            auto* b = Form1->findChild<TQVPngButton*>(buttons[i]);
            QVERIFY(b);
            QCOMPARE(b->GlyphUp()->isEmpty(), i == 16);
        }
    }

    /// A skin's picture file is read whole and its chunks checked while the skin is read: a damaged
    /// file is refused there, as a broken picture is (a button's stops the pass and is told, a
    /// window's leaves the old one). A window's picture is decoded then too, as its outline needs
    /// it, so one that does not inflate also keeps the old picture and outline. What is drawn later
    /// is what was checked, whatever became of the file since: hovering tells nothing.
    void damagedPicturesAreRefusedWhenTheSkinIsRead_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("meanwhile"); // written over the file once the skin is applied
        QTest::addColumn<bool>("refused");         // the pass stops and tells the file
        const QByteArray window = Png(Qt::green, Form1->size());
        const QByteArray hover = Png(Qt::blue, QSize(40, 40));
        QTest::newRow("window picture cut short")
            << "ImageBgn" << QByteArray("Image") << window.left(window.size() / 2) << QByteArray() << false;
        QTest::newRow("window picture that does not inflate")
            << "ImageBgn" << QByteArray("Image") << PngThatDoesNotInflate(window) << QByteArray() << false;
        QTest::newRow("hover picture cut in half") << "BtnRestart" << QByteArray("GlyphOver")
                                                   << hover.left(hover.size() / 2) << QByteArray() << true;
        QTest::newRow("hover picture replaced once applied")
            << "BtnSetting" << QByteArray("GlyphOver") << hover << Png(Qt::red, QSize(30, 20)) << false;
    }
    void damagedPicturesAreRefusedWhenTheSkinIsRead() {
        QFETCH(QString, control);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, meanwhile);
        QFETCH(bool, refused);
        QVERIFY(Form1->isVisible());
        const QImage background = Form1->ImageBgn->picture().image();
        const QRegion outline = Form1->mask();
        QVERIFY(!outline.isEmpty());

        const QStringList during =
            Choose("[" + control.toLatin1() + "]\r\n" + key + "=picture.png\r\n", {{"picture.png", file}});
        if (refused) {
            QCOMPARE(during.size(), 1);
            QVERIFY2(during[0].endsWith(QStringLiteral("picture.png\" is not a PNG picture.")),
                     qPrintable(during[0]));
        } else {
            QVERIFY2(during.isEmpty(), qPrintable(during.join("; ")));
        }
        if (!meanwhile.isEmpty()) WriteFile(SkinFolder(FrmSet->SkinList->Text()) + "picture.png", meanwhile);

        RecordingDialogs later;
        if (auto* b = Form1->findChild<TQVPngButton*>(control)) {
            QTest::mouseMove(b, b->rect().center());
            b->repaint();
            QTest::qWait(20);
            if (refused)
                QVERIFY(b->GlyphOver()->isEmpty());
            else
                QCOMPARE(b->GlyphOver()->image().pixelColor(1, 1), QColor(Qt::blue));
            QTest::mouseMove(Form1, QPoint(1, 1));
        } else {
            Form1->repaint();
            QTest::qWait(20);
            QCOMPARE(Form1->ImageBgn->picture().image(), background);
            QCOMPARE(Form1->mask(), outline);
        }
        QVERIFY2(later.messages.isEmpty(), qPrintable(later.messages.join("; ")));
    }

    /// A button's picture whose chunks are whole but whose pixels do not inflate passes the skin's
    /// reading and is told when drawn, as a broken picture is: once, after the paint. It then draws
    /// nothing and the game goes on.
    void buttonPictureThatDoesNotInflateIsToldWhenDrawn() {
        // A whole window, so that the button lies inside its outline and is drawn.
        const QByteArray whole = "[ImageBgn]\r\nImage=whole.png\r\n";
        const QByteArray section = "[BtnRestart]\r\nGlyphUp";
        const QMap<QString, QByteArray> files{
            {"whole.png", Png(Qt::green, Form1->size())},
            {"broken.png", PngThatDoesNotInflate(Png(Qt::red, QSize(40, 40)))},
            {"fine.png", Png(Qt::red)}};
        RecordingDialogs later;
        const QStringList during = Choose(whole + section + "=broken.png\r\n", files);
        Form1->repaint();
        QTRY_COMPARE(during.size() + later.messages.size(), 1);
        const QString told = (during + later.messages).first();
        QVERIFY2(told.endsWith(QStringLiteral("broken.png\" is not a PNG picture.")), qPrintable(told));

        Form1->repaint();
        QTest::qWait(20);
        QCOMPARE(during.size() + later.messages.size(), 1);
        QVERIFY(Form1->BtnRestart->GlyphUp()->isEmpty());
        QVERIFY(Choose(whole + section + "=fine.png\r\n", files).isEmpty());
    }

    void boardBackgroundIsThePictureUnderIt_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("opaque: the picture") << QSize(1024, 768) << 255 << qRgb(40, 160, 80);
        QTest::newRow("translucent: over black") << QSize(1024, 768) << 102 << qRgb(16, 64, 32);
        QTest::newRow("past the picture: black") << QSize(8, 8) << 255 << qRgb(0, 0, 0);
    }

    /// The board's background reads the same whether it shares the window picture's pixels or
    /// is made over black from them.
    void boardBackgroundIsThePictureUnderIt() {
        QFETCH(QSize, size);
        QFETCH(int, alpha);
        QFETCH(QRgb, expected);
        QVERIFY(Choose("[ImageBgn]\r\nImage=bg.png\r\n", {{"bg.png", Png(QColor(40, 160, 80, alpha), size)}})
                    .isEmpty());
        Form1->DXDraw->Initialize(); // the window shows the new picture from its next showing
        Form1->DXTimerTimer(nullptr, 0);
        // The board's first cell starts past its corner, so the corner is background.
        QCOMPARE(Form1->DXDraw->Surface().pixel(0, 0), expected);
    }

    void playerNamesComeBackAfterTheSkin() {
        QVERIFY(Choose("[BtnListOne]\r\nCaption=from the skin\r\n[BtnUser1]\r\nCaption=from the skin\r\n")
                    .isEmpty());
        QCOMPARE(Form1->BtnListOne->Caption(), Session().CurrentPlayerName);
        QCOMPARE(FormUser->BtnUser[1]->Caption(), Session().PlayerSlots[1].Name);
    }

    void onlyTheFontOfTheSkinInUseIsAdded() {
        const QString ttf = AnyTrueTypeFont();
        if (ttf.isEmpty()) QSKIP("no TrueType font on this machine");
        QFile font(ttf);
        QVERIFY(font.open(QIODevice::ReadOnly));
        QVERIFY(Choose("[Messages]\r\n", {{"MyFont.TTF", font.readAll()}}).isEmpty());
        const QString withFont = Session().CurrentSkinFolder + QStringLiteral("MyFont.TTF");
        const int fontSkin = 1 - m_next;
        // Registered with the font database; adding again gives the same id.
        const int id = Fonts::AddFontFile(withFont);
        QVERIFY(id >= 0);
        QVERIFY(!QFontDatabase::applicationFontFamilies(id).isEmpty());
        // The same skin chosen again, straight after itself and after the other one, keeps
        // the one registration.
        ChooseIndex(fontSkin);
        QCOMPARE(Fonts::AddFontFile(withFont), id);
        ChooseIndex(1 - fontSkin);
        ChooseIndex(fontSkin);
        QCOMPARE(Fonts::AddFontFile(withFont), id);
        QVERIFY(!QFontDatabase::applicationFontFamilies(id).isEmpty());
        // A skin without a font takes it out of the database.
        QVERIFY(Choose("[Messages]\r\n").isEmpty());
        QVERIFY(!Fonts::RemoveFontFile(withFont));
        QVERIFY(QFontDatabase::applicationFontFamilies(id).isEmpty());
    }

    /// A skin's own font is used again when the skin comes back after a skin that names the same
    /// face without bringing it, though every widget's font compares equal to the one set again.
    void aSkinsFontIsUsedAgainAfterASkinWithoutIt() {
        // A face no one has installed: a system font file under a name of its own.
        QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
        if (!file.open(QIODevice::ReadOnly)) QSKIP("no DejaVu Sans Mono on this machine");
        QByteArray font = file.readAll();
        for (const auto& [from, to] : {std::pair{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Drubbo Test Mono")},
                                       std::pair{QStringLiteral("DejaVuSansMono"), QStringLiteral("DrubboTestMono")}}) {
            font.replace(from.toLatin1(), to.toLatin1());
            const auto utf16 = [](const QString& s) {
                QByteArray bytes;
                for (QChar c : s) bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
                return bytes;
            };
            font.replace(utf16(from), utf16(to));
        }
        const QByteArray text = "[BtnRestart]\r\nFontName=Drubbo Test Mono\r\n";
        const auto shownFamily = [] { return QFontInfo(Form1->BtnRestart->font()).family(); };
        QVERIFY(Choose(text, {{"MyFont.TTF", font}}).isEmpty());
        const int fontSkin = 1 - m_next;
        QCOMPARE(shownFamily(), QStringLiteral("Drubbo Test Mono"));
        const int withFont = QFontMetrics(Form1->BtnRestart->font()).horizontalAdvance(QStringLiteral("iiii"));
        QVERIFY(Choose(text).isEmpty());
        QVERIFY(shownFamily() != QStringLiteral("Drubbo Test Mono"));
        ChooseIndex(fontSkin);
        QCOMPARE(shownFamily(), QStringLiteral("Drubbo Test Mono"));
        QCOMPARE(QFontMetrics(Form1->BtnRestart->font()).horizontalAdvance(QStringLiteral("iiii")), withFont);
    }

    /// At start the game removes what the editor's cut-off saves left, except a running save's
    /// folder, and lists a skin such a save had moved aside again.
    void startRemovesLeftoversOfCutOffSaves() {
        {
            const SaveLeftovers leftovers(m_program.filePath("Skins/"));
            DestroyGameWindows();
            StartGameAsFirstStart();
            leftovers.verifyCleared();
            QCOMPARE(FrmSet->SkinList->count(), 3);
            QCOMPARE(FrmSet->SkinList->itemText(2), QStringLiteral("Moved"));
        }
        QVERIFY(QDir(SkinFolder("Moved")).removeRecursively());
        QVERIFY(QDir(m_program.filePath("Skins/.~drubbo-saving-Runnin")).removeRecursively());
    }

    /// No unusual file in a cut-off save's folder blocks a start: one where a save makes its lock
    /// file or a folder leaves that folder alone, and says so.
    void unusualFilesInALeftoverNeverBlock_data() { AddOddLeftoverRows(); }
    void unusualFilesInALeftoverNeverBlock() {
        QFETCH(QString, entry);
        QFETCH(QString, kind);
        QFETCH(bool, kept);
        const QString folder =
            MakeOddLeftover(m_program.filePath("Skins/"), entry, kind, m_program.filePath("outside.bin"));
        std::optional<PipeWatchdog> watchdog;
        if (kind == u"fifo") watchdog.emplace(folder + entry, 10);
        if (kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(leaves ".*/\.saving-Odd001/" alone)"));
        DestroyGameWindows();
        QElapsedTimer clock;
        clock.start();
        StartGameAsFirstStart();
        QVERIFY(clock.elapsed() < 5000);
        VerifyOddLeftover(folder, entry, kept);
        QVERIFY(QDir(folder).removeRecursively() || !kept);
    }

    /// A start removes only what the programs' writes left, named as only they name it: nothing
    /// of the player's, whatever its name or age; nor does writing the saved game. Hidden
    /// folders are no skins.
    void playersOwnFilesSurviveStartAndSave() {
        DestroyGameWindows();
        StartGameAsFirstStart();
        DestroyGameWindows();
        const QString users = Paths::dataFolder() + QStringLiteral("Users/");
        const PlayersOwnFiles own(users, m_program.filePath("Skins/"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(R"(leaves ".*/\.~drubbo-saving-Ab12Cd/" alone)"));
        StartGame();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        own.verifyKept();
        own.verifyLeftovers(true);
        for (int i = 0; i < FrmSet->SkinList->count(); ++i)
            QVERIFY2(!FrmSet->SkinList->itemText(i).startsWith(u'.'),
                     qPrintable(FrmSet->SkinList->itemText(i)));

        MoveOnPair(1); // so that the close writes the saved game
        QTest::mouseClick(Form1, Qt::LeftButton, {}, Form1->BtnClose->geometry().center());
        QVERIFY(!Form1->isVisible());
        QVERIFY(QFile::exists(users + QStringLiteral("Save1.drb")));
        own.verifyKept();
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestSkins)
#include "test_skins.moc"
