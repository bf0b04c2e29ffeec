#pragma once

#include <QString>

#include <stdexcept>

/// A text that should have been a number. It carries the message the player is shown,
/// naming the text; the handler that was reading stops there.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

/// A signed decimal integer (an optional "-" or "+", then digits, within 32 bits);
/// anything else raises EConvertError: "'<text>' is not a valid integer value".
int StrToInt(const QString& text);
