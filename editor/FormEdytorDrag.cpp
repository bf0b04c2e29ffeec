// Selecting a mock-up control with a press and moving it by dragging with the left button.

#include "editor/FormEdytor.h"

#include "editor/JvBevel.h"
#include "platform/gui/widgets/PropertyGrid.h"
#include "platform/gui/widgets/Label.h"

#include <QComboBox>
#include <QTimer>

void TFormEdytor::CompMouseDown(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    ShowInInspector(Sender);
    ComboComp->setCurrentIndex(ComboComp->findText(Sender->objectName()));
    DragOriginX = X;
    DragOriginY = Y;
    Dragging = true;
}

void TFormEdytor::CompMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X,
                                int Y) {
    // Only the left button alone drags; anything else ends the drag until the next press.
    constexpr Qt::KeyboardModifiers keys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (!Dragging || Buttons != Qt::LeftButton || (Shift & keys)) {
        Dragging = false;
        return;
    }
    auto* control = qobject_cast<QWidget*>(Sender);
    if (!control) return;
    // The control follows the pointer, so the pointer keeps its place on it.
    control->move(control->x() + X - DragOriginX, control->y() + Y - DragOriginY);
    if (qobject_cast<TLabel*>(control) || control == Board) control->repaint();
    if (control == m_inspected) JInsp->Refresh();
}

void TFormEdytor::CompMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    Dragging = false;
    // The control takes its released look (a button's GlyphState) only after this event.
    QTimer::singleShot(0, JInsp, &TJvInspector::Refresh);
}

void TFormEdytor::ShowInInspector(QObject* Control) {
    m_inspected = Control;
    JInsp->Clear();
    if (Control) JInsp->AddComponent(Control, QStringLiteral("Properties"), true);
}
