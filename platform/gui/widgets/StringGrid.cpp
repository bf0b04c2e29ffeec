#include "platform/gui/widgets/StringGrid.h"

#include "platform/gui/ErrorHandler.h"

#include <QFontMetrics>
#include <QPainter>

TStringGrid::TStringGrid(QWidget* parent, const QString& name, int columns, int rows)
    : TControl(parent, name), m_columns(columns), m_rows(rows), m_cells(columns * rows),
      m_colWidths(columns, 64) {}

QString TStringGrid::Cell(int column, int row) const {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return {};
    return m_cells[row * m_columns + column];
}

void TStringGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return;
    m_cells[row * m_columns + column] = text;
}

int TStringGrid::ColWidths(int column) const {
    return column >= 0 && column < m_columns ? m_colWidths[column] : 0;
}

void TStringGrid::setColWidths(int column, int width) {
    if (column >= 0 && column < m_columns) m_colWidths[column] = width;
}

QRect TStringGrid::CellRect(int column, int row) const {
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += ColWidths(c);
    return QRect(left, row * m_rowHeight, ColWidths(column), m_rowHeight);
}

void TStringGrid::paintCells() {
    if (!OnDrawCell) return;
    // One guard for the whole painting: a cell that fails ends it with one message, not one a cell.
    ErrorHandler::guard([this] {
        for (int r = 0; r < m_rows; ++r)
            for (int c = 0; c < m_columns; ++c)
                OnDrawCell(this, c, r, CellRect(c, r));
    });
}

void DrawCellText(QPainter& painter, const QRect& cell, const QString& text) {
    const QFontMetrics metrics(painter.font());
    const int w = metrics.horizontalAdvance(text);
    painter.drawText(cell.left() + cell.width() / 2 - (w - 1) / 2, cell.top() + metrics.ascent(), text);
}
