// Presses go through the window, which hands them to the control under the pointer.
#define QTEST_QPA_MOUSE_HANDLING

#include "game/WindowDrag.h"
#include "tests/common/FirstStart.h"
#include "game/Forms.h"
#include "controls/QVPngButton.h"
#include "controls/QVProMouseRegion.h"
#include "game/core/ServerAddress.h"
#include "platform/gui/Shell.h"
#include "platform/core/SysInfo.h"
#include "tests/common/TempRegistry.h"
#include "game/mainwindow/Unit1.h"
#include "game/aboutbox/UnitInfo.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

namespace {
// geometry() is relative to the parent, so the point fits a press sent to the form only for a
// control that sits directly on it.
QPoint Centre(const QWidget* w) {
    return w->geometry().center();
}

// A failed QVERIFY here leaves only this helper: the failure is recorded and the reload skipped,
// but the calling test runs on.
void UseRegistryFile(TempRegistry& registry, const QByteArray& body) {
    QVERIFY(registry.Write("Windows Registry Editor Version 5.00\n" + body));
    RegistryStore::instance().reload();
}
} // namespace

// The game's windows are made once and shared by all tests, while init() and cleanup() run around
// every data row. State a test leaves in the windows or hooks therefore reaches the next one
// unless these two reset it.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() { DestroyGameWindows(); }

    void init() {
        MainWindowDragging = false;
        FormInfo->hide();
    }

    // Runs after a failed test too, which QCOMPARE leaves early. The address hook captures a local
    // list by reference, so it must not outlive its test for long.
    void cleanup() {
        Shell::setOpenUrlForTests({});
        SysInfo::setSystemLocaleForTests({});
    }

    void versionLabel() { QCOMPARE(FormInfo->LVersion->Caption(), QStringLiteral("3.0")); }

    void pictureByLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("polish");
        QTest::newRow("Polish") << "pl_PL" << true;
        QTest::newRow("US English") << "en_US" << false;
        QTest::newRow("German") << "de_DE" << false;
        QTest::newRow("C") << "C" << false;
    }

    void pictureByLocale() {
        QFETCH(QString, locale);
        QFETCH(bool, polish);
        SysInfo::setSystemLocaleForTests([locale] { return QLocale(locale); });
        // A box of its own: its design picture can be read before FormCreate() chooses by locale,
        // and the shared FormInfo keeps its picture.
        TFormInfo box;
        const QImage designPicture = box.ImageBgn->picture().png().image();
        const QImage english = box.ImageEn->picture().png().image();
        // If both pictures were equal, the comparisons below could not tell which one was chosen.
        QVERIFY(designPicture != english);
        box.FormCreate();
        QCOMPARE(box.ImageBgn->picture().png().image() == designPicture, polish);
        QCOMPARE(box.ImageBgn->picture().png().image() == english, !polish);
    }

    void makerPageAddress_data() {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("address");
        // The rows go from fallback to override: a stored server gets "/drubbo" appended, while a
        // stored page is used whole and wins over the server.
        QTest::newRow("nothing stored") << QByteArray() << "http://127.0.0.1:8080/drubbo";
        QTest::newRow("server stored") << QByteArray("\"ScoreServerAddress\"=\"http://h.test\"\n")
                                       << "http://h.test/drubbo";
        QTest::newRow("page stored") << QByteArray("\"ScoreServerAddress\"=\"http://h.test\"\n"
                                                   "\"MakerPageAddress\"=\"http://p.test/x\"\n")
                                     << "http://p.test/x";
    }

    /// The link opens the game's page (through the desktop, as no browser is named).
    void makerPageAddress() {
        QFETCH(QByteArray, values);
        QFETCH(QString, address);
        TempRegistry registry;
        UseRegistryFile(registry, "\n[HKEY_CURRENT_USER\\Software\\Drubbo]\n" + values);
        QCOMPARE(MakerPageAddress(), address);

        QStringList opened;
        Shell::setOpenUrlForTests([&](const QString& url) {
            opened << url;
            return true;
        });
        FormInfo->show();
        QTest::mouseClick(FormInfo, Qt::LeftButton, {}, Centre(FormInfo->QVProMouseRegion1));
        QCOMPARE(opened, QStringList{address});
        // The store is a singleton that outlives the local registry, so it is pointed back at its
        // default file.
        RegistryStore::instance().setFilePath(RegistryStore::defaultFilePath());
    }

    void closeButtonHides() {
        FormInfo->show();
        QTest::mouseClick(FormInfo, Qt::LeftButton, {}, Centre(FormInfo->BtnClose));
        QVERIFY(!FormInfo->isVisible());
    }

    void centredOnTheMainWindowAtEveryShowing() {
        for (const QPoint at : {QPoint(0, 0), QPoint(120, 80)}) {
            Form1->move(at);
            FormInfo->show();
            // The offset is (297, 259), so with the main window at (120, 80) the box belongs at
            // (417, 339).
            QCOMPARE(FormInfo->pos(), Form1->pos() + QPoint((1024 - 430) / 2, (768 - 250) / 2));
            // Showing a visible window again would be no new showing, so the second position needs
            // this hide.
            FormInfo->hide();
        }
    }

    void draggingMovesTheBoxAlone() {
        Form1->move(0, 0);
        FrmSet->move(0, 0);
        FormInfo->show();
        const QPoint boxAt = FormInfo->pos();
        const QPoint at(200, 60);
        QTest::mousePress(FormInfo, Qt::LeftButton, {}, at);
        QVERIFY(MainWindowDragging);
        const QPoint to = at + QPoint(15, -10);
        // A move has no button of its own, hence NoButton; the held left button is given in the
        // buttons state.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), FormInfo->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(FormInfo, &move);
        // The box follows the pointer's shift: from (297, 259) to (312, 249).
        QCOMPARE(FormInfo->pos(), boxAt + QPoint(15, -10));
        QCOMPARE(Form1->pos(), QPoint(0, 0));
        QCOMPARE(FrmSet->pos(), QPoint(0, 0));
        QTest::mouseRelease(FormInfo, Qt::LeftButton, {}, to);

        // Whatever the release left, the right-button check must start from false to prove
        // anything.
        MainWindowDragging = false;

        QTest::mousePress(FormInfo, Qt::RightButton, {}, at);
        QVERIFY(!MainWindowDragging);
        QTest::mouseRelease(FormInfo, Qt::RightButton, {}, at);
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
