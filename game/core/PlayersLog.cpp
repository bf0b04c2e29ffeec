#include "game/core/PlayersLog.h"

Q_LOGGING_CATEGORY(lcPlayers, "drubbo.players", QtWarningMsg)
