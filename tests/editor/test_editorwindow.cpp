// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "tests/editor/EditorTest.h"
#include "platform/core/FileError.h"
#include "editor/FormEdytor.h"
#include "tests/common/GuardedTestMain.h"
#include "editor/JvBevel.h"
#include "platform/core/Paths.h"
#include "controls/QVPngButton.h"
#include "tests/common/RecordingDialogs.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/ListBox.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/Panel.h"
#include "platform/gui/widgets/PropertyGrid.h"
#include "platform/gui/widgets/StringGrid.h"
#include "skin/SkinFormat.h"

#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

namespace {
/// A window whose skin reading fails, as a damaged skin makes it.
class FailingEditor : public TFormEdytor {
public:
    void WczytajSkorke() override { throw EFileError(QStringLiteral("Cannot open file skin.all")); }
};

QStringList comboItems(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

/// A background whose every pixel tells where it lies, so a copy of a part shows which part it is.
QImage positionCoded(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return img;
}

/// The same pixels with straight alpha of every level, so that a shortcut which premultiplies
/// or blends them differently changes some of them.
QImage withAlpha(const QImage& img) {
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, (out.pixel(x, y) & RGB_MASK) | uint((x * 7 + y * 3) % 256) << 24);
    return out;
}

/// The board preview drawn from scratch for a frame at `frame`: the background's part under
/// the frame on black, as far as the background control reaches, then the cell picture at
/// each of the 18 x 12 cells, in rows.
QImage previewFromScratch(const QRect& frame, const TImage* bgn, const QImage& cellPicture) {
    QImage preview(frame.size().boundedTo(bgn->parentWidget()->size()), QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::black);
    QPainter p(&preview);
    const QPoint at(-frame.left(), bgn->y() - frame.top());
    p.setClipRect(QRect(at, bgn->size()));
    p.drawImage(at, bgn->picture().image());
    p.setClipping(false);
    const int cell = (frame.width() - 16) / 18;
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 18; ++c)
            p.drawImage(c * cell + 4, r * cell + 4, cellPicture);
    return preview;
}

/// What the window shows of `area` (window coordinates), and what it shows when painted anew.
std::pair<QImage, QImage> shownAndRepainted(QWidget* window, const QRect& area) {
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage repainted = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    return {shown, repainted};
}
} // namespace

class TestEditorWindow : public EditorTest {
    Q_OBJECT
private slots:
    void cleanup() {
        delete FormEdytor;
        Paths::setProgramFolderForTests({});
    }

