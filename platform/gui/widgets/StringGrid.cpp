#include "StringGrid.h"

TStringGrid::TStringGrid(QWidget* parent, const QString& name, int columns, int rows)
    : TControl(parent, name), m_columns(columns), m_rows(rows), m_cells(columns * rows) {}

QString TStringGrid::Cell(int column, int row) const {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return {};
    return m_cells[row * m_columns + column];
}

void TStringGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows) return;
    m_cells[row * m_columns + column] = text;
}
