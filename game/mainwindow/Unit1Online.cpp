// The main window's side of the score server: the online list around the score and the
// top-list page.

#include "game/mainwindow/Unit1.h"

#include "game/Browser.h"
#include "game/core/OnlineList.h"
#include "game/core/PlayerSession.h"
#include "game/core/ScoreRequests.h"
#include "game/core/ServerAddress.h"
#include "platform/core/HttpClient.h"
#include "platform/gui/widgets/JvLabel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOnline, "drubbo.online")

bool TForm1::ScoreFromNet() {
    if (m_scoreFetch) return m_scoreFetch();
    PlayerSession& session = Session();
    bool& OnlineRequestBusy = session.OnlineRequestBusy;
    if (OnlineRequestBusy || m_ending) return false;
    OnlineRequestBusy = true;
    const HttpClient::Result reply =
        Http->get(ScoreRequests::OnlineListUrl(ScoreServerAddress(), State().GameLevel, session.PlayerId));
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
    const bool readable = OnlineList::FillWindow(session.ScoreList, lines, State().Score);
    // The server's count is shown as it came, never as markup.
    LOnline->setCaption(session.GameMessages[3] + QLatin1Char(' ') +
                        (readable ? lines.last() : QStringLiteral("???")));
    return readable;
}

void TForm1::ImageScoreClick(QObject*) {
    OpenTopListPage(State().GameLevel);
}
