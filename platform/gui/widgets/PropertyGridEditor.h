#pragma once

#include "platform/gui/widgets/PropertyGridValues.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QSpinBox;

/// The in-place editor of the grid's current row: a spin box, a list of names or a line of
/// text, with a "..." button when the row has one. It speaks in displayed texts: it is
/// loaded with one and gives back the text the author committed.
class InspectorEditor : public QWidget {
    Q_OBJECT
public:
    /// A read-only editor only shows its value; a fixed one cannot be typed into.
    InspectorEditor(const InspectorValues::Type& type, bool readOnly, bool fixed, bool button,
                    QWidget* parent);

    /// Shows a value without committing it.
    void setText(const QString& displayedValue);
    /// Gives the typing field the focus, its text selected.
    void focusField();

signals:
    /// A spin box stepped or confirmed, a name picked, a text confirmed (Enter or leaving it).
    void committed(const QString& text);
    void buttonPressed();

private:
    QSpinBox* m_spin = nullptr;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_line = nullptr;
};
