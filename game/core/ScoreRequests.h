#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

/// The requests to the score server. Every query and form value is converted to the game's ANSI
/// code page and then percent-encoded, so a name holding "&", "=", "+" or "%" arrives as typed.
namespace ScoreRequests {

/// The longest replies taken; a longer one is a failed request. The online list's lines are
/// short (a list of 10,000 players is under 500 KB); the upload's answer is a line of text.
constexpr qsizetype OnlineListMaxBytes = 1024 * 1024;
constexpr qsizetype UploadReplyMaxBytes = 64 * 1024;

/// The online list of a level (0, 1 or 2) for the player id.
QUrl OnlineListUrl(const QString& base, int level, const QString& playerId);
/// The upload's address; its body is UploadBody.
QUrl UploadUrl(const QString& base);
/// The top-list page of a country (the alpha-2 code, any case; sent in lower case) and a level.
QString TopListUrl(const QString& base, const QString& countryCode, int level);

/// The upload form: each stored record as "WWWScore" + colours = record, in the order given, then
/// "mac" = the player id, joined by "&".
QByteArray UploadBody(const QList<QPair<int, QString>>& records, const QString& playerId);

} // namespace ScoreRequests
