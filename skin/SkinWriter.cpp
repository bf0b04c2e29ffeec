#include "skin/SkinWriter.h"

#include "platform/core/FileError.h"
#include "platform/core/PngImage.h"
#include "controls/QVPngButton.h"
#include "skin/SkinFormat.h"
#include "platform/gui/TColor.h"
#include "platform/core/WholeFile.h"
#include "platform/gui/widgets/Image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <vector>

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
    return EFileError(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), why));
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
    if (picture.isEmpty()) return;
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

void Writer::finish() {
    writeFile(m_folder + kFileName, encodeLines(m_lines));
}

StagedFolder::StagedFolder(const QString& skinsFolder, const QString& name)
    : m_temp(skinsFolder + QStringLiteral(".saving-XXXXXX")), m_name(name), m_target(skinsFolder + name + u'/') {
    const auto folderError = [&](const QString& why) {
        return EFileError(QStringLiteral("Cannot create Directory %1. %2").arg(name, why));
    };
    if (!m_temp.isValid()) throw folderError(m_temp.errorString());
    // The temporary folder itself never holds "skin.all", so no program lists it as a skin.
    m_new = m_temp.filePath(QStringLiteral("new")) + u'/';
    m_old = m_temp.filePath(QStringLiteral("old")) + u'/';
    if (!QDir().mkdir(m_new) || !QDir().mkdir(m_old)) throw folderError(QStringLiteral("No temporary folder."));
}

void StagedFolder::commit() {
    if (QFileInfo(m_target).isDir()) {
        replaceFiles();
    } else {
        // A new skin: its folder comes into place whole.
        QFile folder(QDir::cleanPath(m_new));
        if (!folder.rename(QDir::cleanPath(m_target)))
            throw EFileError(QStringLiteral("Cannot create Directory %1. %2").arg(m_name, folder.errorString()));
    }
    // The replaced files go before the author is told that the skin is saved.
    m_temp.remove();
}

void StagedFolder::replaceFiles() {
    QStringList names = QDir(m_new).entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (names.removeOne(kFileName)) names << kFileName;
    // The author's protection holds, whoever saves: checked before anything moves.
    for (const QString& name : names) {
        const QFileInfo old(m_target + name);
        if (old.isFile() && !(old.isWritable() && old.permissions().testFlag(QFileDevice::WriteOwner)))
            throw fileError(old.filePath(), QStringLiteral("The file is write-protected."));
    }

    struct Move {
        QString from;
        QString to;
    };
    std::vector<Move> done;
    // Empty when moved, else why not.
    const auto move = [&](const QString& from, const QString& to) {
        QFile file(from);
        if (file.rename(to)) {
            done.push_back({from, to});
            return QString();
        }
        return QFileInfo(to).isDir() ? QStringLiteral("A folder of that name is in the way.") : file.errorString();
    };
    for (const QString& name : names) {
        const QString target = m_target + name;
        const QFileInfo old(target);
        QString why;
        if (old.isSymLink() || (old.exists() && !old.isDir())) why = move(target, m_old + name);
        if (why.isEmpty()) why = move(m_new + name, target);
        if (why.isEmpty()) continue;

        bool restored = true;
        for (auto it = done.rbegin(); it != done.rend(); ++it)
            restored = QFile::rename(it->to, it->from) && restored;
        if (!restored) {
            // Nothing stored is lost: the old files stay where they went.
            m_temp.setAutoRemove(false);
            why += QStringLiteral(" The files it replaced are kept in \"%1\".").arg(QDir::toNativeSeparators(m_old));
        }
        throw fileError(target, why);
    }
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
