#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

/// The themed skins shipped with the game, as data: the art generator draws their pictures
/// from it and DrubboSkinGen writes their descriptions from it, so the pictures and the
/// bounds written beside them always agree.
namespace SkinThemes {

/// The outline a theme cuts its windows to.
enum class Outline {
    /// A rounded body whose edge is scalloped like a forest's canopy.
    Canopy,
    /// A body with very round corners and a full moon rising over its top right corner.
    Moon,
};

/// A control the theme places: its bounds within its window.
struct Placed {
    const char* name;
    QRect bounds;
};

/// A button's caption as the theme's buttons draw it on their pictures.
struct Caption {
    const char* name;
    const char* text; ///< UTF-8
};

/// A message text the theme replaces.
struct Message {
    int entry;
    const char* text; ///< UTF-8
};

struct Theme {
    const char* name;
    const char* author;
    Outline outline;

    // The pictures' colours.
    QRgb frameLight, frameMid, frameDark, edge, trim;
    QRgb paper, paperShade, feltLight, feltDark;
    QRgb face, faceAccent, plaque;

    // The controls' type and colours.
    const char* buttonFont;
    int buttonPixels;
    QRgb buttonText;
    const char* boxFont;
    QRgb boxText, boxColour;
    QRgb scoreText, counterText, labelText;

    /// The board's cells and the board frame's top left corner as the skin writes it.
    int cell;
    QPoint board;

    /// Every image button of the window (the score ribbon `PunktyPanel` among them) and the
    /// labels, boxes and pictures the window's background is drawn around.
    std::span<const Placed> main, player, settings;
    std::span<const Caption> captions;
    std::span<const Message> messages;
};

/// The board frame as written: whole cells of 18 by 12 and the frame's margin, which the
/// game's layout (cell = width / 18) and the editor's preview (cell = (width - 16) / 18)
/// both read as `cell`.
inline QRect boardFrame(const Theme& t) {
    return QRect(t.board, QSize(18 * t.cell + 16, 12 * t.cell + 16));
}
/// Where the game lays the board out after reading the frame: one pixel up and left, 4 pixels
/// of rim around the cells.
inline QRect fittedBoard(const Theme& t) {
    return QRect(t.board - QPoint(1, 1), QSize(18 * t.cell + 4, 12 * t.cell + 4));
}

/// The bounds a window's list gives a control; an empty rectangle when it has none.
inline QRect boundsOf(std::span<const Placed> window, const char* name) {
    for (const Placed& p : window)
        if (qstrcmp(p.name, name) == 0) return p.bounds;
    return {};
}

enum class Window { Main, Player, Settings };

inline std::span<const Placed> placedIn(const Theme& t, Window w) {
    return w == Window::Main ? t.main : w == Window::Player ? t.player : t.settings;
}

/// What a window's picture draws around and beside its controls: panels, grooves and wells,
/// whose frame is `band()` pixels wide inside `bounds`, and words, which fill theirs. Each lies
/// inside the window's shape, and no control lies across a frame or on words.
struct Frame {
    enum Kind { Paper, Plaque, Groove, Well, Words };
    Kind kind;
    QRectF bounds;
    double radius = 0;
    /// Words: the text (UTF-8), in bold at `pixels` in `family` (none: the theme's box font),
    /// and its place in `bounds`.
    const char* text = nullptr;
    int pixels = 0;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    const char* family = nullptr;

