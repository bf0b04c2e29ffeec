#pragma once

#include <QPlainTextEdit>

/// A box of text lines.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    TMemo(QWidget* parent, const QString& name);
    QStringList Lines() const { return toPlainText().split(QLatin1Char('\n')); }
};
