#pragma once

#include <QString>

/// Where the game's web addresses come from: text values of the main key, which the game
/// only reads (tests and testers point the game at their own server there).
namespace ServerAddress {

/// "ScoreServerAddress": the score server's base address, "http://" and the host, with no
/// trailing "/"; by default the local test server.
QString ScoreServerAddress();
/// "MakerPageAddress": the full address of the game's page; by default the score server's
/// base address followed by "/drubbo".
QString MakerPageAddress();

} // namespace ServerAddress
