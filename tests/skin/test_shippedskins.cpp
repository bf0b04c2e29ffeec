#include "game/designs/Design.h"
#include "game/designs/NameCaption.h"
#include "platform/gui/Fonts.h"
#include "skin/SkinFormat.h"
#include "tests/common/ShippedSkins.h"
#include "tools/skinthemes/SkinThemes.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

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

QRect boundsOf(const Section& s) {
    return QRect(s.keys["Left"].toInt(), s.keys["Top"].toInt(), s.keys["Width"].toInt(), s.keys["Height"].toInt());
}

QFont fontOf(const Section& s) {
    QFont font(s.keys["FontName"]);
    font.setPixelSize(Skin::pixelsFromPoints(s.keys["FontSize"].toInt()));
    font.setBold(s.keys["FontBold"] == "1");
    return font;
}

/// A colour as the skin writes it: red in the low byte.
QColor colourOf(const QString& value) {
    const uint v = value.toUInt();
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

/// Players' names of the length every shipped skin shows whole on the buttons that show names:
/// wide capitals, Polish letters, a name as players write it.
const QStringList kWholeNames = {QStringLiteral("Małgorzata Kowalczyk"),
                                 QStringLiteral("ABCDEFGHIJKLMNOPQRST"),
                                 QStringLiteral("Zażółć gęślą jaźń ŁĄ")};

/// The texts a control shows: players' names on the buttons that show one (the first is the
/// usual one), else its caption.
QStringList shownTexts(const Section& s) {
    if (NameCaption::showsName(s.name)) return kWholeNames;
    return {s.keys.value("Caption")};
}

/// How far the design moves an image button's picture in from its place; skins do not carry it.
int designMargin(const QString& name) {
    for (const Designs::WindowDesign* w :
         {&Designs::mainWindow(), &Designs::playerWindow(), &Designs::settingsWindow()})
        for (const Designs::ControlDesign& c : w->controls)
            if (name == QLatin1String(c.name)) return c.margin;
    return -1;
}

/// An image button as the game paints it: where its picture lies and the room its caption is
/// given, both within the control.
struct ButtonLayout {
    QRect picture;
    QRect captionRoom;
};
ButtonLayout layoutOf(const Section& s, QSize picture) {
    const int w = s.keys["Width"].toInt(), h = s.keys["Height"].toInt();
    const auto pos = Skin::textPosFromCode(s.keys.value("TextPos", "5").toInt()).value_or(TQVPngButton::tpOnGlyph);
    QRect room(0, 0, w, h);
    QPoint at((w - picture.width()) / 2, (h - picture.height()) / 2);
    switch (pos) {
    case TQVPngButton::tpLeft:
        at.setX(w - picture.width());
        room.setRight(room.right() - picture.width());
        break;
    case TQVPngButton::tpRight:
        at.setX(0);
        room.setLeft(picture.width());
        break;
    case TQVPngButton::tpAbove:
        at.setY(h - picture.height());
        room.setBottom(room.bottom() - picture.height());
        break;
    case TQVPngButton::tpBelow:
        at.setY(0);
        room.setTop(picture.height());
        break;
    default:
        break;
    }
    if (const int margin = designMargin(s.name); margin != -1) at.rx() += margin;
    return {QRect(at, picture), room};
}

/// The part of a picture that shows: its pixels that are not fully transparent.
QRect opaquePart(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QRect part;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) part |= QRect(x, y, 1, 1);
    return part;
}

/// The pictures a button shows in its states, by key; a state without one shows the up picture.
QMap<QString, QImage> statePictures(const QString& skin, const Section& s) {
    QMap<QString, QImage> pictures;
    for (const char* key : {"GlyphUp", "GlyphDown", "GlyphOver"})
        if (s.keys.contains(key)) pictures.insert(key, QImage(kSkins + skin + '/' + s.keys[key]));
    return pictures;
}

double luminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

