#pragma once

#include <QString>

class TQVPngButton;

/// The buttons that show a player's name (the own list's tab, the player slots). The name box
/// takes 30 characters; the button shows as much of the name as fits, cut at its end.
namespace NameCaption {

/// A name of this many characters fits every shipped skin's buttons whole.
inline constexpr int kWholeLength = 20;

/// Whether the control of that name shows a player's name in place of its caption.
bool showsName(const QString& controlName);
/// `name` as `button` shows it in its font: whole when it fits the room painting gives its
/// caption (`TQVPngButton::captionRoom`), else cut at its end with "…".
QString fitted(const TQVPngButton& button, const QString& name);
/// Puts `name` on `button` as `fitted` gives it.
void show(TQVPngButton& button, const QString& name);

} // namespace NameCaption
