#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <array>
#include <span>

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

namespace detail {

// The game's own look takes the designs as they are, but for the score list's tabs: a player's
// name needs a wider "One" tab, so the two tabs that show icons give it room.
inline constexpr Placed kOwnMain[] = {
    {"BtnListOnline", {10, 260, 50, 21}},
    {"BtnListALL", {64, 260, 50, 21}},
    {"BtnListOne", {118, 260, 98, 21}},
};

// The forest: green leaves, bark-brown trim, moss under the balls.
inline constexpr Placed kLasMain[] = {
    {"BtnHide", {862, 36, 34, 35}},         {"BtnFullscreen", {902, 36, 36, 35}},
    {"BtnClose", {944, 36, 33, 35}},        {"BtnBack", {590, 74, 150, 36}},
    {"BtnNext", {750, 74, 150, 36}},        {"BtnListOnline", {30, 200, 95, 22}},
    {"BtnListALL", {129, 200, 95, 22}},     {"BtnListOne", {30, 226, 194, 22}},
    {"BtnSetting", {34, 548, 186, 50}},     {"BtnLevel3", {50, 684, 38, 38}},
    {"BtnLevel2", {98, 684, 38, 38}},       {"BtnLevel1", {146, 684, 38, 38}},
    {"BtnUserChange", {270, 646, 170, 82}}, {"BtnRestart", {470, 646, 170, 82}},
    {"BtnHide2", {670, 646, 220, 82}},      {"Punkty", {58, 150, 132, 32}},
    {"LRuchVal", {478, 78, 64, 28}},        {"ImageScore", {32, 256, 190, 230}},
    {"LOnline", {36, 492, 186, 19}},        {"PunktyPanel", {51, 92, 147, 33}},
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
    {"EUserName", {710, 262, 169, 18}},  {"EUserYear", {711, 318, 97, 18}},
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

/// The skin of the game's own look, and the controls it places apart from the designs (their
/// pictures are under skins/<kOwnLook>/).
inline constexpr char kOwnLook[] = "Drubbo";
inline std::span<const Placed> ownLookMain() {
    return detail::kOwnMain;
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
         .faceAccent = qRgb(214, 156, 84),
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
         .face = qRgb(120, 132, 220),
         .faceAccent = qRgb(64, 150, 210),
         .plaque = qRgb(14, 14, 40),
         .buttonFont = "Liberation Sans",
         .buttonPixels = 17,
         .buttonText = qRgb(255, 250, 230),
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
