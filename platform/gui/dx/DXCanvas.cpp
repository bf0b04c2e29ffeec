#include "platform/gui/dx/DXCanvas.h"

#include "platform/gui/dx/DXDraw.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
/// Beyond this a glyph dwarfs any surface; larger sizes only cost time (and the font
/// engine refuses them), so they are drawn at this size.
constexpr int kMaxPixelSize = 4096;
constexpr int kDefaultPixelSize = 13;
} // namespace

void TDXCanvas::setFontName(const QString& name) {
    if (name != m_name) {
        m_name = name;
        changed();
    }
}

int TDXCanvas::FontSize() const {
    return -static_cast<int>(std::lround(m_height * 72.0 / 96.0));
}

void TDXCanvas::setFontSize(int points) {
    setFontHeight(-static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

void TDXCanvas::setFontHeight(int pixels) {
    if (pixels != m_height) {
        m_height = pixels;
        changed();
    }
}

void TDXCanvas::setFontBold(bool bold) {
    if (bold != m_bold) {
        m_bold = bold;
        changed();
    }
}

const QFont& TDXCanvas::resolvedFont() {
    if (m_resolved) return *m_resolved;
    QFont font(m_name);
    font.setBold(m_bold);
    int pixels = kDefaultPixelSize;
    if (m_height < 0) {
        pixels = -m_height;
    } else if (m_height > 0) {
        // A positive height is the cell height: scale the character height so that
        // ascent + descent comes out at the asked height.
        font.setPixelSize(std::clamp(m_height, 1, kMaxPixelSize));
        const int cell = QFontMetrics(font).height();
        pixels = cell > 0 ? static_cast<int>(std::lround(double(m_height) * m_height / cell)) : m_height;
    }
    font.setPixelSize(std::clamp(pixels, 1, kMaxPixelSize));
    m_resolved = font;
    m_metrics.emplace(font);
    return *m_resolved;
}

void TDXCanvas::TextOut(int x, int y, const QString& text) {
    if (!m_owner.CanDraw() || text.isEmpty()) return;
    const QFont& font = resolvedFont();
    QPainter& p = m_owner.painter();
    if (!m_brushClear)
        p.fillRect(QRect(x, y, m_metrics->horizontalAdvance(text), m_metrics->height()), m_brushColor);
    p.setFont(font);
    p.setPen(m_color);
    p.drawText(QPoint(x, y + m_metrics->ascent()), text);
}

int TDXCanvas::TextWidth(const QString& text) {
    resolvedFont();
    return m_metrics->horizontalAdvance(text);
}

int TDXCanvas::TextHeight(const QString& text) {
    Q_UNUSED(text) // one line: the cell height of the font
    resolvedFont();
    return m_metrics->height();
}

void TDXCanvas::Release() {
    m_owner.endPaint();
}
