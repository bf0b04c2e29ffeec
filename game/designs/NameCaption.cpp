#include "game/designs/NameCaption.h"

#include "controls/QVPngButton.h"

#include <QFontMetrics>

namespace NameCaption {

bool showsName(const QString& controlName) {
    // The slots are BtnUser1..BtnUser5; BtnUserChange is a button of its own.
    return controlName == QLatin1String("BtnListOne") ||
           (controlName.startsWith(QLatin1String("BtnUser")) && controlName.size() == 8 && controlName.back().isDigit());
}

QString fitted(const TQVPngButton& button, const QString& name) {
    // The caption is painted centred and clipped to the button: a name too long for it would
    // lose both ends.
    return QFontMetrics(button.font()).elidedText(name, Qt::ElideRight, button.captionRoom());
}

void show(TQVPngButton& button, const QString& name) {
    button.setCaption(fitted(button, name));
}

} // namespace NameCaption
