#include "platform/gui/dx/DXDraw.h"

#include "platform/gui/Application.h"
#include "platform/gui/dx/DXSurface.h"
#include "platform/gui/dx/DxLog.h"
#include "platform/gui/dx/FullScreenStage.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TDXDraw::TDXDraw(QWidget* parent) : QWidget(parent), m_canvas(*this) {
    // The buffer covers the widget; no background needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button pressed drive the hover preview
    watchWindow();
}

TDXDraw::~TDXDraw() {
    // Going with its window (on its stage): there is nothing to give back.
    if (m_stage) m_stage->abandon();
    endPaint();
    for (TDirectDrawSurface* surface : m_surfaces)
        surface->m_owner = nullptr;
}

void TDXDraw::Initialize() {
    if (m_initialized) Finalize();
    makeBuffer();
    m_initialized = true;
    applyFullScreen();
    if (OnInitialize) OnInitialize(this);
}

void TDXDraw::Finalize() {
    if (!m_initialized) return;
    endPaint();
    m_initialized = false;
    m_hasFrame = false;
    m_buffer = QImage();
    for (TDirectDrawSurface* surface : m_surfaces)
        surface->Clear();
    if (OnFinalize) OnFinalize(this);
}

bool TDXDraw::CanDraw() const {
    return m_initialized && !m_buffer.isNull();
}

void TDXDraw::setSurfaceWidth(int width) {
    if (width == m_surfaceWidth) return;
    m_surfaceWidth = width;
    if (m_initialized) makeBuffer();
}

void TDXDraw::setSurfaceHeight(int height) {
    if (height == m_surfaceHeight) return;
    m_surfaceHeight = height;
    if (m_initialized) makeBuffer();
}

void TDXDraw::setColor(const QColor& color) {
    m_color = color;
    update();
}

void TDXDraw::makeBuffer() {
    endPaint();
    m_hasFrame = false;
    const QSize size(std::max(SurfaceWidth(), 1), std::max(SurfaceHeight(), 1));
    // A buffer of the right size is only cleared: setting width and height one after the
    // other would otherwise make and drop a whole buffer on the way.
    if (m_buffer.size() != size) {
        m_buffer = QImage(); // the old one goes before the new one is made
        m_buffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    }
    if (m_buffer.isNull()) {
        qCWarning(lcDx) << "cannot make a back buffer of" << size;
        return;
    }
    m_buffer.fill(m_color);
}

void TDXDraw::applyFullScreen() {
    QWidget* top = window();
    if (m_options.testFlag(doFullScreen)) {
        if (!(top->windowState() & Qt::WindowFullScreen)) {
            // The display mode stays as it is: a window of a fixed design size is shown centred
            // on the black rather than in the corner of the larger screen.
            if (m_options.testFlag(doCenter) && top != this)
                m_stage = std::make_unique<FullScreenStage>(top);
            else
                top->setWindowState(top->windowState() | Qt::WindowFullScreen);
            m_madeFullScreen = true;
        }
    } else if (m_madeFullScreen) {
        if (m_stage)
            m_stage.reset();
        else
            top->setWindowState(top->windowState() & ~Qt::WindowFullScreen);
        m_madeFullScreen = false;
    }
}

QImage& TDXDraw::Surface() {
    endPaint();
    return m_buffer;
}

QPainter& TDXDraw::painter() {
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (CanDraw()) m_painter->begin(&m_buffer);
    } else if (!m_painter->isActive() && CanDraw()) {
        m_painter->begin(&m_buffer);
    }
    return *m_painter;
}

void TDXDraw::endPaint() {
    if (m_painter && m_painter->isActive()) m_painter->end();
}

void TDXDraw::Draw(int x, int y, const TDirectDrawSurface& src, QRect srcRect, bool transparent) {
    if (!CanDraw() || src.isEmpty()) return;
    srcRect = srcRect.intersected(src.Image().rect());
    if (srcRect.isEmpty()) return;
    QPainter& p = painter();
    if (transparent && src.TransparentColor()) {
        p.drawImage(QPoint(x, y), src.keyedImage(), srcRect);
    } else {
        // Surfaces are opaque: a straight copy is the same picture, only faster.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(x, y), src.Image(), srcRect);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void TDXDraw::Flip() {
    endPaint();
    if (CanDraw()) m_hasFrame = true;
    update();
}

void TDXDraw::requestFrame() {
    if (m_frameRequested || !OnFrameNeeded) return;
    m_frameRequested = true;
    // Not from inside the paint: the owner's frame may run long or fail.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_frameRequested = false;
            // Not under an error's box, as for the frame timer; the next painting asks again.
            if (!CanDraw() || m_hasFrame || Application::instance().insideModalWait()) return;
            if (OnFrameNeeded) OnFrameNeeded(this);
        },
        Qt::QueuedConnection);
}

void TDXDraw::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (CanDraw()) {
        if (!m_hasFrame) requestFrame();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, m_buffer);
        const QRegion rest = QRegion(rect()) - QRegion(m_buffer.rect());
        for (const QRect& r : rest)
            p.fillRect(r, m_color);
    } else {
        p.fillRect(rect(), m_color);
    }
}

void TDXDraw::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers(), pos.x(), pos.y());
}

void TDXDraw::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (OnMouseMove) OnMouseMove(this, event->modifiers(), pos.x(), pos.y());
}

void TDXDraw::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers(), pos.x(), pos.y());
}

void TDXDraw::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (OnMouseLeave) OnMouseLeave(this);
}

void TDXDraw::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden surface (or window) has no pointer over it, whatever the window system reports.
    if (OnMouseLeave) OnMouseLeave(this);
}

bool TDXDraw::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        watchWindow();
    else if (event->type() == QEvent::Show && m_watchedWindow == this)
        firstShown();
    return QWidget::event(event);
}

void TDXDraw::watchWindow() {
    QWidget* top = window();
    if (top == m_watchedWindow) return;
    if (m_watchedWindow && m_watchedWindow.data() != this) m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = top;
    if (top != this) top->installEventFilter(this);
}

bool TDXDraw::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Show) firstShown();
    return QWidget::eventFilter(watched, event);
}

void TDXDraw::firstShown() {
    // The surface initialises itself the first time its window is shown, even while
    // the surface itself is still hidden; later showings leave it as it is.
    if (m_autoInitialized) return;
    m_autoInitialized = true;
    if (!m_initialized) Initialize();
}

void TDXDraw::attachSurface(TDirectDrawSurface* surface) {
    m_surfaces.push_back(surface);
}

void TDXDraw::detachSurface(TDirectDrawSurface* surface) {
    m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), surface), m_surfaces.end());
}
