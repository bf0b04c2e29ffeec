#include "UnitSettings.h"

#include "Dialogs.h"
#include "Forms.h"
#include "HttpClient.h"
#include "OwnListGrid.h"
#include "Unit1.h"
#include "UnitUser.h"
#include "widgets/StringGrid.h"

#include <QGuiApplication>

TFrmSet* FrmSet = nullptr;
std::array<QString, 21> GameMessages;

TFrmSet::TFrmSet() : TForm(QStringLiteral("FrmSet")), Http(std::make_unique<HttpClient>()) {
    resize(1024, 768);
}

TFrmSet::~TFrmSet() = default; // out of line: the client is an incomplete type in the header

// Stand-ins until the settings window's lists, browser and upload are built.
void TFrmSet::BallsListChange(QObject*) {}
void TFrmSet::SkinListChange(QObject*) {}
void TFrmSet::BrowseURL(const QString&) {}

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
