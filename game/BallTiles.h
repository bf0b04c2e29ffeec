#pragma once

#include "platform/core/PngImage.h"

#include <array>

constexpr int kTileSize = 45;
constexpr int kTileCount = 9;

using TBallTiles = std::array<PngImage, kTileCount>;

/// Cuts a ball-set strip into its nine 45 by 45 tiles, each an RGB picture made
/// transparent with the colour of its own top-left pixel. Parts of a tile that lie
/// outside a short strip stay black.
TBallTiles CutBallTiles(const PngImage& strip);

/// The ball-set list's picture of a strip: its first six balls (tiles 1 to 6) side by side,
/// each scaled to 30 by 30, 180 by 30 in all.
QImage BallSetPreview(const PngImage& strip);

/// The current ball set's nine tiles, which the board is drawn with.
extern TBallTiles BallTiles;
/// The built-in strip, from the main window's design; null until that window is made.
extern PngImage BuiltInBalls;
