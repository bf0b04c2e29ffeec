// The upload of the current player's online records to the score server.

#include "game/settingswindow/UnitSettings.h"

#include "platform/core/AnsiCodec.h"
#include "platform/gui/Dialogs.h"
#include "game/Browser.h"
#include "game/core/GameRegistry.h"
#include "game/core/PlayerSession.h"
#include "platform/core/HttpClient.h"
#include "game/core/ScoreRequests.h"
#include "game/core/ServerAddress.h"

#include <QLoggingCategory>

// A failed upload is told to the player; the log line is for whoever asks for it.
Q_LOGGING_CATEGORY(lcUpload, "drubbo.upload", QtWarningMsg)

namespace {

/// The stored online records of the player, 7, 5 and 3 colours in this order.
QList<QPair<int, QString>> StoredRecords(int player) {
    using namespace GameRegistry;
    QList<QPair<int, QString>> records;
    Registry reg;
    reg.OpenKey(PlayerKey(player), true);
    for (int colours : {7, 5, 3}) {
        if (Exists(reg, WWWScore(colours))) records.append({colours, Read(reg, WWWScore(colours))});
    }
    reg.CloseKey();
    return records;
}

/// What the player is told of an upload's answer.
void ShowUploadAnswer(TFrmSet& form, const HttpClient::Result& reply) {
    const auto& GameMessages = Session().GameMessages;
    if (!reply.ok) {
        qCInfo(lcUpload) << "upload failed:" << reply.error;
        Dialogs::MessageBox(&form, GameMessages[9], GameMessages[10], Dialogs::OkOnly, Dialogs::NoIcon);
        return;
    }
    const QString text = Ansi::toUnicode(reply.body);
    if (text.startsWith(QLatin1String("error:"))) {
        Dialogs::ShowMessage(text.mid(6, 5000));
        return;
    }
    if (Dialogs::MessageBox(&form, GameMessages[11], GameMessages[12], Dialogs::YesNo, Dialogs::NoIcon) ==
        Dialogs::Yes)
        OpenTopListPage(Session().Game ? Session().Game->GameLevel : 0);
}

} // namespace

void TFrmSet::BtnSendScoreClick(QObject*) {
    const PlayerSession& session = Session();
    const auto& GameMessages = session.GameMessages;
    const QList<QPair<int, QString>> records = StoredRecords(session.CurrentPlayer);
    if (records.isEmpty()) {
        Dialogs::MessageBox(this, GameMessages[13], GameMessages[12], Dialogs::OkOnly, Dialogs::NoIcon);
        return;
    }

    // A second press while one upload runs is refused by the client, and answered as a failure.
    Http->post(ScoreRequests::UploadUrl(ScoreServerAddress()), ScoreRequests::UploadBody(records, session.PlayerId),
               [this](const HttpClient::Result& reply) {
                   if (reply.aborted) return; // the program is closing
                   ShowUploadAnswer(*this, reply);
               });
}
