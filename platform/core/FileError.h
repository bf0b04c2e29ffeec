#pragma once

#include <QString>

#include <stdexcept>

/// A file that could not be created, written or read. It carries the message the player
/// is shown; the handler that started the operation reports it and stops there.
class EFileError : public std::runtime_error {
public:
    explicit EFileError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

/// What is told of a picture file that is no picture of its kind ("PNG", "JPEG"...), or whose
/// body is damaged.
inline EFileError damagedPictureError(const QString& path, const QString& kind) {
    return EFileError(QStringLiteral("The file \"%1\" is not a %2 picture.").arg(path, kind));
}
