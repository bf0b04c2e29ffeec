#include "skin/SkinFormat.h"

#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

const QString kSkins = QStringLiteral(DRUBBO_SKINS_DIR "/");

/// The sections a written skin holds, in order.
const QStringList kSections = {
    "Board",
    // main window
    "ImageBgn", "BtnClose", "BtnFullscreen", "BtnHide", "BtnHide2", "BtnLevel1", "BtnLevel2", "BtnLevel3",
    "BtnListALL", "BtnListOne", "BtnListOnline", "BtnRestart", "BtnSetting", "BtnUserChange", "Punkty",
    "ImageStart", "ImageQuad", "ImageScore", "LOnline", "BtnBack", "BtnNext", "LRuchVal",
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

    /// A themed skin gives every window an outline of its own, and keeps its buttons on it.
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
            if (!s.name.startsWith("Btn")) continue;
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

QTEST_GUILESS_MAIN(TestShippedSkins)
#include "test_shippedskins.moc"
