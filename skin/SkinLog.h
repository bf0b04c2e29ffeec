#pragma once

#include <QLoggingCategory>

/// "drubbo.skin": reading skins and putting saved ones in place.
Q_DECLARE_LOGGING_CATEGORY(lcSkin)
