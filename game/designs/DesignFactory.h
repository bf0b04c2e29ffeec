#pragma once

#include "game/designs/Design.h"

#include <QFont>
#include <QList>
#include <QWidget>

namespace Designs {

/// The classes the factory can build, by name.
QStringList knownClasses();
bool isKnownClass(const char* className);

/// The font a design names.
QFont font(const Font& f);
/// The colour a design names; invalid for none.
QColor colour(const Colour& c);

/// Gives `widget` the window's own look: its size, font, font colour and background.
void applyWindowLook(const WindowDesign& design, QWidget* widget);

/// Builds the window's controls onto `parent`, in the table's order (the stacking order),
/// and returns them in that order. The factory only builds: the windows wire the handlers.
QList<QWidget*> buildControls(const WindowDesign& design, QWidget* parent);

/// The control of that name under `window`, of that class. A missing control is a table
/// that the code does not match, which no run can recover from.
template <typename T> T* control(const QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("Control %s is not in the design of %s", name, qPrintable(window->objectName()));
    return found;
}

} // namespace Designs
