#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;

/// Writes the look of a window's controls as a skin: the sections of "skin.all" and the
/// pictures they name, in the skin's folder.
namespace Skin {

class Writer {
public:
    /// `folder` is the skin's folder, ending in '/'; it must exist.
    explicit Writer(QString folder);

    /// "Version=1", the author and the board frame's bounds.
    void addHeader(const QString& author, const QRect& board);
    /// One section for each control of a known class, in the order given (see
    /// writingOrder()); writes each picture as a PNG file as its section is built. A file
    /// that cannot be written raises EFileError; the files written before stay.
    void addControls(const QList<QWidget*>& controls);
    /// "[Messages]" with entries 1 to 15 from the lines given (missing ones empty).
    void addMessages(const QStringList& messages);
    /// Writes "skin.all" whole, replacing an older one only once the new one is complete;
    /// raises EFileError on failure.
    void finish();

    const QStringList& lines() const { return m_lines; }

private:
    void addBounds(const QString& name, const QWidget* control);
    void addButton(QWidget* control, const QString& name);
    void addLabel(QWidget* control, const QString& name);
    void addBox(QWidget* control, const QString& name);
    void addImage(QWidget* control, const QString& name);
    void addFont(const QWidget* control);
    void add(const QString& key, const QString& value);
    void add(const QString& key, int value);

    QString m_folder;
    QStringList m_lines;
};

/// A skin folder that a save replaces whole or not at all. The writer writes into a temporary
/// folder beside it, in the skins folder; commit() then puts the new files in place together,
/// replacing files of the same names and leaving the folder's other files (a font, the author's
/// notes) as they are. Whatever stops a save before or during commit() leaves the skin folder
/// as it was, and the temporary folder goes with this object.
class StagedFolder {
public:
    /// `skinsFolder` exists and ends in '/'; `name` is the skin's folder in it. Raises
    /// EFileError when the temporary folder cannot be made.
    StagedFolder(const QString& skinsFolder, const QString& name);

    /// Where the new files are written, ending in '/'.
    const QString& path() const { return m_new; }
    /// Puts the new skin in place: the whole folder when the skin is new, else every file
    /// written, "skin.all" last. A write-protected file in the way, or a move that fails, raises
    /// EFileError after whatever was moved is put back.
    void commit();

private:
    void replaceFiles();

    QTemporaryDir m_temp;
    QString m_name;
    /// The skin's folder, ending in '/'.
    QString m_target;
    /// The new files, and the old ones they replace until the commit is through.
    QString m_new;
    QString m_old;
};

/// A window's controls in the order their sections are written: those drawn on their
/// parent first, then those with a window of their own, each group in the order given;
/// the board preview picture is left out.
QList<QWidget*> writingOrder(const QList<QWidget*>& controls);

} // namespace Skin
