#pragma once

#include <array>

/// The controls the skin editor writes a section for, window by window, in the order the
/// editor writes them. The game's windows hold more (the hidden developer controls, the
/// drawing surface, the score grid); those never appear in a written skin.
namespace SkinSections {

inline constexpr std::array kMain = {
    "ImageBgn",   "BtnClose",      "BtnFullscreen", "BtnHide",    "BtnHide2",      "BtnLevel1",
    "BtnLevel2",  "BtnLevel3",     "BtnListALL",    "BtnListOne", "BtnListOnline", "BtnRestart",
    "BtnSetting", "BtnUserChange", "Punkty",        "ImageStart", "ImageQuad",     "ImageScore",
    "LOnline",    "BtnBack",       "BtnNext",       "LRuchVal",
};
inline constexpr std::array kPlayer = {
    "ImageUBgn", "BtnUser1",   "UserPhoto",  "BtnUSetting", "BtnUser5",  "BtnUser4",  "BtnUser3",  "BtnUser2",
    "BtnUPlay",  "BtnULevel3", "BtnULevel2", "BtnULevel1",  "BtnUClose", "EUserYear", "EUserName",
};
inline constexpr std::array kSettings = {
    "ImageSBgn",       "SkinScreenShot",  "BtnSSound",    "BtnSSave",          "BtnSInfo",
    "BtnSHide",        "BtnSGrafikError", "BtnSClose",    "BtnSClearScoreALL", "BtnSClearScore7",
    "BtnSClearScore5", "BtnSClearScore3", "BtnSendScore", "SkinList",          "BallsList",
};

} // namespace SkinSections
