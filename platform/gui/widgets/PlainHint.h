#pragma once

#include <QString>
#include <QTextDocument>

/// A hint as its tooltip shows it: always the plain text it is. Qt takes a tooltip that looks
/// like markup for rich text, which would lay out a skin's tags and load the files they name,
/// so such a hint is escaped.
inline QString plainToolTip(const QString& hint) {
    return Qt::mightBeRichText(hint) ? Qt::convertFromPlainText(hint, Qt::WhiteSpacePre) : hint;
}
