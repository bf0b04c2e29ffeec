#pragma once

#include <QByteArray>
#include <QString>

/// The ANSI code page of the game: Windows-1250, as its texts are Polish.
/// Every place that stores or sends text "as ANSI" goes through here.
namespace Ansi {

/// One byte per character; a character with no Windows-1250 form becomes '?'.
QByteArray fromUnicode(const QString& text);
QString toUnicode(const QByteArray& bytes);

} // namespace Ansi