    void listsFoldersThatHoldASkin_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("no skins folder") << QStringList{"Balls/x.png"} << QStringList{};
        QTest::newRow("folder without skin.all")
            << QStringList{"Skins/Alpha/skin.all", "Skins/Beta/readme.txt", "Skins/skin.txt"}
            << QStringList{"Alpha"};
        QTest::newRow("skins folder itself")
            << QStringList{"Skins/skin.all", "Skins/Alpha/skin.all"} << QStringList{".", "Alpha"};
    }
    void listsFoldersThatHoldASkin() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, listed);
        start(files);
        QStringList items = FormEdytor->ListSkin->Items();
        items.sort(); // the file system's order is its own
        QCOMPARE(items, listed);
        QVERIFY(FormEdytor->EDPanel->isHidden());
        QVERIFY(FormEdytor->EDSkinSelect->text().isEmpty());
        // The message texts start as the game's defaults.
        const QStringList lines = FormEdytor->MemoKom->Lines();
        QCOMPARE(lines.size(), 15);
        QCOMPARE(lines[2], QStringLiteral("Liczba osób Online: "));
        QCOMPARE(lines.mid(3, 5), QStringList(5, QString()));
        QCOMPARE(lines[8], QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później"));
    }

    /// The game's order: by upper-cased name, which the players' stored choices follow.
    void listsSkinsInTheGamesOrder() {
        start({"Skins/beta/skin.all", "Skins/_under/skin.all", "Skins/Alpha/skin.all", "Skins/Zeta/skin.all"});
        const QStringList order{"Alpha", "beta", "Zeta", "_under"};
        QCOMPARE(FormEdytor->ListSkin->Items(), order);
        QCOMPARE(Skin::skinNames(FormEdytor->SkinsFolder), order);
    }

    void choosingASkinTwiceListsTheControlsOnce() {
        start({"Skins/Alpha/skin.all", "Skins/Beta/skin.all"});
        chooseSkin(0);
        QVERIFY(FormEdytor->EDPanel->isVisible());
        chooseSkin(1);
        QCOMPARE(FormEdytor->EDSkinSelect->text(), FormEdytor->ListSkin->item(1)->text());

        const QStringList names = comboItems(FormEdytor->ComboComp);
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QVERIFY(names.contains("Board"));
        QVERIFY(names.contains("ImageBgn"));
        QVERIFY(names.contains("BtnUser1"));
        QVERIFY(names.contains("BallsList"));
        for (const char* unlisted : {"ImageBoard", "Lista", "ECountry", "MemoKom"})
            QVERIFY2(!names.contains(unlisted), unlisted);
        QStringList sorted = names;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(names, sorted);
    }

    void keyboardChoiceChoosesTheSkin() {
        start({"Skins/Alpha/skin.all", "Skins/Beta/skin.all"});
        FormEdytor->ListSkin->setFocus();
        // Taking the focus chooses nothing.
        QVERIFY(FormEdytor->EDPanel->isHidden());
        QTest::keyClick(FormEdytor->ListSkin, Qt::Key_Down);
        QVERIFY(FormEdytor->EDPanel->isVisible());
        QCOMPARE(FormEdytor->EDSkinSelect->text(), FormEdytor->ListSkin->currentItem()->text());
    }

    void aFailedReadEndsTheChoice() {
        RecordingDialogs dialogs;
        start<FailingEditor>();
        chooseSkin(0);
        QCOMPARE(dialogs.messages, QStringList{"Cannot open file skin.all"});
        QCOMPARE(FormEdytor->EDSkinSelect->text(), QStringLiteral("Alpha"));
        QCOMPARE(FormEdytor->ComboComp->count(), 0);
        QVERIFY(FormEdytor->EDPanel->isHidden());
    }

    void backgroundIsSelectableOnceASkinIsChosen() {
        start();
        auto* bgn = mockup<TImage>("ImageBgn");
        QVERIFY(!bgn->isEnabled());
        chooseSkin(0);
        QVERIFY(bgn->isEnabled());
        const QPoint bare(100, 30); // nothing else of the mock-up lies here
        QCOMPARE(FormEdytor->PanelMain->childAt(bare), bgn);
        QTest::mouseClick(bgn, Qt::LeftButton, {}, bare);
        QCOMPARE(FormEdytor->ComboComp->currentText(), QStringLiteral("ImageBgn"));
        QCOMPARE(FormEdytor->InspectedControl(), bgn);
        QCOMPARE(bgn->pos(), QPoint(0, 0));
    }

    void leftDragMovesUntilAKeyEndsIt() {
        start();
        chooseSkin(0);
        auto* button = mockup("BtnRestart");
        const QPoint from = button->pos();
        QTest::mousePress(button, Qt::LeftButton, {}, {20, 20});
        QTest::mouseMove(button, {30, 20});
        QCOMPARE(button->pos(), from + QPoint(10, 0));
        QTest::mouseMove(button, {25, 27});
        QCOMPARE(button->pos(), from + QPoint(15, 7));
        QCOMPARE(FormEdytor->ComboComp->currentText(), QStringLiteral("BtnRestart"));
        QCOMPARE(FormEdytor->InspectedControl(), button);

        // Shift held during the drag ends it; letting Shift go does not take it up again.
        QWindow* window = FormEdytor->windowHandle();
        const auto at = [&](QPoint p) { return window->mapFromGlobal(button->mapToGlobal(p)); };
        QTest::mouseEvent(QTest::MouseMove, window, Qt::NoButton, Qt::ShiftModifier, at({30, 20}));
        QCOMPARE(button->pos(), from + QPoint(15, 7));
        QTest::mouseMove(button, {40, 20});
        QCOMPARE(button->pos(), from + QPoint(15, 7));
        QTest::mouseRelease(button, Qt::LeftButton, {}, {40, 20});
        QVERIFY(!FormEdytor->Dragging);
    }

    /// The grid shows the button as the end of the drag leaves it, not pressed.
    void releaseShowsTheButtonsLookInTheGrid() {
        start();
        chooseSkin(0);
        auto* button = mockup<TQVPngButton>("BtnRestart");
        QTest::mousePress(button, Qt::LeftButton, {}, {20, 20});
        QTest::mouseMove(button, {30, 20});
        QCOMPARE(FormEdytor->JInsp->row("GlyphState")->displayedValue, QStringLiteral("gsDown"));
        QTest::mouseRelease(button, Qt::LeftButton, {}, {30, 20});
        const QString state = QString::fromLatin1(
            QMetaEnum::fromType<TQVPngButton::TGlyphState>().valueToKey(button->GlyphState()));
        QVERIFY(state != QStringLiteral("gsDown"));
        QTRY_COMPARE(FormEdytor->JInsp->row("GlyphState")->displayedValue, state);
        QCOMPARE(FormEdytor->JInsp->row("Left")->displayedValue, QString::number(button->x()));
    }

    void rightPressSelectsWithoutMoving() {
        start();
        chooseSkin(0);
        auto* button = mockup("BtnClose");
        const QPoint from = button->pos();
        QTest::mousePress(button, Qt::RightButton, {}, {5, 5});
        QCOMPARE(FormEdytor->ComboComp->currentText(), QStringLiteral("BtnClose"));
        QTest::mouseMove(button, {15, 12});
        QCOMPARE(button->pos(), from);
        QTest::mouseRelease(button, Qt::RightButton, {}, {15, 12});
    }

    void boardFrameKeepsWholeCells_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("size");
        QTest::newRow("width 500") << "Width" << 500 << QSize(484, 328);
        QTest::newRow("width 774") << "Width" << 774 << QSize(772, 520);
        QTest::newRow("whole cells") << "Width" << 484 << QSize(484, 328);
        QTest::newRow("below 16") << "Width" << 10 << QSize(16, 16);
        QTest::newRow("height alone") << "Height" << 100 << QSize(772, 520);
        QTest::newRow("huge") << "Width" << 100000 << QSize(99988, 66664);
    }
    void boardFrameKeepsWholeCells() {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QSize, size);
        start();
        chooseSkin(0);
        TJvBevel* board = FormEdytor->Board;
        board->setProperty("Width", 774);
        board->setProperty(qPrintable(property), value);
        QCOMPARE(board->size(), size);
        QCOMPARE(FormEdytor->ImageBoard->geometry(), board->geometry());
        // The preview never grows beyond what a mock-up can show.
        QCOMPARE(FormEdytor->ImageBoard->picture().image().size(), size.boundedTo(QSize(1024, 768)));
    }

    void draggingTheBoardCarriesItsPreview() {
        start();
        chooseSkin(0);
        TImage* bgn = mockup<TImage>("ImageBgn");
        bgn->picture().setBitmap(positionCoded(bgn->size()));
        QImage cell(2, 2, QImage::Format_RGB32);
        cell.fill(Qt::red);
        mockup<TImage>("ImageQuad")->picture().setBitmap(cell);

        TJvBevel* board = FormEdytor->Board;
        const QPoint from = board->pos();
        QTest::mousePress(board, Qt::LeftButton, {}, {100, 100});
        QTest::mouseMove(board, {110, 105});
        QTest::mouseRelease(board, Qt::LeftButton, {}, {100, 100});
        QCOMPARE(board->pos(), from + QPoint(10, 5));
        QCOMPARE(FormEdytor->ImageBoard->geometry(), board->geometry());

        const QImage preview = FormEdytor->ImageBoard->picture().image();
        const int cellSize = (board->width() - 16) / 18;
        const QPoint at = board->pos();
        QCOMPARE(preview.pixel(1, 1), positionCoded(bgn->size()).pixel(at + QPoint(1, 1)));
        QCOMPARE(preview.pixel(3, 3), positionCoded(bgn->size()).pixel(at + QPoint(3, 3)));
        for (const QPoint tile : {QPoint(4, 4), QPoint(17 * cellSize + 5, 11 * cellSize + 5)})
            QCOMPARE(QColor(preview.pixel(tile)), QColor(Qt::red));
        QCOMPARE(preview.pixel(6, 6), positionCoded(bgn->size()).pixel(at + QPoint(6, 6)));
    }

    /// A drag redraws the preview, and the window around it, by shortcuts: what the author sees
    /// is a preview drawn from scratch at the frame's last place in a window painted anew.
    void draggingTheBoardShowsWhatARebuildShows_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("steps");
        QTest::newRow("as designed") << 0 << QList<QPoint>{{7, 0}, {7, 9}, {2, 14}, {-5, 3}, {-9, -2}};
        // Cut to the mock-up, the preview leaves part of its control to what lies under it.
        QTest::newRow("beyond the mock-up") << 2000 << QList<QPoint>{{-150, 0}, {-300, -40}};
    }
    void draggingTheBoardShowsWhatARebuildShows() {
        QFETCH(int, width);
        QFETCH(QList<QPoint>, steps);
        start();
        chooseSkin(0);
        TImage* bgn = mockup<TImage>("ImageBgn");
        TImage* cell = mockup<TImage>("ImageQuad");
        TJvBevel* board = FormEdytor->Board;
        if (width) board->setProperty("Width", width);
        QWindow* window = FormEdytor->windowHandle();
        // There and back from one place of the mock-up, where nothing lies over the frame.
        const QPoint grip = window->mapFromGlobal(board->mapToGlobal(QPoint(100, 100)));
        const auto drag = [&](int direction) {
            const QPoint from = board->pos();
            QTest::mousePress(window, Qt::LeftButton, {}, grip);
            QPoint moved;
            for (const QPoint step : steps) {
                moved += step * direction;
                QTest::mouseMove(window, grip + moved);
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, grip + moved);
            QCOMPARE(board->pos(), from + moved);
            QCOMPARE(FormEdytor->ImageBoard->picture().image(),
                     previewFromScratch(board->geometry(), bgn, cell->picture().image()));
            const QRect panel(FormEdytor->PanelMain->mapTo(FormEdytor, QPoint(0, 0)),
                              FormEdytor->PanelMain->size());
            const auto [shown, repainted] = shownAndRepainted(FormEdytor, panel & FormEdytor->rect());
            QCOMPARE(shown, repainted);
        };

        // The skin's own pictures, then others given after a drag: a drag shows the pictures of its time.
        drag(1);
        if (QTest::currentTestFailed()) return;
        bgn->picture().setBitmap(withAlpha(positionCoded(bgn->size())));
        // Larger than a cell, so the cells overlap.
        cell->picture().setBitmap(withAlpha(positionCoded(QSize(58, 59))));
        drag(-1);

        // The background control draws itself as a plain picture control draws the same picture.
        TImage plain;
        plain.resize(bgn->size());
        plain.setStretch(bgn->Stretch());
        plain.picture().setBitmap(bgn->picture().image());
        QImage drawn(bgn->size(), QImage::Format_RGB32);
        drawn.fill(Qt::red);
        QImage expected = drawn;
        bgn->render(&drawn, {}, {}, QWidget::RenderFlags());
        plain.render(&expected, {}, {}, QWidget::RenderFlags());
        QCOMPARE(drawn, expected);
    }

    void scorePreviewShowsTheSampleList_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("first") << 0 << QStringList{"1", "System", "    750", "-"};
        QTest::newRow("tenth") << 9 << QStringList{"10", "System", "    300", "-"};
    }
    void scorePreviewShowsTheSampleList() {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        start();
        chooseSkin(0);
        const TStringGrid* grid = mockup<TStringGrid>("Lista");
        for (int c = 0; c < 4; ++c)
            QCOMPARE(grid->Cell(c, row), cells[c]);

        // Shown over red, the teal around the texts lets the red through; the texts do not.
        TImage* score = FormEdytor->ImageScore;
        QCOMPARE(score->picture().format(), Picture::Format::Bitmap);
        QImage shown(score->size(), QImage::Format_RGB32);
        shown.fill(Qt::red);
        score->render(&shown, {}, {}, QWidget::RenderFlags());
        const QRect band(0, row * 22, score->width(), 22);
        int text = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (shown.pixel(x, y) != QColor(Qt::red).rgb()) ++text;
        QVERIFY(text > 0);
        QCOMPARE(QColor(shown.pixel(1, band.bottom())), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(5, 225)), QColor(Qt::red));
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestEditorWindow)
#include "test_editorwindow.moc"
