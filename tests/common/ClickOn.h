#pragma once

#include <QWidget>
#include <QtTest>

/// Clicks the middle of `control` through its window, as the player does: the window hands the
/// press to whatever is under the pointer there. Files that want the platform's own mouse path
/// define QTEST_QPA_MOUSE_HANDLING before including this.
inline void ClickOn(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseClick(window, Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}
