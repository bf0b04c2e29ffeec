#include "controls/ControlsLog.h"

Q_LOGGING_CATEGORY(lcControls, "drubbo.controls", QtWarningMsg)
