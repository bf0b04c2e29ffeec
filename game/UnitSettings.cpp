#include "UnitSettings.h"

#include "Dialogs.h"
#include "Fonts.h"
#include "Forms.h"
#include "HttpClient.h"
#include "OwnListGrid.h"
#include "QVPngButton.h"
#include "Unit1.h"
#include "UnitUser.h"
#include "widgets/StringGrid.h"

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
    Http = std::make_unique<HttpClient>();
}

TFrmSet::~TFrmSet() {
    FormDestroy();
}

void TFrmSet::FormCreate() {
    GameMessages[1] = QStringLiteral("Gratulacje!");
    GameMessages[2] = QStringLiteral("Czas");
    GameMessages[3] = QStringLiteral("Liczba osób Online: ");
    GameMessages[9] = QStringLiteral("Błąd podczas wysyłania wyniku - spróbuj ponownie później");
    GameMessages[10] = QStringLiteral("Błąd");
    GameMessages[11] = QStringLiteral("Wyniki Wysłane - Chcesz zobaczyć Top Liste?");
    GameMessages[12] = QStringLiteral("Info");
    GameMessages[13] =
        QStringLiteral("Aby wysłać Swoje wyniki musisz wpisać się na pierwszym miejscu w swojej grze");
    GameMessages[14] = QStringLiteral("Naciśnij >OK< jeżeli chcesz skasować wszystkie wyniki w grze!!!");
    GameMessages[15] = QStringLiteral("Naciśnij >OK< jeżeli chcesz skasować wyniki w grze o liczbie kulek: ");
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
