#pragma once

#include <QMetaEnum>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

class QMetaProperty;

/// How the property grid shows a property's value and reads typed text back.
namespace InspectorValues {

enum class Kind {
    Integer,     ///< int: a spin box
    Boolean,     ///< "False" / "True"
    Enumeration, ///< the enumeration's key names
    Color,       ///< "#rrggbb"
    Font,        ///< "(TFont)", changed through the font dialog
    Text,        ///< a line of text; line breaks show as "\n"
    Object,      ///< a pointer: "(T<Class>)", or a referenced object's name
    Other,       ///< anything else, through QVariant's text conversion
};

struct Type {
    Kind kind = Kind::Other;
    QMetaType metaType;
    QMetaEnum enumerator; ///< valid for Enumeration
};

Type typeOf(const QMetaProperty& property);
/// The type of a dynamic property, from its value.
Type typeOf(const QVariant& value);

QString displayText(const Type& type, const QVariant& value);
/// The value that typed text stands for; nullopt when it stands for none.
std::optional<QVariant> fromText(const Type& type, const QString& text);
/// Whether a value of this type can be typed at all.
bool typeable(const Type& type);

/// The grid's text for an object of a class: "PngImage" shows as "(TPngImage)".
QString objectText(const QByteArray& className);

} // namespace InspectorValues
