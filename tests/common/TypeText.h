#pragma once

#include <QString>
#include <QtTest>

/// Types `text` into `box` key by key, as the player does. QTest::keyClicks sends each character
/// as a Latin-1 key, so Polish letters go as keys of their own text.
inline void TypeText(QWidget* box, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
