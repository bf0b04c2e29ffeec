#pragma once

#include <QListWidget>

/// A list of texts, one per line.
class TListBox : public QListWidget {
    Q_OBJECT
public:
    TListBox(QWidget* parent, const QString& name);
    QStringList Items() const;
    void setItems(const QStringList& items);
};
