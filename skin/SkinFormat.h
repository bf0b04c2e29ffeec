#pragma once

#include "controls/QVPngButton.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// The text form of a skin's description file "skin.all", the value encodings of its keys,
/// and the line splitting both programs read it with.
namespace Skin {

/// The description file's name inside a skin folder.
inline const QString kFileName = QStringLiteral("skin.all");
/// A skin's private font, added while the skin is in use.
inline const QString kFontFile = QStringLiteral("MyFont.TTF");
/// The longest value a key line carries; continuation lines are not cut.
constexpr int kMaxValue = 255;

/// The file's lines: UTF-8 or UTF-16 after a byte-order mark, Windows-1250 otherwise; lines
/// end at CR LF, CR or LF, and the empty piece after a final line end is no line.
QStringList decodeLines(const QByteArray& bytes);
/// The lines as the editor writes them, each ended by CR LF: Windows-1250 when every text
/// fits it, otherwise UTF-8 with a byte-order mark, which readers take as well.
QByteArray encodeLines(const QStringList& lines);

struct KeyValue {
    QString key;
    QString value;
};
/// Splits lines[index] into key and value (the value cut to kMaxValue characters); for
/// "Caption" and "Hint" takes the following lines without "=" as further lines of the text
/// (empty ones dropped) and leaves `index` on the last line it consumed.
KeyValue ParseSkinLine(const QStringList& lines, int& index);

/// "0" is false; any other text, the empty one included, is true.
bool toBool(const QString& value);
QString fromBool(bool value);

/// The caption position of a "TextPos" code; none for a code outside 0..5.
std::optional<TQVPngButton::TTextPos> textPosFromCode(int code);
int textPosCode(TQVPngButton::TTextPos position);

/// "Flat": whether a style is one of the two flat ones, and the style a value turns it into
/// (latching is kept).
bool isFlat(TQVPngButton::TButtonStyle style);
TQVPngButton::TButtonStyle withFlat(TQVPngButton::TButtonStyle style, const QString& value);

/// Font sizes travel in points; the windows size their fonts in pixels at 96 per inch.
int pointsFromPixels(int pixels);
int pixelsFromPoints(int points);

} // namespace Skin

namespace Skin {

/// The entries of the skins folder that hold a description file: its sub-folders that are not
/// hidden, and "." (or "..") when the folder itself (or its parent) holds one. Both programs
/// list skins in this order, by upper-cased name, so a player's stored skin index does not
/// depend on the file system. Empty for a missing folder.
QStringList skinNames(const QString& skinsFolder);
/// A hidden folder's name: one that begins with "." other than "." and "..". Such a folder is
/// no skin (the programs' own temporary folders are hidden), and the editor saves none.
bool isHiddenName(const QString& name);

/// The largest description file read: the editor writes some tens of kilobytes.
constexpr qint64 kMaxFileBytes = 4 << 20;
/// The lines of a description file; raises EFileError when it cannot be read, is not a regular
/// file or is larger than kMaxFileBytes.
QStringList readLines(const QString& path);

/// The first steps of reading the skin `name` from `skinsFolder`, as both programs take them.
/// When the skins folder is missing nothing happens. Otherwise, with `swapFont`, the private font of the skin
/// read before (in `currentFolder`) is removed; `currentFolder` then names the new skin's folder. When that
/// folder holds a description file, its font is added (with `swapFont`) and its lines are returned; otherwise
/// none.
std::optional<QStringList> openSkin(const QString& skinsFolder, const QString& name, QString& currentFolder,
                                    bool swapFont);

} // namespace Skin
