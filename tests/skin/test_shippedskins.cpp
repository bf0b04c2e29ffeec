#include "platform/gui/Fonts.h"
#include "skin/SkinFormat.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QtTest>

namespace {

const QString kSkins = QStringLiteral(DRUBBO_SKINS_DIR "/");

/// The sections a shipped skin holds, in order: the editor's, and the score ribbon's, which the
/// editor does not show but the game reads, so that each shipped skin places and pictures it.
const QStringList kSections = {
    "Board",
    // main window
    "ImageBgn", "BtnClose", "BtnFullscreen", "BtnHide", "BtnHide2", "BtnLevel1", "BtnLevel2", "BtnLevel3",
    "BtnListALL", "BtnListOne", "BtnListOnline", "BtnRestart", "BtnSetting", "BtnUserChange", "Punkty",
    "ImageStart", "ImageQuad", "ImageScore", "LOnline", "BtnBack", "BtnNext", "LRuchVal", "PunktyPanel",
    // player window
    "ImageUBgn", "BtnUser1", "UserPhoto", "BtnUSetting", "BtnUser5", "BtnUser4", "BtnUser3", "BtnUser2",
    "BtnUPlay", "BtnULevel3", "BtnULevel2", "BtnULevel1", "BtnUClose", "EUserYear", "EUserName",
    // settings window
    "ImageSBgn", "SkinScreenShot", "BtnSSound", "BtnSSave", "BtnSInfo", "BtnSHide", "BtnSGrafikError",
    "BtnSClose", "BtnSClearScoreALL", "BtnSClearScore7", "BtnSClearScore5", "BtnSClearScore3", "BtnSendScore",
    "SkinList", "BallsList", "Messages"};

const QStringList kBackgrounds = {"ImageBgn", "ImageUBgn", "ImageSBgn"};

struct Section {
    QString name;
    QMap<QString, QString> keys;
};

QList<Section> readSkin(const QString& skin) {
    QFile file(kSkins + skin + QStringLiteral("/skin.all"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Section> sections;
    for (const QString& line : Skin::decodeLines(file.readAll())) {
        if (line.startsWith('['))
            sections.append({line.mid(1, line.indexOf(']') - 1), {}});
        else if (!sections.isEmpty())
            sections.last().keys.insert(line.section('=', 0, 0), line.section('=', 1));
    }
    return sections;
}

/// Pixels opaque enough to be part of the window's shape.
QImage shapeOf(const QString& picture) {
    const QImage image = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    QImage mask(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, qAlpha(image.pixel(x, y)) >= 200 ? 0xffffff : 0);
    return mask;
}

} // namespace

class TestShippedSkins : public QObject {
    Q_OBJECT
private slots:
    void writtenAsTheEditorWrites_data() {
        QTest::addColumn<QString>("skin");
        for (const char* skin : {"Drubbo", "Las", "Noc"})
            QTest::newRow(skin) << skin;
    }
    void writtenAsTheEditorWrites() {
        QFETCH(QString, skin);
        const QList<Section> sections = readSkin(skin);
        QStringList names;
        for (const Section& s : sections)
            names << s.name;
        QCOMPARE(names, kSections);
        QCOMPARE(sections.last().keys.size(), 15);

        for (const Section& s : sections) {
            for (auto it = s.keys.cbegin(); it != s.keys.cend(); ++it) {
                if (!it.key().startsWith("Glyph") && it.key() != "Image") continue;
                if (it.key() == "GlyphTransparent") continue;
                // The score picture is drawn by the game; the skin names no picture of it.
                if (s.name == "ImageScore") continue;
                QFile picture(kSkins + skin + '/' + it.value());
                QVERIFY2(picture.open(QIODevice::ReadOnly), qPrintable(s.name + ": " + it.value()));
                QVERIFY2(picture.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8), qPrintable(it.value()));
            }
        }
    }

    /// Every caption fits its button in the skin's font, as do the longest texts the game puts
    /// on them: a player's name on `BtnListOne` and the built-in set in the closed ball-set list.
    /// The round buttons of the player window carry no frame.
    void textsFitTheirControls_data() { writtenAsTheEditorWrites_data(); }
    void textsFitTheirControls() {
        QFETCH(QString, skin);
        Fonts::installSubstitutions();
        const QMap<QString, QString> shownText = {{"BtnListOne", "Ania Kowalska"}, {"BallsList", "WBUDOWANE"}};
        // Room the drawing takes from the control: the margin a caption keeps on its face; in the
        // ball-set list, the set's strip of 114 pixels, the frame, gaps and arrow.
        const QMap<QString, int> taken = {{"BallsList", 114 + 30}};
        QStringList tooWide;
        for (const Section& s : readSkin(skin)) {
            // A caption not drawn on the button's face finds no room beside a picture that fills it.
            if (s.keys.value("Visible") == "0" || s.keys.value("TextPos", "5") != "5") continue;
            const QString text = shownText.value(s.name, s.keys.value("Caption"));
            if (text.isEmpty()) continue;
            QFont font(s.keys["FontName"]);
            font.setPixelSize(Skin::pixelsFromPoints(s.keys["FontSize"].toInt()));
            font.setBold(s.keys["FontBold"] == "1");
            const int room = s.keys["Width"].toInt() - taken.value(s.name, 16);
            const int width = QFontMetrics(font).horizontalAdvance(text);
            if (width > room) tooWide << QStringLiteral("%1 \"%2\" %3 > %4").arg(s.name, text).arg(width).arg(room);
        }
        for (const Section& s : readSkin(skin))
            if (s.name == "BtnUSetting" || s.name == "BtnUPlay" || s.name == "BtnUClose")
                QVERIFY2(s.keys["Border"] == "0", qPrintable(s.name));
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join("; ")));
    }

    /// A themed skin gives every window an outline of its own, and keeps its buttons and the score
    /// ribbon on it.
    void themedWindowsHaveTheirOwnShape_data() {
        QTest::addColumn<QString>("skin");
        QTest::newRow("Las") << "Las";
        QTest::newRow("Noc") << "Noc";
    }
    void themedWindowsHaveTheirOwnShape() {
        QFETCH(QString, skin);
        QMap<QString, QImage> shapes;
        for (const QString& bg : kBackgrounds) {
            const QImage own = shapeOf(kSkins + "Drubbo/" + bg + ".png");
            const QImage themed = shapeOf(kSkins + skin + '/' + bg + ".png");
            QCOMPARE(themed.size(), own.size());
            int differ = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    differ += own.pixelColor(x, y) != themed.pixelColor(x, y);
            QVERIFY2(differ > own.width() * own.height() / 100, qPrintable(bg));
            shapes.insert(bg, themed);
        }

        QString window;
        for (const Section& s : readSkin(skin)) {
            if (kBackgrounds.contains(s.name)) window = s.name;
            if (!s.name.startsWith("Btn") && s.name != "PunktyPanel") continue;
            const QRect r(s.keys["Left"].toInt(), s.keys["Top"].toInt(), s.keys["Width"].toInt(),
                          s.keys["Height"].toInt());
            const QImage& shape = shapes[window];
            for (int y = r.top() + 1; y < r.bottom(); ++y)
                for (int x = r.left() + 1; x < r.right(); ++x)
                    QVERIFY2(shape.pixelColor(x, y) == Qt::white,
                             qPrintable(QStringLiteral("%1 at %2,%3").arg(s.name).arg(x).arg(y)));
        }
    }
};

QTEST_MAIN(TestShippedSkins)
#include "test_shippedskins.moc"
