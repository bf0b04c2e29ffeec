/*
 * Defines the log category; messages below warning are off by default.
 */
#include "platform/gui/dx/DxLog.h"

Q_LOGGING_CATEGORY(lcDx, "drubbo.dx", QtWarningMsg)
