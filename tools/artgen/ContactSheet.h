#pragma once

#include <QString>

/// Preview pictures for checking the art by eye (not part of resources/).
class ContactSheet {
public:
    static bool make(const QString& resourcesDir, const QString& outDir);
};
