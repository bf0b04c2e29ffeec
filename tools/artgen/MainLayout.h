#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

/// Where the main window's controls stand (left, top, width, height), so the background leaves
/// them the right places and the buttons are cut to their sizes.
namespace MainLayout {

inline constexpr QSize kWindow(1024, 768);
/// The board as the game lays it out with 18 columns and 12 rows of 43 pixels (the frame at
/// 225, 105 moves one pixel up and left and takes 18 * 43 + 4 by 12 * 43 + 4).
inline constexpr QRect kBoard(224, 104, 778, 520);
/// The score label (yellow digits) and the group counter (black digits).
inline constexpr QRect kScore(64, 165, 93, 29);
inline constexpr QRect kMoves(307, 70, 49, 25);

/// Which pictures a button has.
enum States { Up = 1, Down = 2, Over = 4, Disabled = 8 };

/// A caption that the pictures carry, placed and drawn as the button draws a caption centred on
/// its picture: one line, centred across the button and halfway down it, in a bold font.
struct Caption {
    QString text;
    QString family;
    int pixels = 0;
    bool italic = false;
    QColor colour;
};

struct Button {
    QString name;
    QRect bounds;
    int states;
    /// Opaque buttons fill their rectangle before drawing the picture, so their pictures carry the
    /// background under them.
    bool opaque;
    /// The button draws a one-pixel frame of its own around the picture: the picture leaves
    /// that rim clear so the frame shows, and fills the rest with its face.
    bool framed = false;
    Caption caption = {};
};

/// The big buttons' caption type: Times New Roman in the layout, which the game shows as Liberation Serif.
inline Caption bigCaption(const char* text, QColor colour) {
    return {text, "Liberation Serif", 16, true, colour};
}

inline QList<Button> buttons() {
    return {
        {"PunktyPanel", QRect(6, 64, 147, 33), Up, false},
        {"BtnRestart", QRect(524, 655, 173, 100), Up | Down | Over, false, false,
         bigCaption("Restart", Qt::blue)},
        {"BtnHide2", QRect(762, 622, 234, 118), Up | Down | Over, false, false,
         bigCaption("Schowaj", Qt::blue)},
        {"BtnBack", QRect(692, 65, 161, 38), Up | Down | Over | Disabled, false, false,
         bigCaption("<<<", Qt::blue)},
        {"BtnNext", QRect(860, 65, 107, 37), Up | Down | Over | Disabled, false, false,
         bigCaption(">>>", Qt::blue)},
        {"BtnClose", QRect(969, 16, 33, 35), Up | Down | Over, true},
        {"BtnFullscreen", QRect(923, 16, 36, 35), Up | Down | Over, true},
        {"BtnHide", QRect(881, 16, 34, 35), Up | Down | Over, true},
        {"BtnLevel1", QRect(123, 700, 31, 30), Up | Down, true},
        {"BtnLevel2", QRect(83, 700, 34, 31), Up | Down, true},
        {"BtnLevel3", QRect(46, 700, 31, 30), Up | Down, true},
        {"BtnUserChange", QRect(279, 660, 148, 94), Up | Down | Over, true, false,
         bigCaption("Zmień Gracza", Qt::black)},
        // The player's tab takes the list's whole width for the name; the icon tabs sit above it.
        {"BtnListOne", QRect(10, 260, 198, 21), Up | Down | Over, true, true},
        {"BtnListALL", QRect(111, 236, 97, 21), Up | Down | Over, true, true},
        {"BtnListOnline", QRect(10, 236, 97, 21), Up | Down | Over, false, true},
        // The window's own type: Times New Roman 13 pixels, bold, yellow.
        {"BtnSetting",
         QRect(20, 571, 168, 51),
         Up | Down | Over,
         true,
         false,
         {"Ustawienia", "Liberation Serif", 13, false, Qt::yellow}},
    };
}

} // namespace MainLayout
