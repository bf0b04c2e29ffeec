#pragma once

#include <QLoggingCategory>

/// Messages of the drawing-surface layer (surface, sprites, frame timer, sounds).
Q_DECLARE_LOGGING_CATEGORY(lcDx)
