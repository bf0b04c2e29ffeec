/*
 * Defines the editor's logging category; debug and info messages are off by default.
 */
#include "editor/EditorLog.h"

Q_LOGGING_CATEGORY(lcEditor, "drubbo.editor", QtWarningMsg)
