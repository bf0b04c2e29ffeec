#pragma once

#include <QColor>
#include <QVector3D>

/// The one palette and light of all the game's pictures, so that balls, board, background and
/// buttons look like one set.
namespace Palette {

/// Light comes from the top left, a little in front of the picture (screen y grows downwards).
inline QVector3D lightDir() {
    return QVector3D(-0.55f, -0.65f, 0.55f).normalized();
}

/// The seven ball colours in the game's order: light blue, yellow-orange, red, green, magenta,
/// dark blue, copper brown.
inline QColor ball(int n) {
    static const QColor colours[7] = {
        QColor(64, 176, 246), QColor(255, 178, 24), QColor(228, 38, 38), QColor(52, 190, 60),
        QColor(214, 48, 200), QColor(42, 64, 214),  QColor(186, 98, 44),
    };
    return colours[(n - 1) % 7];
}
inline QColor bomb() {
    return QColor(70, 74, 82);
}
/// Key colour of the built-in ball strip.
inline QColor silver() {
    return QColor(192, 192, 192);
}

// Window frame: deep blue-violet, lit from the top left.
inline QColor frameLight() {
    return QColor(96, 126, 222);
}
inline QColor frameMid() {
    return QColor(60, 78, 174);
}
inline QColor frameDark() {
    return QColor(34, 40, 112);
}
inline QColor outline() {
    return QColor(20, 22, 52);
}
/// Golden trim around panels and the board.
inline QColor goldLight() {
    return QColor(255, 226, 130);
}
inline QColor gold() {
    return QColor(232, 176, 58);
}
inline QColor goldDark() {
    return QColor(150, 96, 24);
}
// Board felt: calm, darker blue-green so the balls stand out.
inline QColor feltLight() {
    return QColor(26, 102, 100);
}
inline QColor feltDark() {
    return QColor(10, 56, 62);
}
// Cream panels that carry black text (score list, counters).
inline QColor cream() {
    return QColor(252, 246, 226);
}
inline QColor creamShade() {
    return QColor(232, 218, 180);
}
// Dark plaque under the yellow score digits.
inline QColor plaque() {
    return QColor(22, 28, 70);
}

// Button faces: one family of light, glossy faces that dark or blue captions read on.
inline QColor faceAmber() {
    return QColor(255, 200, 64);
}
inline QColor faceMint() {
    return QColor(150, 226, 190);
}
inline QColor facePeach() {
    return QColor(255, 176, 140);
}
inline QColor faceSky() {
    return QColor(150, 200, 255);
}
inline QColor faceLilac() {
    return QColor(206, 176, 255);
}
inline QColor faceRed() {
    return QColor(232, 70, 60);
}
inline QColor faceTeal() {
    return QColor(60, 150, 200);
}

} // namespace Palette
