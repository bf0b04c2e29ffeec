/*
 * Fills a list box from strings and reads them back in row order; setting replaces all earlier
 * rows.
 */
#include "platform/gui/widgets/ListBox.h"

TListBox::TListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
    setObjectName(name);
}

QStringList TListBox::Items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void TListBox::setItems(const QStringList& items) {
    clear();
    addItems(items);
}
