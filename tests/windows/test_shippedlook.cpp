// Presses and keys go through the windows, as the player's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/QVPngButton.h"
#include "game/Forms.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/core/Paths.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "tests/common/ChooseSkin.h"
#include "tests/common/ClickOn.h"
#include "tests/common/FirstStart.h"
#include "tests/common/GuardedTestMain.h"
#include "tests/common/RecordingDialogs.h"
#include "tests/common/ShippedSkins.h"
#include "tests/common/TypeText.h"

#include <QDirIterator>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kShippedSkins = QStringLiteral(DRUBBO_SKINS_DIR);
/// Names of the length every shipped skin shows whole, and of the longest the name box takes.
const QString kWholeName = QStringLiteral("Małgorzata Kowalczyk");
const QString kLongestName = QStringLiteral("Małgorzata Aleksandra Kowalczyk").left(30);

/// Whether a button shows a name whole, or cut at its end, in the room its caption is painted in.
QString NameNotShown(const TQVPngButton* button, const QString& name) {
    const QString caption = button->Caption();
    const int advance = QFontMetrics(button->font()).horizontalAdvance(caption);
    const int room = button->captionRoom();
    // A longer name that still fits shows whole too.
    const bool whole = caption == name || (name.size() > 20 && caption.endsWith(QChar(0x2026)) &&
                                           name.startsWith(caption.chopped(1)));
    qDebug() << button->objectName() << button->geometry() << caption << advance << room;
    if (whole && advance <= room) return {};
    return QStringLiteral("%1 shows \"%2\" in %3 px of %4").arg(button->objectName(), caption).arg(advance).arg(room);
}

/// The controls a window shows, apart from its background picture, which is the window, and
/// image buttons without picture or caption, which draw nothing.
QList<QWidget*> ShownControls(QWidget* window) {
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->parentWidget() != window || w->geometry() == window->rect()) continue;
        if (auto* button = qobject_cast<TQVPngButton*>(w);
            button && button->GlyphUp()->isEmpty() && button->Caption().isEmpty())
            continue;
        shown.append(w);
    }
    return shown;
}

} // namespace

/// The skins shipped with the game, chosen one after another in the settings window as a player
/// chooses them: every window takes the skin's outline at once and shows each of its controls
/// whole on it, the score ribbon is the skin's own, and a player's name fits the own list's tab.
class TestShippedLook : public QObject {
    Q_OBJECT
    QTemporaryDir m_program;

private slots:
    void initTestCase() {
        QVERIFY(m_program.isValid());
        QVERIFY(CopyShippedSkins(kShippedSkins, m_program.filePath("Skins")));
        Paths::setProgramFolderForTests(m_program.path() + "/");
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(FormUser));
        // The name takes its place on the tab when the player is chosen again.
        FormUser->EUserName->selectAll();
        TypeText(FormUser->EUserName, kWholeName);
        ClickOn(FormUser->BtnUser[2]);
        ClickOn(FormUser->BtnUser[1]);
        QCOMPARE(Form1->BtnListOne->Caption(), kWholeName);
        FrmSet->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
        QCOMPARE(FrmSet->SkinList->count(), 3);
    }

    void cleanupTestCase() {
        DestroyGameWindows();
        Paths::setProgramFolderForTests({});
    }

    /// Rows run in order: the game's own look, then Noc over it, then Las over Noc.
    void eachSkinDressesEveryWindow_data() {
        QTest::addColumn<QString>("skin");
        for (const char* skin : {"Drubbo", "Noc", "Las"})
            QTest::newRow(skin) << skin;
    }
    void eachSkinDressesEveryWindow() {
        QFETCH(QString, skin);
        RecordingDialogs dialogs;
        ChooseSkin(skin);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join("; ")));

        QStringList outside;
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(FormUser),
                                static_cast<QWidget*>(FrmSet)}) {
            const QRegion shape = window->mask();
            QVERIFY(!shape.isEmpty());
            for (QWidget* control : ShownControls(window))
                // The outline's edge is soft: a pixel's rim may fall outside it.
                if (!(QRegion(control->geometry().adjusted(1, 1, -1, -1)) - shape).isEmpty())
                    outside << window->objectName() + '.' + control->objectName();
        }
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));

        const QImage ribbon(m_program.filePath("Skins/" + skin + "/PunktyPanel_GlyphUp.png"));
        QVERIFY(!ribbon.isNull());
        QCOMPARE(Form1->PunktyPanel->GlyphUp()->image().convertToFormat(QImage::Format_ARGB32),
                 ribbon.convertToFormat(QImage::Format_ARGB32));

        // Names typed in the player window, on its slot and, once the player plays, on the own
        // list's tab, in the skin just chosen: whole up to 20 characters, longer ones cut at
        // their end.
        const QRect tab = Form1->BtnListOne->geometry();
        for (const QString& name : {kWholeName, kLongestName}) {
            ClickOn(Form1->BtnUserChange);
            QVERIFY(FormUser->isVisible());
            FormUser->EUserName->selectAll();
            TypeText(FormUser->EUserName, name);
            QCOMPARE(FormUser->EUserName->text(), name);
            ClickOn(FormUser->BtnUPlay);
            QCOMPARE(Form1->BtnListOne->geometry(), tab);
            for (const TQVPngButton* button : {FormUser->BtnUser[1], Form1->BtnListOne}) {
                const QString wrong = NameNotShown(button, name);
                QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            }
        }
        // The next skin finds the player window shown, as this one did.
        ClickOn(Form1->BtnUserChange);
        QVERIFY(FormUser->isVisible());
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestShippedLook)
#include "test_shippedlook.moc"
