#include "platform/gui/widgets/PropertyGridValues.h"

#include <QColor>
#include <QFont>
#include <QMetaProperty>

namespace InspectorValues {

namespace {

Type typeOfMetaType(QMetaType metaType) {
    Type type;
    type.metaType = metaType;
    switch (metaType.id()) {
    case QMetaType::Int:
        type.kind = Kind::Integer;
        break;
    case QMetaType::Bool:
        type.kind = Kind::Boolean;
        break;
    case QMetaType::QColor:
        type.kind = Kind::Color;
        break;
    case QMetaType::QFont:
        type.kind = Kind::Font;
        break;
    case QMetaType::QString:
        type.kind = Kind::Text;
        break;
    default:
        if (metaType.flags() & (QMetaType::IsPointer | QMetaType::PointerToQObject)) type.kind = Kind::Object;
        break;
    }
    return type;
}

QString enumText(const QMetaEnum& enumerator, int value) {
    const char* key = enumerator.valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

} // namespace

Type typeOf(const QMetaProperty& property) {
    if (property.isEnumType() && !property.isFlagType())
        return {Kind::Enumeration, property.metaType(), property.enumerator()};
    return typeOfMetaType(property.metaType());
}

Type typeOf(const QVariant& value) {
    return typeOfMetaType(value.metaType());
}

QString objectText(const QByteArray& className) {
    QByteArray name = className;
    name.replace('*', "");
    name = name.mid(name.lastIndexOf("::") + 1).trimmed();
    if (name.startsWith(':')) name.remove(0, 1);
    // Classes that already carry the platform's T prefix keep their name.
    const bool prefixed = name.size() > 1 && name[0] == 'T' && QChar(name[1]).isUpper();
    return QStringLiteral("(%1%2)").arg(prefixed ? QString() : QStringLiteral("T"),
                                        QString::fromLatin1(name));
}

QString displayText(const Type& type, const QVariant& value) {
    switch (type.kind) {
    case Kind::Integer:
        return QString::number(value.toInt());
    case Kind::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Enumeration:
        return enumText(type.enumerator, value.toInt());
    case Kind::Color: {
        const QColor colour = value.value<QColor>();
        return colour.isValid() ? colour.name() : QString();
    }
    case Kind::Font:
        return QStringLiteral("(TFont)");
    case Kind::Text:
        return value.toString().replace(u'\n', QStringLiteral("\\n"));
    case Kind::Object:
        // A reference to another component shows that component's name.
        if (type.metaType.flags() & QMetaType::PointerToQObject) {
            const QObject* object = value.value<QObject*>();
            return object ? object->objectName() : QString();
        }
        return objectText(type.metaType.name());
    case Kind::Other:
        break;
    }
    return value.toString();
}

bool typeable(const Type& type) {
    switch (type.kind) {
    case Kind::Font:
    case Kind::Object:
        return false;
    case Kind::Other:
        return QMetaType::canConvert(QMetaType::fromType<QString>(), type.metaType);
    default:
        return true;
    }
}

std::optional<QVariant> fromText(const Type& type, const QString& text) {
    switch (type.kind) {
    case Kind::Integer: {
        bool ok = false;
        const int number = text.trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        return QVariant(number);
    }
    case Kind::Boolean:
        if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return QVariant(true);
        if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return QVariant(false);
        return std::nullopt;
    case Kind::Enumeration: {
        bool ok = false;
        const int value = type.enumerator.keyToValue(text.trimmed().toLatin1().constData(), &ok);
        if (!ok) return std::nullopt;
        return QVariant(value);
    }
    case Kind::Color: {
        const QColor colour = QColor::fromString(text.trimmed());
        if (!colour.isValid()) return std::nullopt;
        return QVariant(colour);
    }
    case Kind::Text:
        return QVariant(QString(text).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    case Kind::Font:
    case Kind::Object:
        return std::nullopt;
    case Kind::Other:
        break;
    }
    QVariant value(text);
    if (!value.convert(type.metaType)) return std::nullopt;
    return value;
}

} // namespace InspectorValues
