#include "skin/SkinWriter.h"

#include "platform/core/FileError.h"
#include "controls/QVPngButton.h"
#include "skin/SkinFormat.h"
#include "platform/gui/TColor.h"
#include "platform/core/WholeFile.h"
#include "platform/gui/widgets/Image.h"

#include <QDir>
#include <QWidget>

namespace Skin {
namespace {

QLatin1String classOf(const QWidget* w) {
    return QLatin1String(w->metaObject()->className());
}

/// Its own visible flag, also while its window is not shown.
bool visibleFlag(const QWidget* w) {
    return !w->testAttribute(Qt::WA_WState_ExplicitShowHide) || !w->isHidden();
}

QString hintOf(const QWidget* w) {
    const QVariant hint = w->property("Hint");
    return hint.isValid() ? hint.toString() : w->toolTip();
}

int fontPoints(const QFont& f) {
    return f.pixelSize() > 0 ? pointsFromPixels(f.pixelSize()) : f.pointSize();
}

bool boldAlone(const QFont& f) {
    return f.bold() && !f.italic() && !f.underline() && !f.strikeOut();
}

QString fileError(const QString& path) {
    return QStringLiteral("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(path));
}

} // namespace

Writer::Writer(QString folder) : m_folder(std::move(folder)) {}

void Writer::add(const QString& key, const QString& value) {
    // A text of several lines goes on as lines of its own.
    const QStringList parts =
        QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    m_lines << key + u'=' + parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        m_lines << parts[i];
}

void Writer::add(const QString& key, int value) {
    m_lines << key + u'=' + QString::number(value);
}

void Writer::addHeader(const QString& author, const QRect& board) {
    m_lines << QStringLiteral("Version=1") << QStringLiteral("Autor=") + author << QStringLiteral("[Board]");
    add(QStringLiteral("Left"), board.left());
    add(QStringLiteral("Top"), board.top());
    add(QStringLiteral("Width"), board.width());
    add(QStringLiteral("Height"), board.height());
}

void Writer::addControls(const QList<QWidget*>& controls) {
    for (QWidget* w : controls) {
        const QString name = w->objectName();
        if (name == u"ImageBoard") continue;
        const QLatin1String cls = classOf(w);
        if (cls == QLatin1String("TQVPngButton"))
            addButton(w, name);
        else if (cls == QLatin1String("TLabel") || cls == QLatin1String("TJvLabel"))
            addLabel(w, name);
        else if (cls == QLatin1String("TEdit") || cls == QLatin1String("TJvComboBox") ||
                 cls == QLatin1String("TJvImageComboBox"))
            addBox(w, name);
        else if (cls == QLatin1String("TImage"))
            addImage(w, name);
    }
}

void Writer::addBounds(const QString& name, const QWidget* w) {
    m_lines << u'[' + name + u']';
    add(QStringLiteral("Left"), w->x());
    add(QStringLiteral("Top"), w->y());
    add(QStringLiteral("Width"), w->width());
    add(QStringLiteral("Height"), w->height());
}

void Writer::addButton(QWidget* control, const QString& name) {
    auto* b = static_cast<TQVPngButton*>(control);
    addBounds(name, b);
    add(QStringLiteral("Caption"), b->Caption());
    add(QStringLiteral("Visible"), fromBool(visibleFlag(b)));
    add(QStringLiteral("Transparent"), fromBool(b->Transparent()));
    add(QStringLiteral("Border"), fromBool(b->Border()));
    add(QStringLiteral("GlyphTransparent"), fromBool(b->GlyphTransparent()));
    add(QStringLiteral("FontName"), b->font().family());
    add(QStringLiteral("FontSize"), fontPoints(b->font()));
    add(QStringLiteral("FontColor"), TColors::tcolorOf(b, "FontColor"));
    add(QStringLiteral("FontOrientation"), b->FontOrientation());
    add(QStringLiteral("FontBold"), fromBool(boldAlone(b->font())));
    add(QStringLiteral("Hint"), hintOf(b));
    add(QStringLiteral("TextPos"), textPosCode(b->TextPosition()));
    add(QStringLiteral("Flat"), fromBool(isFlat(b->ButtonStyle())));
    const struct {
        const char* key;
        const PngImage* picture;
    } glyphs[] = {{"GlyphUp", b->GlyphUp()},
                  {"GlyphDown", b->GlyphDown()},
                  {"GlyphDisable", b->GlyphDisable()},
                  {"GlyphOver", b->GlyphOver()}};
    for (const auto& g : glyphs) {
        if (g.picture->isEmpty()) continue;
        const QString file = name + u'_' + QLatin1String(g.key) + QStringLiteral(".png");
        add(QLatin1String(g.key), file);
        if (!g.picture->saveToFile(m_folder + file)) throw EFileError(fileError(m_folder + file));
    }
}

void Writer::addFont(const QWidget* w) {
    add(QStringLiteral("FontName"), w->font().family());
    add(QStringLiteral("FontColor"), TColors::tcolorOf(w, "FontColor"));
    add(QStringLiteral("FontSize"), fontPoints(w->font()));
    add(QStringLiteral("FontOrientation"), w->property("FontOrientation").toInt());
    add(QStringLiteral("FontBold"), fromBool(boldAlone(w->font())));
}

void Writer::addLabel(QWidget* control, const QString& name) {
    addBounds(name, control);
    add(QStringLiteral("Visible"), fromBool(visibleFlag(control)));
    add(QStringLiteral("Hint"), hintOf(control));
    addFont(control);
}

void Writer::addBox(QWidget* control, const QString& name) {
    addBounds(name, control);
    add(QStringLiteral("Visible"), fromBool(visibleFlag(control)));
    add(QStringLiteral("Hint"), hintOf(control));
    add(QStringLiteral("Color"), TColors::tcolorOf(control, "Color"));
    addFont(control);
}

void Writer::addImage(QWidget* control, const QString& name) {
    auto* image = static_cast<TImage*>(control);
    addBounds(name, image);
    add(QStringLiteral("Hint"), hintOf(image));
    const QString file = name + QStringLiteral(".png");
    add(QStringLiteral("Image"), file);
    const Picture& picture = image->picture();
    if (picture.isEmpty()) return;
    // Always PNG, as the name says: both readers load it by its name.
    bool saved = false;
    if (picture.isPng()) {
        saved = picture.png().saveToFile(m_folder + file);
    } else {
        PngImage png;
        png.setImage(picture.image());
        saved = png.saveToFile(m_folder + file);
    }
    if (!saved) throw EFileError(fileError(m_folder + file));
}

void Writer::addMessages(const QStringList& messages) {
    m_lines << QStringLiteral("[Messages]");
    for (int n = 1; n <= 15; ++n)
        m_lines << QString::number(n) + u'=' + messages.value(n - 1);
}

void Writer::finish() {
    const QString path = m_folder + kFileName;
    QString why;
    if (!writeWholeFile(path, encodeLines(m_lines), &why)) throw EFileError(fileError(path) + u' ' + why);
}

QList<QWidget*> writingOrder(const QList<QWidget*>& controls) {
    QList<QWidget*> drawn;
    QList<QWidget*> windowed;
    for (QWidget* w : controls) {
        if (w->objectName() == u"ImageBoard") continue;
        (w->inherits("TControl") ? drawn : windowed).append(w);
    }
    return drawn + windowed;
}

} // namespace Skin
