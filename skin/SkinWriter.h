#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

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
    /// Carries what the skin the controls were read from (`loaded`, the lines of the
    /// "skin.all" in `loadedFolder`) holds beyond what the editor shows: sections of controls it
    /// writes none for, keys its sections do not take, messages after 15 and text before the
    /// first section, each in its order and after the section it followed there; the pictures
    /// those keys name are copied along. Call after the sections are added, before finish().
    /// A picture that cannot be copied raises EFileError.
    void carry(const QStringList& loaded, const QString& loadedFolder);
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
    void copyPicture(const QString& key, const QString& value, const QString& loadedFolder);

    QString m_folder;
    QStringList m_lines;
    /// The keys each written section takes, by its section's lower-case name; the board's
    /// under "[Board]".
    QHash<QString, QSet<QString>> m_taken;
};

/// A window's controls in the order their sections are written: those drawn on their
/// parent first, then those with a window of their own, each group in the order given;
/// the board preview picture is left out.
QList<QWidget*> writingOrder(const QList<QWidget*>& controls);

} // namespace Skin
