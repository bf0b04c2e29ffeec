#include "game/settingswindow/UnitSettings.h"

#include "controls/QVPngButton.h"
#include "game/Browser.h"
#include "game/SkinApply.h"
#include "game/core/PlayerSession.h"
#include "game/designs/Design.h"
#include "platform/core/HttpClient.h"
#include "game/core/ScoreRequests.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "platform/gui/widgets/JvImageComboBox.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QGuiApplication>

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
    WireSession();
    Session().SoundOn = BtnSSound->Down();
    const QStringList texts = Designs::defaultMessages();
    for (int entry = 1; entry <= texts.size(); ++entry)
        Session().GameMessages[entry] = texts[entry - 1];
    FillLists();
}

void TFrmSet::WireSession() {
    PlayerSession& session = Session();
    session.ChoicesChanged.connect(this, [this] {
        SkinList->setItemIndex(Session().SkinIndex);
        BallsList->setItemIndex(Session().BallsIndex);
    });
    session.SkinChanged.connect(this, [this] {
        // The window's shape follows its picture whatever the pass did; a hidden window takes
        // it when next shown, so its pictures wait until then.
        const auto shape = qScopeGuard([this] {
            if (isVisible()) FormShow();
        });
        ApplySkin(this, m_background);
    });
    session.TogglesChanged.connect(this, [this] {
        BtnSSound->setDown(Session().SoundOn);
        BtnSGrafikError->setDown(Session().GrafikError);
    });
}

void TFrmSet::FormDestroy() {
    const QString folder = Session().CurrentSkinFolder;
    if (folder.isEmpty()) return;
    const QString font = folder + QStringLiteral("MyFont.TTF");
    if (QFileInfo::exists(font)) Fonts::RemoveFontFile(font);
}

bool TFrmSet::SoundOn() const {
    return Session().SoundOn;
}

void TFrmSet::SetSoundOn(bool on) {
    Session().SoundOn = on;
    Session().TogglesChanged();
}

bool TFrmSet::GrafikError() const {
    return Session().GrafikError;
}

void TFrmSet::RestoreGrafikError(bool down) {
    Session().RestoreGrafikError(down);
}

void TFrmSet::BrowseURL(const QString& url) {
    ::BrowseURL(url);
}

bool TFrmSet::AskToClear(const QString& text) {
    return Dialogs::MessageBox(this, text, QGuiApplication::applicationDisplayName(), Dialogs::OkNo,
                               Dialogs::Information) == Dialogs::Ok;
}

void TFrmSet::KasujWszystkieWyniki1Click(QObject*) {
    if (!AskToClear(Session().GameMessages[14])) return;
    Session().ClearOwnList(0);
}

void TFrmSet::WyborMenuKasuj(int colourCount) {
    if (!AskToClear(Session().GameMessages[15] + QString::number(colourCount))) return;
    Session().ClearOwnList(colourCount);
}
