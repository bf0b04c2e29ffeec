#include "game/settingswindow/UnitSettings.h"

#include "game/designs/Design.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Fonts.h"
#include "game/Forms.h"
#include "platform/core/HttpClient.h"
#include "game/OwnListGrid.h"
#include "game/core/ScoreRequests.h"
#include "controls/QVPngButton.h"
#include "game/mainwindow/Unit1.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QFileInfo>
#include <QGuiApplication>

TFrmSet* FrmSet = nullptr;
std::array<QString, 21> GameMessages;
QString SkinsFolder;
QString CurrentSkinFolder;

TFrmSet::TFrmSet() : TForm(QStringLiteral("FrmSet")) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    CreateDesign();
    Wire();
    Http = std::make_unique<HttpClient>(ScoreRequests::UploadReplyMaxBytes);
}

TFrmSet::~TFrmSet() {
    FormDestroy();
}

void TFrmSet::FormCreate() {
    const QStringList texts = Designs::defaultMessages();
    for (int entry = 1; entry <= texts.size(); ++entry)
        GameMessages[entry] = texts[entry - 1];
    FillLists();
}

void TFrmSet::FormDestroy() {
    if (CurrentSkinFolder.isEmpty()) return;
    const QString font = CurrentSkinFolder + QStringLiteral("MyFont.TTF");
    if (QFileInfo::exists(font)) Fonts::RemoveFontFile(font);
}

bool TFrmSet::SoundOn() const {
    return BtnSSound->Down();
}

void TFrmSet::SetSoundOn(bool on) {
    BtnSSound->setDown(on);
}

bool TFrmSet::GrafikError() const {
    return BtnSGrafikError->Down();
}

void TFrmSet::RestoreGrafikError(bool down) {
    BtnSGrafikError->setDown(down);
    m_grafikErrorRead = true;
}

bool TFrmSet::AskToClear(const QString& text) {
    return Dialogs::MessageBox(this, text, QGuiApplication::applicationDisplayName(), Dialogs::OkNo,
                               Dialogs::Information) == Dialogs::Ok;
}

void TFrmSet::ClearedListChanged() {
    FormUser->Zapisz_Wynik();
    Form1->Kursor_Na_Wynik();
    Form1->PokazListe();
}

void TFrmSet::KasujWszystkieWyniki1Click(QObject*) {
    if (!AskToClear(GameMessages[14])) return;
    ShowOwnList(*Form1->Lista, DefaultOwnList());
    ClearedListChanged();
}

void TFrmSet::WyborMenuKasuj(int colourCount) {
    if (!AskToClear(GameMessages[15] + QString::number(colourCount))) return;
    OwnList list = OwnListFromGrid(*Form1->Lista);
    ClearColourCount(list, colourCount);
    ShowOwnList(*Form1->Lista, list);
    ClearedListChanged();
}
