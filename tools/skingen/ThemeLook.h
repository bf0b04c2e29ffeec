#pragma once

#include "tools/skinthemes/SkinThemes.h"

#include <QDir>
#include <QList>

class QFont;
class QWidget;
class TQVPngButton;

/// A player's name of the length every shipped skin shows whole on the own list's tab and the
/// player slots (NameCaption::kWholeLength characters).
inline constexpr char kLongName[] = "Małgorzata Kowalczyk";

/// Gives the button `font` at `pixels` or smaller, so that its caption keeps to one line
/// across the face, and a player's name fits the buttons that show it; sizes are tried as the
/// skin stores them, in whole points.
void fitCaption(TQVPngButton* button, QFont font, int pixels);
/// Loads the button's pictures from `pictures`, named as a skin names them; a state without a
/// file is left without a picture.
void loadGlyphs(TQVPngButton* button, const QDir& pictures);
/// The same for the ball-set list and the name of the built-in set beside its strip.
void fitBallsList(QWidget* list, QFont font, int pixels);

/// Dresses a window's controls, built from the designs, in a theme: the pictures the art
/// generator drew for it, its bounds, type, colours and captions.
class ThemeLook {
public:
    /// `pictures` holds the theme's pictures, named as a skin names them.
    ThemeLook(const SkinThemes::Theme& theme, const QDir& pictures);

    /// `placed` is the theme's list for the window the controls belong to.
    void apply(const QList<QWidget*>& controls, std::span<const SkinThemes::Placed> placed) const;

private:
    void dressButton(QWidget* button) const;
    void dressImage(QWidget* image) const;
    void dressText(QWidget* control) const;

    const SkinThemes::Theme& m_theme;
    QDir m_pictures;
};
