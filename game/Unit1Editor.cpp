// Undo, redo, the move log and the hidden board editor of the main window. The design
// keeps the editor's controls hidden; no code of the game shows them.

#include "Unit1.h"

#include "QVPngButton.h"
#include "widgets/Label.h"
#include "widgets/ListBox.h"
#include "widgets/Memo.h"
#include "widgets/SpeedButton.h"
#include "widgets/StaticText.h"

namespace {
QFont EditorFont(int pixels, const QString& family = QStringLiteral("Times New Roman")) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

TQVPngButton* FramedButton(QWidget* parent, const char* name, QRect bounds, const QString& caption) {
    auto* b = new TQVPngButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(bounds);
    b->setCaption(caption);
    b->setBorder(true);
    b->setTextPosition(TQVPngButton::tpAbove);
    b->hide();
    return b;
}
} // namespace

void TForm1::CreateEditorDesign() {
    BtnBack->OnClick = [this](QObject* s) { BCofnijClick(s); };
    BtnNext->OnClick = [this](QObject* s) { BtnNextClick(s); };
    for (TQVPngButton* b : {BtnBack, BtnNext})
        b->OnMouseDown = [this](QObject* s, Qt::MouseButton bt, Qt::KeyboardModifiers m, int x, int y) {
            SpeedButtonMouseDown(s, bt, m, x, y);
        };

    BtnEdit = FramedButton(this, "BtnEdit", {923, 184, 57, 24}, QStringLiteral("Edit"));
    BtnEdit->setButtonStyle(TQVPngButton::btSpeed);
    BtnEdit->OnClick = [this](QObject* s) { BtnEditClick(s); };

    PanelEdit = new QWidget(this);
    PanelEdit->setObjectName(QStringLiteral("PanelEdit"));
    PanelEdit->setGeometry(806, 226, 177, 65);
    PanelEdit->setAutoFillBackground(true);
    PanelEdit->hide();
    const QColor faces[10] = {QColor(),
                              Qt::blue,
                              Qt::yellow,
                              Qt::red,
                              QColor(0, 255, 0),
                              QColor(255, 0, 255),
                              QColor(0, 255, 255),
                              QColor(128, 0, 0),
                              Qt::black,
                              Qt::white};
    for (int i = 0; i < 10; ++i) {
        B[i] = new TSpeedButton(PanelEdit, QStringLiteral("B%1").arg(i), faces[i]);
        B[i]->setGeometry(8 + 16 * i, 8, 17, 17);
    }
    B[9]->setText(QStringLiteral("X"));
    B[9]->setFont(EditorFont(9));
    B[0]->setDown(true);
    QVButton1 = FramedButton(PanelEdit, "QVButton1", {16, 32, 145, 24}, QStringLiteral("Czyść Planszę"));
    QVButton1->setButtonStyle(TQVPngButton::btNormal);
    QVButton1->show(); // shown with its panel
    QVButton1->OnClick = [this](QObject* s) { QVButton1Click(s); };

    BtnLoad = FramedButton(this, "BtnLoad", {807, 184, 40, 24}, QStringLiteral("Load"));
    BtnLoad->setHint(QStringLiteral("Cofnij Ruch!"));
    BtnSave = FramedButton(this, "BtnSave", {853, 184, 40, 24}, QStringLiteral("Save"));
    BtnSave->setHint(QStringLiteral("Ponów Ruch!"));
    for (TQVPngButton* b : {BtnLoad, BtnSave}) {
        QFont f = EditorFont(16);
        f.setItalic(true);
        b->setFont(f);
        b->setFontColor(Qt::blue);
        b->setButtonStyle(TQVPngButton::btNormal);
        b->OnClick = [this, b](QObject* s) { b == BtnLoad ? BtnLoadClick(s) : BtnSaveClick(s); };
        b->OnMouseDown = [this](QObject* s, Qt::MouseButton bt, Qt::KeyboardModifiers m, int x, int y) {
            SpeedButtonMouseDown(s, bt, m, x, y);
        };
    }

    Label1 = new TLabel(this, QStringLiteral("Label1"));
    Label1->setBounds(806, 504, 47, 15);
    Label1->setCaption(QStringLiteral("Kolumn:"));
    Label1->hide();
    Label2 = new TLabel(this, QStringLiteral("Label2"));
    Label2->setBounds(806, 525, 51, 15);
    Label2->setCaption(QStringLiteral("Wierszy:"));
    Label2->hide();

    ListBoxRuch = new TListBox(this, QStringLiteral("ListBoxRuch"));
    ListBoxRuch->setGeometry(806, 395, 129, 49);
    ListBoxRuch->setFont(EditorFont(13));
    ListBoxRuch->hide();
    MemoRuch = new TMemo(this, QStringLiteral("MemoRuch"));
    MemoRuch->setGeometry(806, 297, 145, 73);
    MemoRuch->setReadOnly(true);
    MemoRuch->setFont(EditorFont(13));
    MemoRuch->hide();

    const auto makeCoordinate = [this](const QString& name, int left, int top) {
        auto* t = new TStaticText(this, name);
        t->setBounds(left, top, 20, 20);
        t->setCaption(QStringLiteral("A"));
        t->setFont(EditorFont(16));
        t->setFontColor(Qt::blue);
        t->setAlignment(Qt::AlignCenter);
        return t;
    };
    for (int i = 1; i <= 20; ++i)
        LKol[i] = makeCoordinate(QStringLiteral("LKol%1").arg(i), 192 + 8 * (i - 1), i <= 2 ? 552 : 553);
    for (int i = 1; i <= 12; ++i) {
        LRow[i] = makeCoordinate(QStringLiteral("LRow%1").arg(i), 352 + 8 * (i - 1), 553);
        if (i >= 7 && i <= 11) {
            LRow[i]->setTag(i);
            LRow[i]->setCursor(Qt::PointingHandCursor);
            LRow[i]->OnClick = [this](QObject* s) { LRowClick(s); };
        }
    }
}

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
