/*
 * Defines the designs' logging category, which by default passes warnings and above.
 */
#include "game/designs/DesignsLog.h"

Q_LOGGING_CATEGORY(lcDesigns, "drubbo.designs", QtWarningMsg)
