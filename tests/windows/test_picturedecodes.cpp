// Presses and keys go through the windows, as the player's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/PngToFrm.h"
#include "controls/QVPngButton.h"
#include "game/Forms.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/core/Paths.h"
#include "platform/core/PngImage.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "tests/common/ChooseSkin.h"
#include "tests/common/ClickOn.h"
#include "tests/common/FirstStart.h"
#include "tests/common/GuardedTestMain.h"
#include "tests/common/PngFiles.h"
#include "tests/common/RecordingDialogs.h"
#include "tests/common/ShippedSkins.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

const QString kShippedSkins = QStringLiteral(DRUBBO_SKINS_DIR);

/// Every picture decoded while it lives, in order, as the pictures' log tells them.
class Decodes {
public:
    Decodes() {
        s_sources = &sources;
        QLoggingCategory::setFilterRules(QStringLiteral("drubbo.pictures.debug=true"));
        m_before = qInstallMessageHandler(&Decodes::keep);
    }
    ~Decodes() {
        qInstallMessageHandler(m_before);
        QLoggingCategory::setFilterRules(QString());
        s_sources = nullptr;
    }

    QStringList sources;

    /// The sources decoded more than once.
    QStringList repeated() const {
        QStringList twice;
        for (const QString& s : sources)
            if (sources.count(s) > 1 && !twice.contains(s)) twice << s;
        return twice;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (s_sources && qstrcmp(context.category, "drubbo.pictures") == 0 && message.startsWith(u"decoded "))
            s_sources->append(message.mid(8));
    }
    static inline QStringList* s_sources = nullptr;
    QtMessageHandler m_before;
};

/// The control a skin's picture file belongs to: the shipped skins name each file after it
/// ("BtnUPlay_GlyphUp.png", "ImageUBgn.png").
QString ControlOf(const QString& path) {
    const QString name = QFileInfo(path).completeBaseName();
    return name.section(u'_', 0, 0);
}