/// The contrast of text of colour `ink` against the mean luminance of the ground it is written
/// on: the pixels of `behind` within the text's line that its glyphs (`glyphs`' alpha) leave
/// uncovered. A picture that carries its caption's words itself keeps them under the glyphs.
double contrast(QColor ink, const QImage& behind, const QImage& glyphs) {
    const QRect line = opaquePart(glyphs);
    double sum = 0, weight = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = line.left(); x <= line.right(); ++x) {
            const double w = 1 - qAlpha(glyphs.pixel(x, y)) / 255.0;
            sum += w * luminance(behind.pixel(x, y));
            weight += w;
        }
    if (weight == 0) return 21;
    const double ground = sum / weight;
    const double text = luminance(ink.rgb());
    return (std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05);
}

/// `text` in `font` as a caption or label draws it in `box` of an image of `size`.
QImage glyphsOf(QSize size, const QRect& box, const QFont& font, const QString& text, int flags) {
    QImage glyphs(size, QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    QPainter p(&glyphs);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(box, flags, text);
    return glyphs;
}

/// The frames a shipped skin's window picture draws, as their outer bounds and the inner part
/// a control may lie in; words have none, and take their lines' height.
struct DrawnFrame {
    QString what;
    QRectF outer, inner;
    double radius;
};
QList<DrawnFrame> framesOf(const QString& skin, SkinThemes::Window window) {
    std::vector<SkinThemes::Frame> frames;
    const SkinThemes::Theme* theme = nullptr;
    for (const SkinThemes::Theme& t : SkinThemes::themes())
        if (skin == QLatin1String(t.name)) theme = &t;
    frames = theme ? SkinThemes::frames(*theme, window) : SkinThemes::ownLookFrames(window);
    QList<DrawnFrame> drawn;
    for (const SkinThemes::Frame& f : frames) {
        if (f.kind != SkinThemes::Frame::Words) {
            const double band = f.band();
            drawn.append({QStringLiteral("frame %1").arg(drawn.size()), f.bounds,
                          f.bounds.adjusted(band, band, -band, -band), f.radius});
            continue;
        }
        QFont font(QString::fromLatin1(f.family ? f.family : theme->boxFont));
        font.setPixelSize(f.pixels);
        font.setBold(true);
        const QRectF lines = QFontMetricsF(font).boundingRect(f.bounds, f.align, QString::fromUtf8(f.text));
        drawn.append({QString::fromUtf8(f.text).simplified(), lines, {}, 0});
    }
    return drawn;
}

/// Whether `item` lies clear of the frame: inside its inner part, or away from it altogether.
bool clearOf(const QRectF& item, const DrawnFrame& frame) {
    return (!frame.inner.isEmpty() && frame.inner.contains(item)) || !frame.outer.intersects(item);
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

    /// Every caption fits its button in the skin's font, on the face of the button's picture, as
    /// do the longest texts the game puts on them: players' names of 20 characters on `BtnListOne`
    /// and the slots, and the built-in set in the closed ball-set list. Every picture lies whole
    /// within its control, as the game places it. The round buttons of the player window carry no
    /// frame.
    void textsAndPicturesFitTheirControls_data() { writtenAsTheEditorWrites_data(); }
    void textsAndPicturesFitTheirControls() {
        QFETCH(QString, skin);
        Fonts::installSubstitutions();
        for (const QString& name : kWholeNames)
            QCOMPARE(name.size(), NameCaption::kWholeLength);
        QStringList tooWide, cut;
        for (const Section& s : readSkin(skin)) {
            if (s.keys.value("Visible") == "0") continue;
            const int width = s.keys["Width"].toInt();
            const int height = s.keys["Height"].toInt();
            QRect face(0, 0, width, height);
            const QMap<QString, QImage> pictures = statePictures(skin, s);
            for (const QImage& picture : pictures) {
                const ButtonLayout layout = layoutOf(s, picture.size());
                const QRect shown = opaquePart(picture).translated(layout.picture.topLeft());
                if (!QRect(0, 0, width, height).contains(shown))
                    cut << QStringLiteral("%1 %2,%3 %4x%5 in %6x%7")
                               .arg(s.name)
                               .arg(shown.x())
                               .arg(shown.y())
                               .arg(shown.width())
                               .arg(shown.height())
                               .arg(width)
                               .arg(height);
                face &= shown;
            }
            // A caption not drawn on the button's face finds no room beside a picture that fills it.
            if (s.keys.value("TextPos", "5") != "5") continue;
            // Room the drawing takes from the control: the margin a caption keeps on its face; in
            // the ball-set list, the set's strip of 114 pixels, the frame, gaps and arrow.
            int room = s.name == "BallsList" ? width - 114 - 30 : width - 16;
            if (!pictures.isEmpty())
                // Centred on the control, and kept 8 pixels in from the face's ends.
                room =
                    std::min(room, 2 * std::min(width / 2 - face.left(), face.right() + 1 - width / 2) - 16);
            for (const QString& text : s.name == "BallsList" ? QStringList{"WBUDOWANE"} : shownTexts(s)) {
                if (text.isEmpty()) continue;
                const int advance = QFontMetrics(fontOf(s)).horizontalAdvance(text);
                if (advance > room)
                    tooWide << QStringLiteral("%1 \"%2\" %3 > %4").arg(s.name, text).arg(advance).arg(room);
            }
        }
        for (const Section& s : readSkin(skin))
            if (s.name == "BtnUSetting" || s.name == "BtnUPlay" || s.name == "BtnUClose")
                QVERIFY2(s.keys["Border"] == "0", qPrintable(s.name));
        QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join("; ")));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    /// Every caption stands out from what lies behind it: text at least 4.5 times as light or as
    /// dark as the mean of the pixels under it, in every state the button shows. A button's text
    /// lies on its picture over the window's; a box's and a label's on its own colour, or on
    /// the window's picture where it has none.
    void captionsStandOut_data() { writtenAsTheEditorWrites_data(); }
    void captionsStandOut() {
        QFETCH(QString, skin);
        Fonts::installSubstitutions();
        QImage window;
        QStringList faint;
        for (const Section& s : readSkin(skin)) {
            if (kBackgrounds.contains(s.name))
                window = QImage(kSkins + skin + '/' + s.keys["Image"]).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (s.keys.value("Visible") == "0" || !s.keys.contains("FontColor")) continue;
            const QRect bounds = boundsOf(s);
            const QColor ink = colourOf(s.keys["FontColor"]);
            const QFont font = fontOf(s);
            QImage ground = window.copy(bounds);
            if (s.keys.contains("Color")) ground.fill(colourOf(s.keys["Color"]));
            const auto check = [&](const QImage& behind, const QImage& glyphs, const QString& what) {
                if (const double c = contrast(ink, behind, glyphs); c < 4.5)
                    faint << QStringLiteral("%1 %2 %3:1").arg(s.name, what).arg(c, 0, 'f', 1);
            };
            if (!s.keys.contains("TextPos")) {
                // A sample of what the game writes there (a score, a count, a list entry), in the middle.
                check(ground, glyphsOf(ground.size(), ground.rect(), font, QStringLiteral("888888"), Qt::AlignCenter), {});
                continue;
            }
            const QString text = shownTexts(s).first();
            // A button placed for no caption draws none; the game's own look letters its pictures.
            if (text.isEmpty() || Skin::textPosFromCode(s.keys["TextPos"].toInt()) == TQVPngButton::tpNone) continue;
            const QMap<QString, QImage> pictures = statePictures(skin, s);
            for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture) {
                QImage painted = ground;
                QPainter p(&painted);
                // An opaque button fills its rectangle with the window colour first.
                if (s.keys.value("Transparent") == "0") p.fillRect(painted.rect(), Qt::white);
                const ButtonLayout layout = layoutOf(s, picture->size());
                p.drawImage(layout.picture.topLeft(), *picture);
                p.end();
                // As the button paints it: a line high, centred across its room; none where the
                // picture leaves less than a line.
                const QRect& room = layout.captionRoom;
                const int height = QFontMetrics(font).height();
                if (room.top() + room.bottom() + 1 - height < 0) continue;
                const QRect line(room.left(), (room.top() + room.bottom() + 1 - height) / 2, room.width(), height);
                check(painted, glyphsOf(painted.size(), line, font, text, Qt::AlignHCenter | Qt::AlignTop), picture.key());
            }
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
    }

    /// A themed skin gives every window an outline of its own.
    void themedWindowsHaveTheirOwnShape_data() {
        QTest::addColumn<QString>("skin");
        QTest::newRow("Las") << "Las";
        QTest::newRow("Noc") << "Noc";
    }
    void themedWindowsHaveTheirOwnShape() {
        QFETCH(QString, skin);
        for (const QString& bg : kBackgrounds) {
            const QImage own = shapeOf(kSkins + "Drubbo/" + bg + ".png");
            const QImage themed = shapeOf(kSkins + skin + '/' + bg + ".png");
            QCOMPARE(themed.size(), own.size());
            int differ = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x)
                    differ += own.pixelColor(x, y) != themed.pixelColor(x, y);
            QVERIFY2(differ > own.width() * own.height() / 100, qPrintable(bg));
        }
    }

    /// In every shipped skin, each control and each panel, groove and well the window's picture
    /// draws lies whole inside the window's shape, panels clear of its rim; no control lies
    /// across a frame or on words, and no frame on another's.
    void controlsLieClearOfFrames_data() { writtenAsTheEditorWrites_data(); }
    void controlsLieClearOfFrames() {
        QFETCH(QString, skin);
        Fonts::installSubstitutions();
        // The window's outline takes this much of its edge.
        constexpr int kRim = 6;
        const QList<Section> sections = readSkin(skin);
        QStringList wrong;
        QImage shape;
        QList<DrawnFrame> frames;
        const auto inside = [&](const QPainterPath& path) {
            const QRect box = path.boundingRect().toAlignedRect();
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (path.contains(QPointF(x + 0.5, y + 0.5)) &&
                        (!shape.rect().contains(x, y) || shape.pixelColor(x, y) != Qt::white))
                        return false;
            return true;
        };
        for (const Section& s : sections) {
            if (const qsizetype n = kBackgrounds.indexOf(s.name); n >= 0) {
                shape = shapeOf(kSkins + skin + '/' + s.keys["Image"]);
                frames = framesOf(skin, SkinThemes::Window(n));
                for (const DrawnFrame& f : frames) {
                    QPainterPath rimmed;
                    rimmed.addRoundedRect(f.outer.adjusted(-kRim, -kRim, kRim, kRim), f.radius + kRim, f.radius + kRim);
                    if (!inside(rimmed)) wrong << s.name + ": " + f.what + " at the window's edge";
                    for (const DrawnFrame& g : frames)
                        if (&g != &f && !clearOf(f.outer, g) && !(!f.inner.isEmpty() && f.inner.contains(g.outer)))
                            wrong << s.name + ": " + f.what + " on " + g.what;
                }
                continue;
            }
            // The game draws the board itself, and never shows the board's cell picture where the
            // skin places it.
            if (!s.keys.contains("Width") || s.keys.value("Visible") == "0" || s.name == "Board" || s.name == "ImageQuad")
                continue;
            const QRectF bounds = boundsOf(s);
            QPainterPath body;
            // The outline's edge is soft: a pixel's rim may fall outside it.
            body.addRect(bounds.adjusted(1, 1, -1, -1));
            if (!inside(body)) wrong << s.name + " outside the window's shape";
            for (const DrawnFrame& f : frames)
                if (!clearOf(bounds, f)) wrong << s.name + " on " + f.what;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    /// The tests that show the shipped skins take them by name: skins kept beside them (one
    /// listed first, one half written) stay behind, so a new player still gets the game's own
    /// look. A shipped skin the folder lacks is an error.
    void testsTakeOnlyTheShippedSkins() {
        QTemporaryDir dir;
        const QString program = dir.filePath("program"), copy = dir.filePath("copy");
        for (const QString& skin : ShippedSkinNames())
            QVERIFY(CopyFolder(kSkins + skin, program + '/' + skin));
        QVERIFY(CopyFolder(kSkins + "Las", program + "/Aqua"));
        QVERIFY(QDir().mkpath(program + "/Zed"));
        QFile half(program + "/Zed/skin.all");
        QVERIFY(half.open(QIODevice::WriteOnly) && half.write("Version=1\r\n[Bo") > 0);
        half.close();

        QVERIFY(CopyShippedSkins(program, copy));
        QCOMPARE(Skin::skinNames(copy + '/'), (QStringList{"Drubbo", "Las", "Noc"}));

        QVERIFY(QDir(program + "/Noc").removeRecursively());
        QVERIFY(!CopyShippedSkins(program, dir.filePath("without")));
    }
};

QTEST_MAIN(TestShippedSkins)
#include "test_shippedskins.moc"
