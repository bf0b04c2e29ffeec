#pragma once

#include "platform/gui/ControlEvents.h"
#include "platform/gui/dx/DXCanvas.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class TDirectDrawSurface;
class FullScreenStage;

/// Options of the drawing surface. Only doFullScreen and doCenter change anything here (full
/// screen, with the window's content centred on black); the others are kept because the
/// game's design sets them.
enum TDXDrawOption {
    doFullScreen = 0x1,
    doAllowReboot = 0x2,
    doWaitVBlank = 0x4,
    doCenter = 0x8,
    do3D = 0x10,
    doDirectX7Mode = 0x20,
    doHardware = 0x40,
    doSelectDriver = 0x80,
};
Q_DECLARE_FLAGS(TDXDrawOptions, TDXDrawOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDXDrawOptions)

/// The drawing surface: a widget laid over the board frame that shows a back buffer.
///
/// A frame is drawn into the back buffer (sprites, surfaces, canvas text) and shown by
/// Flip(); painting the widget only copies the buffer. The buffer exists between
/// Initialize() and Finalize(). A buffer that no frame was flipped onto yet asks
/// OnFrameNeeded for one when it is painted, so an exposed surface never stays blank
/// while its frame timer is idle.
/// Surface pixels are widget pixels: the buffer is shown unscaled at the widget's
/// top-left corner, and mouse positions are passed on as they are.
class TDXDraw : public QWidget {
    Q_OBJECT
public:
    explicit TDXDraw(QWidget* parent = nullptr);
    ~TDXDraw() override;

    /// Makes the back buffer at SurfaceWidth x SurfaceHeight, applies doFullScreen, then
    /// calls OnInitialize. An initialised surface is finalised first.
    void Initialize();
    /// Drops the back buffer and empties every off-screen surface made on this one, then
    /// calls OnFinalize. Does nothing when not initialised.
    void Finalize();
    bool Initialized() const { return m_initialized; }
    /// The surface is initialised and its buffer is there.
    bool CanDraw() const;

    /// The size of the back buffer: as set, or the widget's size while unset (0).
    /// Changing it while initialised makes a new, blank buffer of the new size (the
    /// game sets it inside its OnInitialize).
    int SurfaceWidth() const { return m_surfaceWidth > 0 ? m_surfaceWidth : width(); }
    int SurfaceHeight() const { return m_surfaceHeight > 0 ? m_surfaceHeight : height(); }
    void setSurfaceWidth(int width);
    void setSurfaceHeight(int height);

    TDXDrawOptions Options() const { return m_options; }
    /// Takes effect at the next Initialize(), as the game's toggle expects.
    void setOptions(TDXDrawOptions options) { m_options = options; }

    /// Shown where there is no buffer, and the colour of a new buffer.
    QColor Color() const { return m_color; }
    void setColor(const QColor& color);

    /// The back buffer for direct pixel access (Format_ARGB32_Premultiplied; null when
    /// not initialised). Ends the frame's painter first so the pixels are up to date.
    QImage& Surface();
    /// The painter of the current frame on the back buffer, begun on first use and
    /// ended by Flip(), Surface(), Finalize() and Canvas().Release(). Only valid while CanDraw().
    QPainter& painter();
    void endPaint();

    /// Text on the back buffer.
    TDXCanvas& Canvas() { return m_canvas; }

    /// Copies srcRect of an off-screen surface to (x, y). With `transparent`, pixels of
    /// the source's transparent colour (if it has one) are left out; otherwise, and when
    /// it has none, the copy is opaque.
    void Draw(int x, int y, const TDirectDrawSurface& src, QRect srcRect, bool transparent);

    /// Shows the back buffer.
    void Flip();

    TNotifyEvent OnInitialize;
    TNotifyEvent OnFinalize;
    /// Called from the main loop, never under an error's message box, when the surface was
    /// painted before any frame was flipped onto its buffer.
    TNotifyEvent OnFrameNeeded;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    /// The pointer left the surface: onto another control or window, or the surface hid.
    TNotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TDirectDrawSurface;
    void attachSurface(TDirectDrawSurface* surface);
    void detachSurface(TDirectDrawSurface* surface);
    void makeBuffer();
    void applyFullScreen();
    void watchWindow();
    void firstShown();
    void requestFrame();

    bool m_initialized = false;
    bool m_autoInitialized = false; // the first showing of the window has been handled
    bool m_madeFullScreen = false;  // full screen was switched on by us
    std::unique_ptr<FullScreenStage> m_stage; // the window's content centred at full screen
    bool m_hasFrame = false;
    bool m_frameRequested = false;
    int m_surfaceWidth = 0;
    int m_surfaceHeight = 0;
    TDXDrawOptions m_options;
    QColor m_color = Qt::white;
    QImage m_buffer;
    std::unique_ptr<QPainter> m_painter;
    TDXCanvas m_canvas;
    QPointer<QWidget> m_watchedWindow;
    std::vector<TDirectDrawSurface*> m_surfaces;
};
