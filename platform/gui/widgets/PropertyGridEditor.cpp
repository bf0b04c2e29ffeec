#include "platform/gui/widgets/PropertyGridEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>

#include <limits>

using InspectorValues::Kind;

namespace {
/// A field that leaves the wheel to the grid around it: a value changes only by a deliberate
/// step, pick or typing, never because the author scrolled the grid past the open editor.
template <typename Field> class WheelFree : public Field {
public:
    using Field::Field;

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};
} // namespace

InspectorEditor::InspectorEditor(const InspectorValues::Type& type, bool readOnly, bool fixed, bool button,
                                 QWidget* parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QWidget* field = nullptr;
    if (type.kind == Kind::Integer && !readOnly && !fixed) {
        m_spin = new WheelFree<QSpinBox>(this);
        m_spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        m_spin->setFrame(false);
        // Typed digits apply on Enter or on leaving the box, a step at once.
        m_spin->setKeyboardTracking(false);
        connect(m_spin, &QSpinBox::valueChanged, this,
                [this](int value) { emit committed(QString::number(value)); });
        field = m_spin;
    } else if ((type.kind == Kind::Boolean || type.kind == Kind::Enumeration) && !readOnly) {
        m_combo = new WheelFree<QComboBox>(this);
        m_combo->setFrame(false);
        if (type.kind == Kind::Boolean) {
            m_combo->addItems({QStringLiteral("False"), QStringLiteral("True")});
        } else {
            for (int i = 0; i < type.enumerator.keyCount(); ++i)
                m_combo->addItem(QString::fromLatin1(type.enumerator.key(i)));
        }
        connect(m_combo, &QComboBox::activated, this, [this] { emit committed(m_combo->currentText()); });
        field = m_combo;
    } else {
        m_line = new QLineEdit(this);
        m_line->setFrame(false);
        m_line->setReadOnly(readOnly || fixed || !InspectorValues::typeable(type));
        connect(m_line, &QLineEdit::editingFinished, this, [this] {
            if (!m_line->isReadOnly()) emit committed(m_line->text());
        });
        field = m_line;
    }
    layout->addWidget(field, 1);
    setFocusProxy(field);

    if (button) {
        auto* dots = new QToolButton(this);
        dots->setText(QStringLiteral("..."));
        dots->setFocusPolicy(Qt::NoFocus);
        connect(dots, &QToolButton::clicked, this, &InspectorEditor::buttonPressed);
        layout->addWidget(dots);
    }
}

void InspectorEditor::setText(const QString& displayedValue) {
    if (m_spin) {
        const QSignalBlocker blocker(m_spin);
        m_spin->setValue(displayedValue.toInt());
    } else if (m_combo) {
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(m_combo->findText(displayedValue));
    } else {
        const QSignalBlocker blocker(m_line);
        m_line->setText(displayedValue);
        m_line->setCursorPosition(0);
    }
}

void InspectorEditor::focusField() {
    setFocus(Qt::OtherFocusReason);
    if (m_spin) m_spin->selectAll();
    if (m_line) m_line->selectAll();
}
