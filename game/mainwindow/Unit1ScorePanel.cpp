// The score panel on the left of the main window: its three modes, the rows it shows and
// their drawing into the picture ImageScore.

#include "game/mainwindow/Unit1.h"

#include "game/OwnListGrid.h"

#include "controls/QVPngButton.h"
#include "game/CountryFlags.h"
#include "game/core/Countries.h"
#include "game/core/GameRegistry.h"
#include "game/core/PlayerSession.h"
#include "game/core/ScorePanel.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvLabel.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QPainter>

using ScorePanel::Mode;

namespace {
const QColor kBackground(0xFC, 0xFB, 0xFA);
const QColor kHighlight(0xFD, 0xCF, 0x9C);

Mode ListMode(const TForm1& form) {
    if (form.BtnListOnline->Down()) return Mode::Online;
    if (form.BtnListALL->Down()) return Mode::All;
    return Mode::One;
}

/// The stored lists of the slots that have one, under the slots' current names.
std::vector<ScorePanel::SlotList> StoredLists() {
    std::vector<ScorePanel::SlotList> lists;
    for (int p = 1; p <= GameRegistry::SlotCount; ++p) {
        if (auto rows = ScorePanel::ReadStoredList(p))
            lists.push_back({Session().PlayerSlots[p].Name, *rows});
    }
    return lists;
}
} // namespace

void TForm1::BtnListClick(QObject* sender) {
    const int tag = sender->property("Tag").toInt();
    BtnListOnline->setDown(tag == int(Mode::Online));
    BtnListALL->setDown(tag == int(Mode::All));
    BtnListOne->setDown(tag == int(Mode::One));
    LOnline->setVisible(BtnListOnline->Down());
    // The rows of a fetch just made are the ones to show: one request per press.
    if (BtnListOnline->Down())
        FetchOnlineRows();
    else
        Kursor_Na_Wynik();
}

void TForm1::Kursor_Na_Wynik() {
    // The own list alone decides it, and a restart may read it before any reply arrives.
    State().NewRecord = ScorePanel::BeatsOwnList(Session().Own, State().Score);
    if (ListMode(*this) == Mode::Online && !ScorePanel::OnlineWindowFits(Session().ScoreList, State().Score))
        FetchOnlineRows();
    else
        ShowRows();
}

void TForm1::FetchOnlineRows() {
    ScoreFromNet([this](bool fetched) {
        // A failed fetch falls back to the list of this computer, unless the mode changed while
        // the fetch ran (a mode button, or a move whose own fetch was refused and fell back).
        if (!fetched && BtnListOnline->Down()) {
            BtnListOnline->setDown(false);
            BtnListALL->setDown(true);
        }
        ShowRows();
    });
}

void TForm1::ShowRows() {
    using namespace ScorePanel;
    TScoreList& ScoreList = Session().ScoreList;
    const OwnList& own = Session().Own;
    const Mode mode = ListMode(*this);
    const qint32 score = State().Score;
    if (mode == Mode::All)
        FillAll(ScoreList, StoredLists());
    else if (mode == Mode::One)
        FillOwn(ScoreList, own);

    State().NewRecord = BeatsOwnList(own, score);
    Lista->setRow(HighlightRow(mode, ScoreList, score, State().NewRecord));
    PokazListe();
}

void TForm1::PokazListe() {
    // Only the cells' drawing into the picture counts; the grid itself never shows.
    Lista->paintCells();
}

void TForm1::ListaDrawCell(QObject*, int ACol, int ARow, const QRect& Rect) {
    Picture& picture = ImageScore->picture();
    QImage bitmap = picture.image();
    if (bitmap.width() == 0) {
        // Made once, with the grid's size; a skin that moves or resizes the picture keeps it.
        bitmap = QImage(Lista->Width(), Lista->Height(), QImage::Format_RGB32);
        bitmap.fill(kBackground);
    }
    QPainter p(&bitmap);
    p.fillRect(Rect, ARow == Lista->Row() ? kHighlight : kBackground);

    QString text = Lista->Cell(ACol, ARow);
    const TScore& row = Session().ScoreList[ARow + 1];
    switch (ListMode(*this)) {
    case Mode::All:
        if (ACol == 1) text = row.Name;
        if (ACol == 2) text = row.Points;
        if (ACol == 3) text = row.Colours;
        break;
    case Mode::Online:
        if (ACol == 0) text = row.Place;
        if (ACol == 1) text = row.Name;
        if (ACol == 2) text = row.Points;
        if (ACol == 3) {
            const int flag = CountryFlagIndex(row.Country);
            if (flag < ImageFlag.size()) p.drawPixmap(Rect.left() + 1, Rect.top() + 5, ImageFlag[flag]);
            text.clear();
        }
        break;
    case Mode::One:
        break;
    }

    p.setFont(Lista->font());
    p.setPen(Qt::black); // the grid's font colour
    DrawCellText(p, Rect, text);
    p.end();
    picture.setBitmap(bitmap);
}