QStringList PictureControls(const QWidget* window, bool onlyShown) {
    QStringList names;
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((qobject_cast<TQVPngButton*>(w) || qobject_cast<TImage*>(w)) && (!onlyShown || w->isVisibleTo(window)))
            names << w->objectName();
    return names;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

/// A picture is decoded once, when it is first drawn or its pixels are needed: a new player's
/// start-up decodes the pictures of the windows it shows and no others, and a skin chosen in the
/// settings window decodes each of its pictures at most once.
class TestPictureDecodes : public QObject {
    Q_OBJECT
    QTemporaryDir m_program;

private slots:
    void initTestCase() {
        QVERIFY(m_program.isValid());
        QVERIFY(CopyShippedSkins(kShippedSkins, m_program.filePath("Skins")));
        Paths::setProgramFolderForTests(m_program.path() + "/");
    }

    void cleanupTestCase() {
        DestroyGameWindows();
        Paths::setProgramFolderForTests({});
    }

    void startUpDecodesOnlyWhatItShows() {
        Decodes decodes;
        StartGameAsFirstStart();
        QVERIFY(QTest::qWaitForWindowExposed(FormUser));
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTest::qWait(200); // the score panel and the surface's second start come 100 ms later
        const QString skin = m_program.filePath("Skins/Drubbo/");

        // The skin's own backgrounds are on screen, so decoded; nothing was decoded twice.
        QVERIFY2(decodes.sources.contains(skin + "ImageUBgn.png"), qPrintable(decodes.sources.join('\n')));
        QVERIFY2(decodes.sources.contains(skin + "ImageBgn.png"), qPrintable(decodes.sources.join('\n')));
        QVERIFY2(decodes.repeated().isEmpty(), qPrintable(decodes.repeated().join('\n')));

        // Every picture decoded belongs to a control that the player or the main window shows;
        // the hidden settings window decoded none. The design's own pictures, replaced by the
        // skin's before anything was drawn, were never decoded either.
        const QStringList shown = PictureControls(FormUser, true) + PictureControls(Form1, true);
        const QStringList settings = PictureControls(FrmSet, false);
        QStringList unexpected;
        for (const QString& source : decodes.sources) {
            if (source.startsWith(skin) ? shown.contains(ControlOf(source)) && !settings.contains(ControlOf(source))
                                        : source == ":/images/ImageStart.png" || source == ":/images/ImagePhoto.jpg")
                continue; // the built-in balls are on the board; the default photo is the player's
            unexpected << source;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    }

    void settingsWindowDecodesWhenFirstShown() {
        Decodes decodes;
        ClickOn(Form1->BtnSetting);
        QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
        QTest::qWait(50);
        const QString background = m_program.filePath("Skins/Drubbo/ImageSBgn.png");
        QCOMPARE(decodes.sources.count(background), 1);
        QVERIFY(!FrmSet->mask().isEmpty()); // shaped by the skin's picture when shown
        QVERIFY2(decodes.repeated().isEmpty(), qPrintable(decodes.repeated().join('\n')));
    }

    /// Each skin chosen with the keyboard while every window shows: a picture of the new skin is
    /// decoded at most once, whatever the three passes, the shapes and the drawing ask of it.
    void choosingASkinDecodesEachPictureOnce_data() {
        QTest::addColumn<QString>("skin");
        for (const char* skin : {"Noc", "Las", "Drubbo"})
            QTest::newRow(skin) << skin;
    }
    void choosingASkinDecodesEachPictureOnce() {
        QFETCH(QString, skin);
        FormUser->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormUser));
        RecordingDialogs dialogs;
        Decodes decodes;
        ChooseSkin(skin);
        QTest::qWait(50);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join("; ")));
        QVERIFY(decodes.sources.contains(m_program.filePath("Skins/" + skin + "/ImageSBgn.png")));
        QVERIFY2(decodes.repeated().isEmpty(), qPrintable(decodes.repeated().join('\n')));
    }

    /// A window's picture in the player's skin whose chunks are whole but whose pixels do not
    /// inflate is found when its window first needs them, at start-up, when the window opens or
    /// when it shows again: the window keeps the picture and outline it had (its design's own, or
    /// the skin's before) and still shows. As a window picture that cannot be read, it is not told.
    void backgroundThatDoesNotDecodeKeepsTheWindowsLook_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("atStart"); // player 1's skin at start-up, or chosen while the window hides
        QTest::newRow("main window") << "Form1" << "ImageBgn" << true;
        QTest::newRow("player window") << "FormUser" << "ImageUBgn" << true;
        QTest::newRow("settings window, opened later") << "FrmSet" << "ImageSBgn" << true;
        QTest::newRow("player window, hidden when the skin is chosen") << "FormUser" << "ImageUBgn" << false;
    }
    void backgroundThatDoesNotDecodeKeepsTheWindowsLook() {
        QFETCH(QString, window);
        QFETCH(QString, background);
        QFETCH(bool, atStart);
        const auto shownWindow = [&window]() -> QWidget* {
            if (window == u"Form1") return Form1;
            return window == u"FrmSet" ? static_cast<QWidget*>(FrmSet) : static_cast<QWidget*>(FormUser);
        };
        const QString file = m_program.filePath("Skins/Las/" + background + ".png");
        const QByteArray whole = FileBytes(file);
        const auto restore = qScopeGuard([&] { WriteBytes(file, whole); });
        QImage picture;
        std::optional<QRegion> outline;
        std::optional<RecordingDialogs> dialogs;

        if (atStart) {
            // Player 1 plays Las from the next start on.
            if (FrmSet->SkinList->Text() != u"Las") ChooseSkin(QStringLiteral("Las"));
            Form1->close();
            DestroyGameWindows();
            PngImage design;
            QVERIFY(design.loadFromFile(":/images/" + background + ".png"));
            picture = design.image();
            outline = PngToRegion(&design, 200);
            QVERIFY(WriteBytes(file, PngThatDoesNotInflate(whole)));
            dialogs.emplace();
            StartGame();
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
            if (window == u"FrmSet") ClickOn(Form1->BtnSetting);
        } else {
            // Another skin on screen, then the window leaves and Las is chosen meanwhile.
            FormUser->show();
            QVERIFY(QTest::qWaitForWindowExposed(FormUser));
            if (!FrmSet->isVisible()) ClickOn(Form1->BtnSetting);
            QVERIFY(QTest::qWaitForWindowExposed(FrmSet));
            ChooseSkin(QStringLiteral("Noc"));
            ClickOn(FormUser->BtnUPlay);
            QVERIFY(!FormUser->isVisible());
            picture = FormUser->ImageUBgn->picture().image();
            outline = FormUser->mask();
            QVERIFY(WriteBytes(file, PngThatDoesNotInflate(whole)));
            dialogs.emplace();
            ChooseSkin(QStringLiteral("Las"));
            ClickOn(Form1->BtnUserChange);
        }
        QVERIFY(outline && !outline->isEmpty() && *outline != QRegion(QRect(QPoint(), picture.size())));
        QWidget* shown = shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        shown->repaint();
        QTest::qWait(50);
        QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->messages.join("; ")));
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->findChild<TImage*>(background)->picture().image(), picture);
        QCOMPARE(shown->mask(), *outline);
    }
};

DRUBBO_GUARDED_TEST_MAIN(TestPictureDecodes)
#include "test_picturedecodes.moc"
