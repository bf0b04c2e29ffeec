#pragma once

#include "platform/gui/widgets/Control.h"

#include <QRect>
#include <QStringList>
#include <QVector>

#include <functional>

class QPainter;

/// A grid of texts with one selected row. It draws nothing on screen itself: its owner
/// paints the cells through OnDrawCell, wherever it wants them to show.
class TStringGrid : public TControl {
    Q_OBJECT
public:
    /// Draws one cell; rect is the cell in the grid's coordinates.
    using TDrawCellEvent = std::function<void(QObject* sender, int column, int row, const QRect& rect)>;

    TStringGrid(QWidget* parent, const QString& name, int columns, int rows);

    int ColCount() const { return m_columns; }
    int RowCount() const { return m_rows; }
    QString Cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    int Row() const { return m_row; }
    void setRow(int row) { m_row = row; }

    int ColWidths(int column) const;
    void setColWidths(int column, int width);
    int DefaultRowHeight() const { return m_rowHeight; }
    void setDefaultRowHeight(int height) { m_rowHeight = height; }
    /// The cell's rectangle: the columns and rows lie edge to edge, with no grid lines.
    QRect CellRect(int column, int row) const;

    /// Has OnDrawCell draw every cell, row by row from the top, each row from the left; an
    /// error ends the painting and goes to the default error handler.
    void paintCells();
    TDrawCellEvent OnDrawCell;

private:
    int m_columns;
    int m_rows;
    int m_row = 0;
    int m_rowHeight = 24;
    QVector<QString> m_cells;
    QVector<int> m_colWidths;
};

/// Draws a cell's text the way the score lists do: centred across the cell, at its top, in
/// the painter's font and pen, over what the cell already shows.
void DrawCellText(QPainter& painter, const QRect& cell, const QString& text);
