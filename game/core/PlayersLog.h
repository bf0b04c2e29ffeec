#pragma once

#include <QLoggingCategory>

/// The player slots, their photos and the loading and saving of players.
Q_DECLARE_LOGGING_CATEGORY(lcPlayers)
