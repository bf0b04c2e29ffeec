#pragma once

#include <QList>
#include <QRect>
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

/// A window's controls in the order their sections are written: those drawn on their
/// parent first, then those with a window of their own, each group in the order given;
/// the board preview picture is left out.
QList<QWidget*> writingOrder(const QList<QWidget*>& controls);

} // namespace Skin
