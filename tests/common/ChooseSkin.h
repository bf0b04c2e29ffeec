#pragma once

#include "game/Forms.h"
#include "game/settingswindow/UnitSettings.h"
#include "platform/gui/widgets/JvComboBox.h"

#include <QtTest>

/// Chooses the skin in the settings window's list with the keyboard, as the player does.
inline void ChooseSkin(const QString& skin) {
    const int index = FrmSet->SkinList->findText(skin);
    QVERIFY(index >= 0);
    FrmSet->SkinList->setItemIndex(index == 0 ? 1 : index - 1);
    FrmSet->SkinList->setFocus();
    QTest::keyClick(FrmSet->SkinList, index == 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(FrmSet->SkinList->Text(), skin);
}
