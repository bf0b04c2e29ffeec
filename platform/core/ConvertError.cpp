#include "platform/core/ConvertError.h"

#include <climits>

int StrToInt(const QString& text) {
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) i = 1;
    qint64 value = 0;
    bool digits = i < text.size();
    for (; digits && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            digits = false;
            break;
        }
        value = value * 10 + (c - u'0');
        if (value > qint64(INT_MAX) + 1) {
            digits = false;
            break;
        }
    }
    if (negative) value = -value;
    if (!digits || value > INT_MAX || value < INT_MIN)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return int(value);
}
