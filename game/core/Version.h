#pragma once

#include <QString>

/// The program's version, shown in the title and the about box and carried by online records.
inline const QString kVersion = QStringLiteral("3.0");
