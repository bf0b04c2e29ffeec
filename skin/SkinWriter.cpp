#include "skin/SkinWriter.h"

#include "controls/QVPngButton.h"
#include "platform/core/ConvertError.h"
#include "platform/core/FileError.h"
#include "platform/core/PngImage.h"
#include "platform/core/WholeFile.h"
#include "platform/gui/TColor.h"
#include "platform/gui/widgets/Image.h"
#include "skin/SkinFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

/// The error of a file that cannot be written, saying why.
EFileError fileError(const QString& path, const QString& why) {
    return EFileError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), why));
}

/// Writes a file whole; raises EFileError saying why it could not be.
void writeFile(const QString& path, const QByteArray& bytes) {
    QString why;
    if (!writeWholeFile(path, bytes, &why)) throw fileError(path, why);
}

/// Writes a picture as a PNG file; raises EFileError saying why it could not be.
void writePng(const QString& path, const PngImage& picture) {
    QString why;
    if (!picture.saveToFile(path, &why)) throw fileError(path, why);
}

/// The keys the editor reads into its controls, by class: what it shows, and so writes.
const QSet<QString> kBoundKeys = {"Left", "Top", "Width", "Height"};
const QSet<QString> kImageKeys = kBoundKeys + QSet<QString>{"Hint", "Image"};
const QSet<QString> kLabelKeys =
    kBoundKeys +
    QSet<QString>{"Visible", "Hint", "FontName", "FontColor", "FontSize", "FontBold", "FontOrientation"};
const QSet<QString> kBoxKeys = kLabelKeys + QSet<QString>{"Color"};
const QSet<QString> kButtonKeys =
    kLabelKeys + QSet<QString>{"Caption", "Transparent", "GlyphTransparent", "Border",       "TextPos",
                               "Flat",    "GlyphUp",     "GlyphDown",        "GlyphDisable", "GlyphOver"};
/// The keys whose value is a file of the skin.
const QSet<QString> kPictureKeys = {"GlyphUp", "GlyphDown",  "GlyphDisable", "GlyphOver",
                                    "Image",   "ImageRuler", "ImageThumb"};

/// A section of a skin's lines: its header (empty for the text before the first section) and
/// the lines up to the next header.
struct Section {
    QString header;
    QStringList body;
};

QList<Section> sectionsOf(const QStringList& lines) {
    QList<Section> sections(1);
    for (const QString& line : lines) {
        if (line.startsWith(u'['))
            sections.append({line, {}});
        else
            sections.last().body << line;
    }
    return sections;
}

/// What a section skins, as both readers find it: "[Board]" and "[Messages]" as written,
/// a control by its name whatever its letter case (the board frame's name in small letters
/// finds the board frame); empty for a header that names nothing.
QString targetOf(const QString& header) {
    if (header == u"[Board]" || header == u"[Messages]") return header;
    const qsizetype close = header.indexOf(u']');
    const QString name = close < 0 ? QString() : header.mid(1, close - 1).toLower();
    return name == u"board" ? QStringLiteral("[Board]") : name;
}

/// A message entry the editor writes from its memo.
bool isWrittenEntry(const QString& key) {
    try {
        const int entry = StrToInt(key);
        return entry >= 1 && entry <= 15;
    } catch (const EConvertError&) {
        return false;
    }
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
    m_taken.insert(QStringLiteral("[Board]"), kBoundKeys);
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
        const QSet<QString>* taken = nullptr;
        if (cls == QLatin1String("TQVPngButton")) {
            addButton(w, name);
            taken = &kButtonKeys;
        } else if (cls == QLatin1String("TLabel") || cls == QLatin1String("TJvLabel")) {
            addLabel(w, name);
            taken = &kLabelKeys;
        } else if (cls == QLatin1String("TEdit") || cls == QLatin1String("TJvComboBox") ||
                   cls == QLatin1String("TJvImageComboBox")) {
            addBox(w, name);
            taken = &kBoxKeys;
        } else if (cls == QLatin1String("TImage")) {
            addImage(w, name);
            taken = &kImageKeys;
        }
        if (taken) m_taken.insert(name.toLower(), *taken);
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
        // A picture whose body turned out damaged is no picture to write.
        if (g.picture->isEmpty() || !g.picture->decodes()) continue;
        const QString file = name + u'_' + QLatin1String(g.key) + QStringLiteral(".png");
        add(QLatin1String(g.key), file);
        writePng(m_folder + file, *g.picture);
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
    if (picture.isEmpty() || !picture.decodes()) return;
    // Always PNG, as the name says: both readers load it by its name.
    if (picture.isPng()) {
        writePng(m_folder + file, picture.png());
    } else {
        PngImage png;
        png.setImage(picture.image());
        writePng(m_folder + file, png);
    }
}

