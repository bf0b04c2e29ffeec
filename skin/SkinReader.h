#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

/// Applies a skin's description to the controls of a window, by the reading rules both
/// programs share. The game reads once per window; the editor once over its mock-ups.
namespace Skin {

class Reader {
public:
    /// Where the two programs read apart.
    enum Program {
        /// Labels take no font style or orientation, edit boxes no hint, the score picture
        /// no picture; the country box is skinned.
        Game,
        /// The author line is read; the board preview picture and the country box are not
        /// skinned.
        Editor,
    };

    /// `folder` is the skin's folder, ending in '/'; file values are read relative to it.
    Reader(Program program, QString folder);

    /// Finds a control of the window by its name, ASCII letter case aside; null when none.
    std::function<QObject*(const QString& name)> findControl;
    /// "[Messages]": an entry number and its text; the receiver ignores numbers it has no entry for.
    std::function<void(int entry, const QString& text)> setMessage;
    /// "[Board]": "Left", "Top", "Width" or "Height" and its value, one at a time.
    std::function<void(const QString& key, int value)> setBoard;
    /// The editor's author line, when one of the first five lines holds it.
    std::function<void(const QString& author)> setAuthor;
    /// Whether a picture control's pixels are needed as soon as its picture is read (a shown
    /// window's outline, say): such a picture is decoded while the skin is read, and one that does
    /// not decode leaves the old picture, as an unreadable file does. A transparent picture
    /// control's bitmap is always decoded then, as its transparent colour is one of its pixels.
    std::function<bool(const QWidget* control)> needsPixels;

    /// Reads the lines in order and applies each key at once. A value that should be a
    /// number and is not raises EConvertError; a button picture that cannot be read or is no
    /// whole PNG file, or costs more than the bounds let a skin's pictures cost, raises
    /// EFileError. Either stops the reading at that line; what was applied stays.
    void read(const QStringList& lines);

private:
    Program m_program;
    QString m_folder;
    qint64 m_pictureBytes = 0; ///< what the pictures read so far take decoded
};

/// A skin's picture may be twice its control's size in either direction, and up to
/// kAlwaysTakenSide pixels a side whatever its control (no window is larger).
constexpr int kAlwaysTakenSide = 1024;
/// The widest (or tallest) picture a control `controlSide` pixels wide (or tall) takes.
int largestPictureSide(int controlSide);
/// Whether a picture of `picture`'s size may be a skin's picture for a control of `control`'s
/// size; a larger one is refused when the skin is read.
bool pictureFits(QSize picture, QSize control);

/// Sets one bound of a control or of the board frame by its key: "Left", "Top", "Width"
/// or anything else for "Height".
void setBound(QWidget* w, const QString& key, int value);

/// The first object under `root` (itself excluded) named `name`, ASCII letter case aside.
QObject* findByName(const QObject* root, const QString& name);

} // namespace Skin
