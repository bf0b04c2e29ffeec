#pragma once

#include <QString>

/// The score server's base address, "http://" and the host: the text value "ScoreServerAddress" of
/// the game's main registry key when it is there (the game never writes it), else
/// "http://127.0.0.1:8080".
QString ScoreServerAddress();
/// The maker's web page: the text value "MakerPageAddress" of the main key when it is there (never
/// written), else the score server's address followed by "/drubbo".
QString MakerPageAddress();
