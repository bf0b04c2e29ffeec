#include "platform/gui/dx/FullScreenStage.h"

#include <QEvent>

#include <algorithm>

namespace {
const QLatin1String kStageName("FullScreenStage");

/// Moves the controls of `from` onto `to`, bottom first so that they keep their stacking
/// order, each at its place and shown or hidden as it was. Windows owned by `from` stay.
void moveControls(QWidget* from, QWidget* to) {
    const QObjectList children = from->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == to || control->isWindow()) continue;
        const bool hidden = control->isHidden();
        control->setParent(to);
        control->setVisible(!hidden);
    }
}
} // namespace

FullScreenStage::FullScreenStage(QWidget* window) : QObject(nullptr), m_window(window) {
    m_palette = window->palette();
    m_autoFill = window->autoFillBackground();
    m_stage = new QWidget(window);
    m_stage->setObjectName(kStageName);
    // The controls keep the window's colours; only the window around them turns black.
    m_stage->setPalette(m_palette);
    m_stage->resize(window->size());
    moveControls(window, m_stage);
    m_stage->show();

    QPalette black = m_palette;
    black.setColor(QPalette::Window, Qt::black);
    window->setPalette(black);
    window->setAutoFillBackground(true);
    window->installEventFilter(this);
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    centre();
}

FullScreenStage::~FullScreenStage() {
    if (!m_window) return;
    m_window->removeEventFilter(this);
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    m_window->setPalette(m_palette);
    m_window->setAutoFillBackground(m_autoFill);
    if (m_stage) {
        moveControls(m_stage, m_window);
        delete m_stage.data();
    }
}

void FullScreenStage::abandon() {
    if (m_window) m_window->removeEventFilter(this);
    m_window = nullptr;
}

QRect FullScreenStage::shownContent(const QWidget* window) {
    if (!window) return {};
    if (const auto* stage = window->findChild<QWidget*>(kStageName, Qt::FindDirectChildrenOnly))
        return QRect(stage->mapToGlobal(QPoint(0, 0)), stage->size());
    return QRect(window->pos(), window->size());
}

bool FullScreenStage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize) centre();
    return false;
}

void FullScreenStage::centre() {
    if (!m_window || !m_stage) return;
    const QSize room = m_window->size() - m_stage->size();
    // A screen smaller than the content shows its top-left part, as the window did.
    m_stage->move(std::max(room.width() / 2, 0), std::max(room.height() / 2, 0));
}
