// Undo, redo, the move log and the hidden board editor of the main window. The design
// keeps the editor's controls hidden; no code of the game shows them.

#include "game/mainwindow/Unit1.h"

#include "controls/QVPngButton.h"
#include "platform/gui/widgets/ListBox.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/StaticText.h"

void TForm1::HistoryChanged() {
    const History& h = m_game.Moves;
    BtnBack->setEnabled(h.CanUndo());
    BtnNext->setEnabled(h.CanRedo());
    ListBoxRuch->setItems(h.MoveLog);
    ShowMoveLog();
}

void TForm1::ShowMoveLog() {
    MemoRuch->setPlainText(m_game.Moves.MoveLogText());
}

void TForm1::ResetEditorTools() {
    for (int n = 7; n <= 11; ++n)
        LRow[n]->setTag(m_game.StoneRowsArmed ? n : 0);
}

void TForm1::BCofnijClick(QObject*) {
    m_game.Undo();
}

void TForm1::BtnNextClick(QObject*) {
    m_game.Redo();
}

void TForm1::BtnEditClick(QObject*) {
    PanelEdit->setVisible(BtnEdit->Down());
}

void TForm1::QVButton1Click(QObject*) {
    m_game.ClearBoard();
}

void TForm1::LRowClick(QObject* sender) {
    if (auto* label = qobject_cast<TControl*>(sender)) m_game.PlaceStoneRow(label->Tag());
}

void TForm1::LKolClick(QObject* sender) {
    if (auto* label = qobject_cast<TControl*>(sender)) m_game.ClearColumn(label->Tag());
}

void TForm1::PokazWsp() {
    for (int i = 1; i <= 20; ++i)
        LKol[i]->hide();
    for (int i = 1; i <= 12; ++i)
        LRow[i]->hide();
}