    /// The trim or rim inside the bounds.
    double band() const { return kind == Well ? 1 : 2; }
};

namespace detail {

inline QRectF at(const Theme& t, Window w, const char* name) {
    return QRectF(boundsOf(placedIn(t, w), name));
}
inline QRectF span(const Theme& t, Window w, std::initializer_list<const char*> names) {
    QRectF r;
    for (const char* n : names)
        r = r.united(at(t, w, n));
    return r;
}
/// A groove a row of buttons lies in.
inline Frame groove(QRectF around) {
    return {Frame::Groove, around.adjusted(-6, -5, 6, 5), std::min(around.height() / 2 + 5, 22.0)};
}
/// A box sunk into a panel, under an edit or list box that draws no border of its own.
inline Frame well(QRectF box) {
    return {Frame::Well, box.adjusted(-4, -3, 4, 3), 6};
}
inline Frame words(QRectF box, const char* text, int pixels, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                   const char* family = nullptr) {
    return {Frame::Words, box, 0, text, pixels, align, family};
}

} // namespace detail

/// A theme's frames of a window, in the order the picture draws them.
inline std::vector<Frame> frames(const Theme& t, Window w) {
    using namespace detail;
    switch (w) {
    case Window::Main:
        return {groove(span(t, w, {"BtnHide", "BtnFullscreen", "BtnClose"})),
                groove(span(t, w, {"BtnLevel3", "BtnLevel2", "BtnLevel1"})),
                {Frame::Plaque, at(t, w, "Punkty").adjusted(-14, -12, 14, 12), 16},
                {Frame::Paper, at(t, w, "LRuchVal").adjusted(-10, -6, 10, 6), 12},
                // The score list and the online counter under it.
                {Frame::Paper, span(t, w, {"ImageScore", "LOnline"}).adjusted(-8, -8, 8, 8), 14}};
    case Window::Player: {
        // The player's card: photo, name, year and the country box, which skins do not move.
        const QRectF photo = at(t, w, "UserPhoto");
        const QRectF name = at(t, w, "EUserName");
        const QRectF year = at(t, w, "EUserYear");
        const QRectF country(708, 358, 170, 26);
        const QRectF levels = span(t, w, {"BtnULevel1", "BtnULevel3"});
        return {groove(span(t, w, {"BtnUser1", "BtnUser5"}).adjusted(-8, -8, 8, 8)),
                {Frame::Paper, QRectF(692, photo.top() - 20, 226, country.bottom() + 22 - (photo.top() - 20)), 16},
                {Frame::Plaque, photo.adjusted(-5, -5, 5, 5), 6},
                words(QRectF(700, photo.top(), photo.left() - 706, photo.height()), "Twoje\nzdjęcie", 15,
                      Qt::AlignCenter),
                words(QRectF(name.left(), name.top() - 22, 160, 18), "Imię:", 15),
                words(QRectF(year.left(), year.top() - 22, 160, 18), "Rok urodzenia:", 15),
                words(QRectF(country.left(), country.top() - 21, 160, 18), "Kraj:", 15),
                well(name),
                well(year),
                well(country),
                {Frame::Paper, levels.adjusted(-12, -30, 12, 10), 14},
                words(QRectF(levels.left(), levels.top() - 26, 160, 20), "Poziom:", 15)};
    }
    case Window::Settings:
        break;
    }
    const QRectF clear = span(t, w, {"BtnSClearScore7", "BtnSClearScoreALL"});
    const QRectF balls = at(t, w, "BallsList");
    const QRectF skins = at(t, w, "SkinList");
    const QRectF shot = at(t, w, "SkinScreenShot");
    return {{Frame::Paper, clear.adjusted(-16, -36, 16, 14), 14},
            words(QRectF(clear.left(), clear.top() - 30, clear.width(), 22), "Moje wyniki", 16, Qt::AlignCenter),
            {Frame::Paper,
             QRectF(balls.left() - 16, balls.top() - 36, balls.width() + 32, shot.bottom() + 14 - (balls.top() - 36)),
             14},
            words(QRectF(balls.left(), balls.top() - 28, 200, 22), "Zestaw kulek:", 15),
            words(QRectF(skins.left(), skins.top() - 28, 200, 22), "Skórka:", 15),
            well(balls),
            well(skins),
            {Frame::Plaque, shot.adjusted(-4, -4, 4, 4), 6}};
}

namespace detail {

// The forest: green leaves, bark-brown trim, moss under the balls.
inline constexpr Placed kLasMain[] = {
    {"BtnHide", {862, 36, 34, 35}},         {"BtnFullscreen", {902, 36, 36, 35}},
    {"BtnClose", {944, 36, 33, 35}},        {"BtnBack", {590, 77, 150, 33}},
    {"BtnNext", {750, 77, 150, 33}},        {"BtnListOnline", {36, 200, 95, 22}},
    {"BtnListALL", {135, 200, 95, 22}},     {"BtnListOne", {36, 226, 194, 22}},
    {"BtnSetting", {34, 548, 186, 50}},     {"BtnLevel3", {50, 684, 38, 38}},
    {"BtnLevel2", {98, 684, 38, 38}},       {"BtnLevel1", {146, 684, 38, 38}},
    {"BtnUserChange", {270, 646, 170, 82}}, {"BtnRestart", {470, 646, 170, 82}},
    {"BtnHide2", {670, 646, 220, 82}},      {"Punkty", {58, 150, 132, 32}},
    {"LRuchVal", {478, 78, 64, 28}},        {"ImageScore", {38, 256, 190, 230}},
    {"LOnline", {42, 492, 186, 19}},        {"PunktyPanel", {51, 92, 147, 33}},
};
inline constexpr Placed kLasPlayer[] = {
    {"BtnUClose", {936, 40, 33, 35}},     {"BtnUser1", {182, 280, 260, 48}},
    {"BtnUser2", {182, 339, 260, 41}},    {"BtnUser3", {184, 393, 258, 41}},
    {"BtnUser4", {183, 445, 259, 46}},    {"BtnUser5", {182, 501, 260, 43}},
    {"BtnULevel1", {716, 466, 160, 22}},  {"BtnULevel2", {716, 494, 160, 22}},
    {"BtnULevel3", {716, 522, 160, 22}},  {"BtnUPlay", {740, 600, 180, 90}},
    {"BtnUSetting", {182, 600, 180, 90}}, {"UserPhoto", {826, 128, 81, 81}},
    {"EUserName", {710, 232, 169, 18}},   {"EUserYear", {711, 297, 97, 18}},
};
inline constexpr Placed kLasSettings[] = {
    {"BtnSClose", {936, 40, 33, 35}},          {"BtnSClearScore7", {46, 292, 200, 28}},
    {"BtnSClearScore5", {46, 326, 200, 28}},   {"BtnSClearScore3", {46, 360, 200, 28}},
    {"BtnSClearScoreALL", {46, 394, 200, 28}}, {"BtnSendScore", {40, 470, 212, 44}},
    {"BtnSInfo", {600, 430, 260, 36}},         {"BtnSSound", {50, 574, 160, 56}},
    {"BtnSGrafikError", {50, 650, 260, 50}},   {"BtnSSave", {560, 600, 180, 90}},
    {"BtnSHide", {760, 600, 200, 90}},         {"BallsList", {306, 290, 200, 25}},
    {"SkinList", {306, 380, 200, 23}},         {"SkinScreenShot", {306, 420, 200, 150}},
};

// The night: deep indigo, silver trim, moonlit buttons.
inline constexpr Placed kNocMain[] = {
    {"BtnHide", {866, 70, 34, 35}},         {"BtnFullscreen", {906, 70, 36, 35}},
    {"BtnClose", {948, 70, 33, 35}},        {"BtnBack", {560, 62, 150, 40}},
    {"BtnNext", {720, 62, 120, 40}},        {"BtnListOnline", {20, 192, 93, 22}},
    {"BtnListALL", {117, 192, 93, 22}},     {"BtnListOne", {20, 218, 190, 22}},
    {"BtnSetting", {24, 540, 176, 50}},     {"BtnLevel3", {60, 668, 38, 38}},
    {"BtnLevel2", {104, 668, 38, 38}},      {"BtnLevel1", {148, 668, 38, 38}},
    {"BtnUserChange", {250, 650, 160, 80}}, {"BtnRestart", {450, 650, 170, 80}},
    {"BtnHide2", {670, 650, 200, 80}},      {"Punkty", {50, 136, 130, 32}},
    {"LRuchVal", {470, 68, 64, 28}},        {"ImageScore", {20, 248, 190, 230}},
    {"LOnline", {24, 486, 186, 19}},        {"PunktyPanel", {41, 80, 147, 33}},
};
inline constexpr Placed kNocPlayer[] = {
    {"BtnUClose", {948, 70, 33, 35}},    {"BtnUser1", {282, 280, 260, 48}},
    {"BtnUser2", {282, 339, 260, 41}},   {"BtnUser3", {284, 393, 258, 41}},
    {"BtnUser4", {283, 445, 259, 46}},   {"BtnUser5", {282, 501, 260, 43}},
    {"BtnULevel1", {716, 470, 160, 22}}, {"BtnULevel2", {716, 498, 160, 22}},
    {"BtnULevel3", {716, 526, 160, 22}}, {"BtnUPlay", {780, 600, 170, 90}},
    {"BtnUSetting", {90, 600, 170, 90}}, {"UserPhoto", {826, 160, 81, 81}},
    {"EUserName", {710, 262, 169, 18}},  {"EUserYear", {711, 310, 97, 18}},
};
inline constexpr Placed kNocSettings[] = {
    {"BtnSClose", {948, 70, 33, 35}},          {"BtnSClearScore7", {46, 292, 200, 28}},
    {"BtnSClearScore5", {46, 326, 200, 28}},   {"BtnSClearScore3", {46, 360, 200, 28}},
    {"BtnSClearScoreALL", {46, 394, 200, 28}}, {"BtnSendScore", {40, 470, 212, 44}},
    {"BtnSInfo", {600, 430, 260, 36}},         {"BtnSSound", {70, 570, 160, 56}},
    {"BtnSGrafikError", {70, 646, 250, 50}},   {"BtnSSave", {560, 600, 170, 86}},
    {"BtnSHide", {750, 600, 190, 86}},         {"BallsList", {306, 290, 200, 25}},
    {"SkinList", {306, 380, 200, 23}},         {"SkinScreenShot", {306, 420, 200, 150}},
};

inline constexpr Caption kLasCaptions[] = {
    {"BtnRestart", "Od nowa"},
    {"BtnHide2", "Schowaj"},
    {"BtnBack", "Cofnij"},
    {"BtnNext", "Ponów"},
    {"BtnUserChange", "Zmień Gracza"},
    {"BtnSetting", "Ustawienia"},
    {"BtnListOnline", "Świat"},
    {"BtnListALL", "Wszyscy"},
    {"BtnListOne", "Moje"},
    {"BtnLevel1", "7"},
    {"BtnLevel2", "5"},
    {"BtnLevel3", "3"},
    {"BtnULevel1", "Normalny"},
    {"BtnULevel2", "Średni"},
    {"BtnULevel3", "Dla Dzieci"},
    {"BtnUPlay", "Graj!"},
    {"BtnUSetting", "Ustawienia"},
    {"BtnSClearScore7", "Kasuj wyniki: 7 kulek"},
    {"BtnSClearScore5", "Kasuj wyniki: 5 kulek"},
    {"BtnSClearScore3", "Kasuj wyniki: 3 kulki"},
    {"BtnSClearScoreALL", "Kasuj wszystkie wyniki"},
    {"BtnSendScore", "Wyślij wyniki w świat"},
    {"BtnSInfo", "O grze"},
    {"BtnSSound", "Dźwięk"},
    {"BtnSGrafikError", "Problem z Grafiką!"},
    {"BtnSSave", "Zapisz"},
    {"BtnSHide", "Schowaj"},
};
inline constexpr Caption kNocCaptions[] = {
    {"BtnRestart", "Restart"},
    {"BtnHide2", "Schowaj"},
    {"BtnBack", "<<<"},
    {"BtnNext", ">>>"},
    {"BtnUserChange", "Zmień Gracza"},
    {"BtnSetting", "Ustawienia"},
    {"BtnListOnline", "Online"},
    {"BtnListALL", "ALL"},
    {"BtnListOne", "One"},
    {"BtnLevel1", "7"},
    {"BtnLevel2", "5"},
    {"BtnLevel3", "3"},
    {"BtnULevel1", "Normalny"},
    {"BtnULevel2", "Średni"},
    {"BtnULevel3", "Dla Dzieci"},
    {"BtnUPlay", "Graj!"},
    {"BtnUSetting", "Ustawienia"},
    {"BtnSClearScore7", "Wyczyść: 7 kulek"},
    {"BtnSClearScore5", "Wyczyść: 5 kulek"},
    {"BtnSClearScore3", "Wyczyść: 3 kulki"},
    {"BtnSClearScoreALL", "Wyczyść wszystko"},
    {"BtnSendScore", "Wyślij wyniki online"},
    {"BtnSInfo", "O grze"},
    {"BtnSSound", "Dźwięk"},
    {"BtnSGrafikError", "Problem z Grafiką!"},
    {"BtnSSave", "Zapisz"},
    {"BtnSHide", "Schowaj"},
};

inline constexpr Message kLasMessages[] = {
    {1, "Brawo! Las jest czysty!"},
    {3, "Leśnych graczy online: "},
};
inline constexpr Message kNocMessages[] = {
    {1, "Gwiazdorska gra!"},
    {3, "Nocnych marków online: "},
};

} // namespace detail

/// Captions of the game's own look that its skin writes in black: white is too faint on the
/// player slots' glossy pictures.
inline constexpr const char* kOwnLookBlackCaptions[] = {"BtnUser1", "BtnUser2", "BtnUser3", "BtnUser4", "BtnUser5"};

/// The skin of the game's own look, written from the designs as they are.
inline constexpr char kOwnLook[] = "Drubbo";

/// The frames the game's own look draws in its settings window around the lists and the score
/// buttons (its other windows' pictures are not made from frames).
inline std::vector<Frame> ownLookFrames(Window w) {
    if (w != Window::Settings) return {};
    const QRectF balls(272, 295, 205, 25), skins(344, 409, 149, 23);
    // The send button stands below the score panel; the look panel reaches past the skin list.
    return {{Frame::Paper, QRectF(16, 262, 234, 162), 14},
            {Frame::Paper, QRectF(258, 262, 250, 360), 14},
            detail::words(QRectF(16, 266, 234, 28), "Moje wyniki", 17, Qt::AlignCenter, "Comic Neue"),
            detail::words(QRectF(balls.left(), 268, balls.width(), 24), "Zestaw kulek:", 17,
                          Qt::AlignLeft | Qt::AlignVCenter, "Comic Neue"),
            detail::words(QRectF(balls.left(), skins.top(), skins.left() - balls.left() - 4, skins.height()),
                          "Skórka:", 17, Qt::AlignLeft | Qt::AlignVCenter, "Comic Neue"),
            {Frame::Well, balls.adjusted(-3, -3, 3, 3), 4},
            {Frame::Well, skins.adjusted(-3, -3, 3, 3), 4},
            {Frame::Groove, QRectF(272, 453, 205, 155).adjusted(-5, -5, 5, 5), 8}};
}

/// The themes, in the order of their names.
inline const std::array<Theme, 2>& themes() {
    static const std::array<Theme, 2> list = {{
        {.name = "Las",
         .author = "Drubbo",
         .outline = Outline::Canopy,
         .frameLight = qRgb(132, 186, 96),
         .frameMid = qRgb(68, 122, 56),
         .frameDark = qRgb(30, 66, 34),
         .edge = qRgb(28, 36, 18),
         .trim = qRgb(176, 122, 66),
         .paper = qRgb(246, 242, 218),
         .paperShade = qRgb(222, 212, 168),
         .feltLight = qRgb(58, 104, 52),
         .feltDark = qRgb(22, 50, 28),
         .face = qRgb(120, 196, 88),
         .faceAccent = qRgb(232, 178, 100),
         .plaque = qRgb(40, 56, 26),
         .buttonFont = "DejaVu Serif",
         .buttonPixels = 18,
         .buttonText = qRgb(40, 28, 8),
         .boxFont = "DejaVu Sans",
         .boxText = qRgb(52, 36, 12),
         .boxColour = qRgb(250, 246, 226),
         .scoreText = qRgb(214, 255, 140),
         .counterText = qRgb(70, 40, 10),
         .labelText = qRgb(52, 36, 12),
         .cell = 40,
         .board = {251, 121},
         .main = detail::kLasMain,
         .player = detail::kLasPlayer,
         .settings = detail::kLasSettings,
         .captions = detail::kLasCaptions,
         .messages = detail::kLasMessages},
        {.name = "Noc",
         .author = "Drubbo",
         .outline = Outline::Moon,
         .frameLight = qRgb(70, 72, 150),
         .frameMid = qRgb(36, 36, 96),
         .frameDark = qRgb(12, 12, 40),
         .edge = qRgb(6, 6, 20),
         .trim = qRgb(196, 204, 226),
         .paper = qRgb(222, 228, 248),
         .paperShade = qRgb(178, 186, 220),
         .feltLight = qRgb(30, 34, 78),
         .feltDark = qRgb(8, 10, 30),
         .face = qRgb(146, 156, 236),
         .faceAccent = qRgb(112, 184, 232),
         .plaque = qRgb(14, 14, 40),
         .buttonFont = "Liberation Sans",
         .buttonPixels = 17,
         // Night ink on the moonlit faces: cream on them was too faint to read.
         .buttonText = qRgb(14, 16, 52),
         .boxFont = "Liberation Sans",
         .boxText = qRgb(18, 22, 64),
         .boxColour = qRgb(236, 240, 255),
         .scoreText = qRgb(255, 228, 120),
         .counterText = qRgb(20, 24, 70),
         .labelText = qRgb(24, 28, 70),
         .cell = 42,
         .board = {221, 111},
         .main = detail::kNocMain,
         .player = detail::kNocPlayer,
         .settings = detail::kNocSettings,
         .captions = detail::kNocCaptions,
         .messages = detail::kNocMessages},
    }};
    return list;
}

} // namespace SkinThemes
