// The main window's side of the score server: the online list around the score and the
// top-list page.

#include "game/mainwindow/Unit1.h"

#include "game/core/Countries.h"
#include "game/Forms.h"
#include "platform/core/HttpClient.h"
#include "game/core/OnlineList.h"
#include "game/core/ScoreRequests.h"
#include "game/core/ServerAddress.h"
#include "game/settingswindow/UnitSettings.h"
#include "game/playerwindow/UnitUser.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/JvLabel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOnline, "drubbo.online")

bool TForm1::ScoreFromNet() {
    if (m_scoreFetch) return m_scoreFetch();
    if (OnlineRequestBusy || m_ending) return false;
    OnlineRequestBusy = true;
    const HttpClient::Result reply =
        Http->get(ScoreRequests::OnlineListUrl(ScoreServerAddress(), State().GameLevel, PlayerId));
    OnlineRequestBusy = false;
    if (reply.aborted) {
        m_ending = true; // the program is ending: the windows are no longer ours to touch
        return false;
    }
    if (!reply.ok) {
        qCInfo(lcOnline) << "online list not fetched:" << reply.error;
        return false;
    }

    const QStringList lines = OnlineList::ReplyLines(reply.body);
    const bool readable = OnlineList::FillWindow(ScoreList, lines, State().Score);
    // The server's count is shown as it came, never as markup.
    LOnline->setCaption(GameMessages[3] + QLatin1Char(' ') +
                        (readable ? lines.last() : QStringLiteral("???")));
    return readable;
}

void TForm1::ImageScoreClick(QObject*) {
    const QString code = CountryCode(FormUser->ECountry->ItemIndex());
    FrmSet->BrowseURL(ScoreRequests::TopListUrl(ScoreServerAddress(), code, State().GameLevel));
}
