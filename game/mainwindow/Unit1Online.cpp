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

// Without a server every fetch fails: a routine event, quiet unless asked for.
Q_LOGGING_CATEGORY(lcOnline, "drubbo.online", QtWarningMsg)

namespace {

/// Fills the window around the score from a reply and shows the count; false when the request
/// failed or the reply is unreadable.
bool TakeOnlineList(TForm1& form, const HttpClient::Result& reply) {
    if (!reply.ok) {
        qCInfo(lcOnline) << "online list not fetched:" << reply.error;
        return false;
    }
    PlayerSession& session = Session();
    const QStringList lines = OnlineList::ReplyLines(reply.body);
    const bool readable = OnlineList::FillWindow(session.ScoreList, lines, form.State().Score);
    // The server's count is shown as it came, never as markup.
    const QString count = readable ? OnlineList::CountText(lines) : QStringLiteral("???");
    form.LOnline->setCaption(session.GameMessages[3] + QLatin1Char(' ') + count);
    return readable;
}

} // namespace

void TForm1::ScoreFromNet(std::function<void(bool filled)> done) {
    if (m_scoreFetch) {
        done(m_scoreFetch());
        return;
    }
    if (m_ending) return; // the window is closing: there is nothing to continue
    PlayerSession& session = Session();
    if (session.OnlineRequestBusy) {
        done(false);
        return;
    }
    session.OnlineRequestBusy = true;
    Http->get(ScoreRequests::OnlineListUrl(ScoreServerAddress(), State().GameLevel, session.PlayerId),
              [this, done = std::move(done)](const HttpClient::Result& reply) {
                  Session().OnlineRequestBusy = false;
                  if (reply.aborted) return; // the program is closing
                  done(TakeOnlineList(*this, reply));
              });
}

void TForm1::ImageScoreClick(QObject*) {
    OpenTopListPage(State().GameLevel);
}
