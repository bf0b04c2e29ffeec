#include "tools/artgen/ContactSheet.h"

#include "tools/artgen/MainLayout.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Rng.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {
/// A ball strip's tiles with each tile's own key colour cut out, as the game draws them.
QImage keyedStrip(const QImage& strip) {
    QImage out = strip.convertToFormat(QImage::Format_ARGB32);
    for (int t = 0; t * 45 < out.width(); ++t) {
        const QRgb key = out.pixel(t * 45, 0);
        for (int y = 0; y < out.height(); ++y)
            for (int x = t * 45; x < std::min(out.width(), t * 45 + 45); ++x)
                if (out.pixel(x, y) == key) out.setPixel(x, y, 0);
    }
    return out;
}

QImage ballSheet(const QDir& res) {
    const QStringList strips{"images/ImageStart.png", "balls/Marbles.png", "balls/Candy.png"};
    const QColor grounds[3] = {Palette::feltDark(), QColor(0, 0, 0), QColor(236, 232, 220)};
    QImage sheet(405 * 3 + 40 + 3 * 420, strips.size() * (135 + 20) + 20, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter p(&sheet);
    int y = 10;
    for (const QString& name : strips) {
        const QImage strip(res.filePath(name));
        if (strip.isNull()) continue;
        const QImage cut = keyedStrip(strip);
        p.fillRect(10, y, 405 * 3, 135, Palette::feltDark());
        p.drawImage(QRect(10, y, 405 * 3, 135), cut);
        for (int g = 0; g < 3; ++g) {
            const int x = 405 * 3 + 30 + g * 420;
            p.fillRect(x, y, 410, 45, grounds[g]);
            p.drawImage(x + 2, y, cut);
            p.drawImage(x + 2, y + 50, strip);
        }
        y += 155;
    }
    return sheet;
}
/// The main window as a player would see it: shaped by alpha 200, on a desktop, with a dealt
/// board, a row of stones and the buttons at their places.
QImage mainSheet(const QDir& res, bool withButtons) {
    const QImage bgn = QImage(res.filePath("images/ImageBgn.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage strip = QImage(res.filePath("images/ImageStart.png"));
    const QImage beam = QImage(res.filePath("images/linia.bmp")).convertToFormat(QImage::Format_ARGB32);
    if (bgn.isNull()) return {};
    QImage win(bgn.size(), QImage::Format_ARGB32);
    win.fill(QColor(192, 192, 192));
    {
        QPainter p(&win);
        p.drawImage(0, 0, bgn);
        const QRect board = MainLayout::kBoard;
        const QImage tiles = keyedStrip(strip);
        Rng rng(7);
        const int cell = 43;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 18; ++c) {
                if (r < 3 && c > 10) continue; // some room to see the felt
                const QPoint at(board.left() + c * cell + 1, board.top() + r * cell + 1);
                if (r == 6 && c >= 4 && c < 9) {
                    QImage b = beam;
                    for (int y = 0; y < b.height(); ++y)
                        for (int x = 0; x < b.width(); ++x)
                            if ((b.pixel(x, y) & 0xffffff) == 0) b.setPixel(x, y, 0);
                    p.drawImage(at, b);
                    continue;
                }
                const int n = (r == 9 && c == 14) ? 8 : 1 + rng.below(7);
                p.drawImage(at, tiles, QRect(n * 45, 0, 45, 45));
            }
        // Sample texts where the game writes them, to judge how they read.
        const auto text = [&p](const QRect& r, const QString& t, const QString& family, int px, QColor colour,
                               bool italic = false) {
            QFont f(family);
            f.setPixelSize(px);
            f.setBold(true);
            f.setItalic(italic);
            p.setFont(f);
            p.setPen(colour);
            p.drawText(r, Qt::AlignCenter, t);
        };
        text(MainLayout::kScore, "216", "Comic Sans MS", 19, Qt::yellow);
        text(MainLayout::kMoves, "12", "Comic Sans MS", 21, Qt::black);
        p.fillRect(QRect(13, 300 + 22 * 3, 190, 22), QColor(253, 207, 156));
        for (int r = 0; r < 10; ++r)
            text(QRect(13, 300 + 22 * r, 190, 22), QString(" %1.   ------   %2").arg(r + 1).arg((9 - r) * 50),
                 "Comic Sans MS", 13, Qt::black);
        if (withButtons) {
            for (const MainLayout::Button& b : MainLayout::buttons()) {
                const bool down = b.name == "BtnLevel2" || b.name == "BtnListOne";
                const QString state = b.name == "BtnBack" || b.name == "BtnNext" ? "Disable"
                                      : down                                     ? "Down"
                                                                                 : "Up";
                const QImage pic(res.filePath("images/" + b.name + "_Glyph" + state + ".png"));
                if (b.opaque) p.fillRect(b.bounds, QColor(192, 192, 192));
                p.drawImage(b.bounds.topLeft(), pic);
            }
            const struct {
                const char* name;
                const char* caption;
                QColor colour;
            } captions[] = {{"BtnRestart", "Restart", Qt::blue},
                            {"BtnHide2", "Schowaj", Qt::blue},
                            {"BtnBack", "<<<", Qt::blue},
                            {"BtnNext", ">>>", Qt::blue},
                            {"BtnUserChange", "Zmień Gracza", Qt::black},
                            {"BtnSetting", "Ustawienia", Qt::yellow}};
            for (const auto& c : captions)
                for (const MainLayout::Button& b : MainLayout::buttons())
                    if (b.name == c.name)
                        text(b.bounds, QString::fromUtf8(c.caption), "Times New Roman",
                             b.name == "BtnSetting" ? 13 : 16, c.colour, true);
            text(QRect(142, 260, 74, 21), "One", "Comic Sans MS", 12, Qt::black);
        }
    }
    // Cut the shape as the window region does and put it on a desktop.
    QImage sheet(bgn.size() + QSize(40, 40), QImage::Format_RGB32);
    sheet.fill(QColor(70, 90, 80));
    for (int y = 0; y < bgn.height(); ++y)
        for (int x = 0; x < bgn.width(); ++x)
            if (qAlpha(bgn.pixel(x, y)) >= 200) sheet.setPixel(x + 20, y + 20, win.pixel(x, y));
    return sheet;
}
/// Every button picture in its four states, on the window picture under it, twice the size.
QImage buttonSheet(const QDir& res) {
    const QImage bgn = QImage(res.filePath("images/ImageBgn.png")).convertToFormat(QImage::Format_ARGB32);
    const QStringList states{"Up", "Down", "Over", "Disable"};
    const QList<MainLayout::Button> buttons = MainLayout::buttons();
    int height = 10;
    for (const MainLayout::Button& b : buttons)
        height += b.bounds.height() * 2 + 10;
    QImage sheet(4 * (2 * 234 + 10) + 10, height, QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter p(&sheet);
    int y = 10;
    for (const MainLayout::Button& b : buttons) {
        for (int i = 0; i < states.size(); ++i) {
            const QImage pic(res.filePath("images/" + b.name + "_Glyph" + states[i] + ".png"));
            if (pic.isNull()) continue;
            QImage cell = bgn.copy(b.bounds);
            {
                QPainter c(&cell);
                if (b.opaque) c.fillRect(cell.rect(), QColor(192, 192, 192));
                c.drawImage(0, 0, pic);
            }
            p.drawImage(QRect(10 + i * (2 * 234 + 10), y, b.bounds.width() * 2, b.bounds.height() * 2), cell);
        }
        y += b.bounds.height() * 2 + 10;
    }
    return sheet;
}
} // namespace

bool ContactSheet::make(const QString& resourcesDir, const QString& outDir) {
    const QDir res(resourcesDir);
    QDir().mkpath(outDir);
    const QDir out(outDir);
    bool ok = ballSheet(res).save(out.filePath("sheet-balls.png"));
    ok = buttonSheet(res).save(out.filePath("sheet-buttons.png")) && ok;
    const QImage main = mainSheet(res, true);
    if (!main.isNull()) {
        ok = main.save(out.filePath("sheet-main.png")) && ok;
        ok = main.copy(0, 0, 520, 400).scaled(1040, 800).save(out.filePath("sheet-main-topleft.png")) && ok;
        ok =
            main.copy(520, 0, 544, 400).scaled(1088, 800).save(out.filePath("sheet-main-topright.png")) && ok;
        ok = main.copy(0, 400, 520, 408).scaled(1040, 816).save(out.filePath("sheet-main-bottomleft.png")) &&
             ok;
        ok = main.copy(520, 400, 544, 408)
                 .scaled(1088, 816)
                 .save(out.filePath("sheet-main-bottomright.png")) &&
             ok;
    }
    std::printf("contact sheets in %s\n", qPrintable(outDir));
    return ok;
}
