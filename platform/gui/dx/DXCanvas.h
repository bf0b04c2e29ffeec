#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <optional>

class TDXDraw;

/// Text on the back buffer of a drawing surface, with the font rules the game's layouts
/// were made for: a size in points is taken at 96 dots per inch; a height in pixels is the
/// character height when negative and the whole cell height (ascent + descent) when
/// positive. TextOut places the top-left corner of the text's cell at (x, y).
///
/// The font and brush settings stay between text blocks; Release() only ends the
/// frame's painter, so sprites drawn afterwards go over the text.
class TDXCanvas {
public:
    explicit TDXCanvas(TDXDraw& owner) : m_owner(owner) {}

    QString FontName() const { return m_name; }
    void setFontName(const QString& name);
    /// Size in points; stored as a height of -round(points * 96 / 72) pixels.
    int FontSize() const;
    void setFontSize(int points);
    int FontHeight() const { return m_height; }
    void setFontHeight(int pixels);
    bool FontBold() const { return m_bold; }
    void setFontBold(bool bold);
    QColor FontColor() const { return m_color; }
    void setFontColor(const QColor& color) { m_color = color; }

    /// A clear brush draws the text alone; a solid one fills the text's cell first.
    bool BrushClear() const { return m_brushClear; }
    void setBrushClear(bool clear) { m_brushClear = clear; }
    QColor BrushColor() const { return m_brushColor; }
    void setBrushColor(const QColor& color) { m_brushColor = color; }

    /// Draws nothing while the surface cannot draw.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text);
    int TextHeight(const QString& text);
    /// Ends the text block.
    void Release();

    /// The font as it is drawn (pixel size resolved).
    const QFont& resolvedFont();

private:
    void changed() { m_resolved.reset(); }

    TDXDraw& m_owner;
    QString m_name = QStringLiteral("MS Sans Serif");
    int m_height = -11; // 8 points
    bool m_bold = false;
    QColor m_color = Qt::black;
    bool m_brushClear = false;
    QColor m_brushColor = Qt::white;
    std::optional<QFont> m_resolved;
    std::optional<QFontMetrics> m_metrics;
};
