#pragma once

#include "Control.h"

#include <QStringList>
#include <QVector>

/// A grid of texts with one selected row. The score panel paints it itself.
class TStringGrid : public TControl {
    Q_OBJECT
public:
    TStringGrid(QWidget* parent, const QString& name, int columns, int rows);

    int ColCount() const { return m_columns; }
    int RowCount() const { return m_rows; }
    QString Cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    int Row() const { return m_row; }
    void setRow(int row) { m_row = row; }

private:
    int m_columns;
    int m_rows;
    int m_row = 0;
    QVector<QString> m_cells;
};