void Writer::addMessages(const QStringList& messages) {
    m_lines << QStringLiteral("[Messages]");
    for (int n = 1; n <= 15; ++n)
        m_lines << QString::number(n) + u'=' + messages.value(n - 1);
}

void Writer::carry(const QStringList& loaded, const QString& loadedFolder) {
    const QList<Section> written = sectionsOf(m_lines);
    QHash<QString, qsizetype> writtenAt;
    for (qsizetype i = written.size() - 1; i >= 1; --i)
        writtenAt.insert(targetOf(written[i].header), i);
    // By the written section they go into or follow; 0 is the text before the first section.
    QList<QStringList> keys(written.size());
    QList<QStringList> after(written.size());

    const QList<Section> sections = sectionsOf(loaded);
    for (const QString& line : sections.first().body)
        if (!line.isEmpty() && !line.startsWith(QLatin1String("Version=")) &&
            !line.startsWith(QLatin1String("Autor=")))
            after[0] << line;
    qsizetype anchor = 0;
    for (qsizetype s = 1; s < sections.size(); ++s) {
        const Section& section = sections[s];
        const QString target = targetOf(section.header);
        const auto at = writtenAt.constFind(target);
        const bool whole = target.isEmpty() || at == writtenAt.cend();
        if (!whole) anchor = *at;
        if (whole) after[anchor] << section.header << section.body;
        const bool messages = target == u"[Messages]";
        for (int i = 0; i < section.body.size(); ++i) {
            const int first = i;
            const KeyValue kv = ParseSkinLine(section.body, i);
            if (!whole) {
                // Lines without a key are skipped by the readers, and what the editor shows it wrote.
                if (kv.key.isEmpty() ||
                    (messages ? isWrittenEntry(kv.key) : m_taken.value(target).contains(kv.key)))
                    continue;
                keys[anchor] << section.body.mid(first, i - first + 1);
            }
            copyPicture(kv.key, kv.value, loadedFolder);
        }
    }

    QStringList lines = written.first().body + after.first();
    for (qsizetype i = 1; i < written.size(); ++i) {
        lines << written[i].header;
        // A control's carried keys go first: a caption or hint among them then ends at the
        // written "Left", never taking the next section's header into its text.
        if (written[i].header == u"[Messages]")
            lines << written[i].body << keys[i];
        else
            lines << keys[i] << written[i].body;
        lines << after[i];
    }
    m_lines = lines;
}

void Writer::copyPicture(const QString& key, const QString& value, const QString& loadedFolder) {
    if (!kPictureKeys.contains(key) || value.isEmpty()) return;
    const QString name = QDir::cleanPath(QString(value).replace(u'\\', u'/'));
    // A name the readers refuse, or a file that is not there, stays as it was: not found.
    if (QDir::isAbsolutePath(name) || name == u".." || name.startsWith(QLatin1String("../"))) return;
    const QFileInfo source(loadedFolder + name);
    const QString base = QFileInfo(loadedFolder).canonicalFilePath();
    if (!source.isFile() || base.isEmpty() || !source.canonicalFilePath().startsWith(base + u'/')) return;
    const QString copy = m_folder + name;
    if (QFileInfo::exists(copy)) return; // the save's own file of that name
    QDir().mkpath(QFileInfo(copy).path());
    QFile file(source.filePath());
    if (!file.copy(copy)) throw fileError(copy, file.errorString());
}

void Writer::finish() {
    writeFile(m_folder + kFileName, encodeLines(m_lines));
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
