#include "skin/SkinReader.h"

#include "platform/core/ConvertError.h"
#include "platform/core/FileError.h"
#include "platform/core/Picture.h"
#include "platform/core/PngImage.h"
#include "controls/QVPngButton.h"
#include "skin/SkinFormat.h"
#include "platform/gui/TColor.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/PlainHint.h"
#include "skin/SkinLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QWidget>

#include <algorithm>
#include <limits>

Q_LOGGING_CATEGORY(lcSkin, "drubbo.skin", QtWarningMsg)

namespace Skin {
namespace {

/// All the pictures of one reading together take at most kPictureBudget bytes decoded.
constexpr qint64 kPictureBudget = qint64(64) << 20;

enum class Kind { None, Image, Button, Label, JvLabel, Edit, Box, Bevel };

/// The class decides the keys; the classes are told apart by their exact names, as the
/// controls of one kind are not kinds of each other here, except any bevel is a bevel.
Kind kindOf(const QObject* control, const QString& name, Reader::Program program) {
    const QLatin1String cls(control->metaObject()->className());
    if (cls == QLatin1String("TImage"))
        return name.compare(u"ImageBoard", Qt::CaseSensitive) == 0 ? Kind::None : Kind::Image;
    if (cls == QLatin1String("TQVPngButton")) return Kind::Button;
    if (cls == QLatin1String("TLabel")) return Kind::Label;
    if (cls == QLatin1String("TJvLabel")) return Kind::JvLabel;
    if (cls == QLatin1String("TEdit")) return Kind::Edit;
    if (cls == QLatin1String("TJvComboBox") || cls == QLatin1String("TJvImageComboBox")) return Kind::Box;
    if (cls == QLatin1String("TComboBoxEx")) return program == Reader::Game ? Kind::Box : Kind::None;
    if (control->inherits("TBevel")) return Kind::Bevel;
    return Kind::None;
}

/// The skin's folder, resolved once for a reading, and what its pictures cost so far.
class SkinFiles {
public:
    SkinFiles(const QString& folder, qint64& spent)
        : m_folder(folder), m_base(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + u'/'),
          m_realBase(QFileInfo(folder).canonicalFilePath()), m_spent(spent) {}

    /// A file value of the skin as a path in its folder.
    QString path(const QString& value) const {
        QString name = value;
        name.replace(u'\\', u'/');
        return m_folder + name;
    }

    /// A skin reads its files from its own folder only: a name that leads outside it
    /// ("../x.png", or a link out of the folder) is refused as a missing file is.
    bool inside(const QString& path) const {
        if (!QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(m_base)) return false;
        const QString real = QFileInfo(path).canonicalFilePath();
        return real.isEmpty() || m_realBase.isEmpty() || real.startsWith(m_realBase + u'/');
    }

    /// A skin's picture when it is a regular file within the bounds, read whole and checked (its
    /// pixels wait until they are needed), its cost added to what the reading spent; an empty
    /// picture otherwise.
    Picture picture(const QString& path, Picture::Format format, QSize control) {
        Picture picture;
        if (!picture.loadFromFile(path, format)) return {};
        const QSize size = picture.size();
        const qint64 cost = qint64(size.width()) * size.height() * 4;
        if (!pictureFits(size, control) || m_spent + cost > kPictureBudget) {
            qCWarning(lcSkin) << "refused" << path << "of" << size << "for a control of" << control << "with"
                              << m_spent << "bytes of pictures read";
            return {};
        }
        m_spent += cost;
        return picture;
    }

private:
    QString m_folder;
    QString m_base;
    QString m_realBase;
    qint64& m_spent;
};

QString withLineFeeds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void setHint(QObject* control, const QString& hint) {
    if (control->metaObject()->indexOfProperty("Hint") >= 0)
        control->setProperty("Hint", hint);
    else if (auto* w = qobject_cast<QWidget*>(control))
        w->setToolTip(plainToolTip(hint));
}

bool isBound(const QString& key) {
    return key == u"Left" || key == u"Top" || key == u"Width" || key == u"Height";
}

/// The font keys; false when `key` is none of those `kind` takes.
bool applyFontKey(QWidget* w, const QString& key, const QString& value, bool takesStyle) {
    if (key == u"FontName") {
        QFont f = w->font();
        f.setFamily(value);
        if (f == w->font()) {
            // A widget keeps the face it found, though a skin's font file came or went since, and
            // an equal font is not taken again: pass through another so it looks the face up anew.
            QFont other = f;
            other.setFamily(QString());
            w->setFont(other);
        }
        w->setFont(f);
    } else if (key == u"FontSize") {
        const int points = StrToInt(value);
        QFont f = w->font();
        if (points > 0)
            f.setPixelSize(pixelsFromPoints(points));
        else if (points < 0)
            f.setPixelSize(-points); // a negative size counts pixels
        w->setFont(f);
    } else if (key == u"FontColor") {
        TColors::setTColor(w, "FontColor", StrToInt(value));
    } else if (takesStyle && key == u"FontBold") {
        QFont f = w->font();
        f.setBold(toBool(value));
        f.setItalic(false);
        f.setUnderline(false);
        f.setStrikeOut(false);
        w->setFont(f);
    } else if (takesStyle && key == u"FontOrientation") {
        w->setProperty("FontOrientation", StrToInt(value));
    } else {
        return false;
    }
    return true;
}

void loadGlyph(TQVPngButton* b, PngImage* glyph, SkinFiles& files, const QString& value) {
    const QString path = files.path(value);
    if (!files.inside(path) || !QFileInfo::exists(path))
        throw EFileError(QStringLiteral("Cannot open file \"%1\".").arg(path));
    // A button's picture is PNG whatever its name; one over the bounds is refused as a broken one is.
    const Picture picture = files.picture(path, Picture::Format::Png, b->size());
    if (picture.isEmpty()) throw damagedPictureError(path, QStringLiteral("PNG"));
    glyph->assign(picture.png());
    b->update();
}

void applyButtonKey(TQVPngButton* b, SkinFiles& files, const QString& key, const QString& value) {
    if (key == u"Caption")
        b->setCaption(withLineFeeds(value));
    else if (key == u"Transparent")
        b->setTransparent(toBool(value));
    else if (key == u"GlyphTransparent")
        b->setGlyphTransparent(toBool(value));
    else if (key == u"Border")
        b->setBorder(toBool(value));
    else if (key == u"TextPos") {
        if (const auto position = textPosFromCode(StrToInt(value))) b->setTextPosition(*position);
    } else if (key == u"Flat")
        b->setButtonStyle(withFlat(b->ButtonStyle(), value));
    else if (key == u"GlyphUp")
        loadGlyph(b, b->GlyphUp(), files, value);
    else if (key == u"GlyphDown")
        loadGlyph(b, b->GlyphDown(), files, value);
    else if (key == u"GlyphDisable")
        loadGlyph(b, b->GlyphDisable(), files, value);
    else if (key == u"GlyphOver")
        loadGlyph(b, b->GlyphOver(), files, value);
    else
        applyFontKey(b, key, value, true);
}

/// Whether the picture control's new picture must be decoded at once.
bool pixelsNeededNow(const Reader& reader, const TImage* image, const Picture& picture) {
    if (image->Transparent() && picture.format() == Picture::Format::Bitmap) return true;
    return reader.needsPixels && reader.needsPixels(image);
}

void applyKey(const Reader& reader, Reader::Program program, SkinFiles& files, QWidget* w, Kind kind,
              const QString& name, const QString& key, const QString& value) {
    if (isBound(key)) {
        setBound(w, key, StrToInt(value));
        return;
    }
    if (kind == Kind::Bevel) return;
    const bool editor = program == Reader::Editor;

    if (key == u"Hint") {
        if (kind != Kind::Edit || editor) setHint(w, value);
        return;
    }
    if (key == u"Visible") {
        if (kind != Kind::Image) w->setVisible(toBool(value));
        return;
    }
    switch (kind) {
    case Kind::Image:
        if (key == u"Image" &&
            !(program == Reader::Game && name.compare(u"ImageScore", Qt::CaseInsensitive) == 0)) {
            // A picture that cannot be read, is over the bounds, or does not decode where its
            // pixels are needed now leaves the old one; that is no error.
            const QString path = files.path(value);
            if (!files.inside(path)) break;
            auto* image = static_cast<TImage*>(w);
            const Picture loaded = files.picture(path, Picture::formatForFileName(path), w->size());
            if (loaded.isEmpty()) break;
            if (pixelsNeededNow(reader, image, loaded) && !loaded.decodes()) {
                qCWarning(lcSkin) << "kept the old picture of" << name << ":" << path << "does not decode";
                break;
            }
            image->picture().assign(loaded);
        }
        break;
    case Kind::Button:
        applyButtonKey(static_cast<TQVPngButton*>(w), files, key, value);
        break;
    case Kind::Label:
        applyFontKey(w, key, value, editor);
        break;
    case Kind::JvLabel:
        applyFontKey(w, key, value, true);
        break;
    case Kind::Edit:
    case Kind::Box:
        if (key == u"Color")
            TColors::setTColor(w, "Color", StrToInt(value));
        else
            applyFontKey(w, key, value, true);
        break;
    case Kind::Bevel:
    case Kind::None:
        break;
    }
}

} // namespace

int largestPictureSide(int controlSide) {
    return int(std::min<qint64>(std::numeric_limits<int>::max(),
                                std::max<qint64>(kAlwaysTakenSide, 2 * qint64(controlSide))));
}

bool pictureFits(QSize picture, QSize control) {
    return picture.width() <= largestPictureSide(control.width()) &&
           picture.height() <= largestPictureSide(control.height());
}

Reader::Reader(Program program, QString folder) : m_program(program), m_folder(std::move(folder)) {}

void Reader::read(const QStringList& lines) {
    const int count = int(lines.size());
    SkinFiles files(m_folder, m_pictureBytes);
    if (m_program == Editor && setAuthor) {
        for (int i = 0; i < std::min(count, 5); ++i)
            if (lines[i].startsWith(QLatin1String("Autor="))) setAuthor(lines[i].mid(6, kMaxValue));
    }

    int i = 0;
    while (i < count && !lines[i].startsWith(u'['))
        ++i;
    while (i < count) {
        const QString header = lines[i++];
        QWidget* control = nullptr;
        Kind kind = Kind::None;
        QString name;
        const bool messages = header == u"[Messages]";
        const bool board = header == u"[Board]";
        if (!messages && !board) {
            const qsizetype close = header.indexOf(u']');
            name = close < 0 ? QString() : header.mid(1, close - 1);
            if (!name.isEmpty() && findControl) control = qobject_cast<QWidget*>(findControl(name));
            if (control) kind = kindOf(control, name, m_program);
            if (kind == Kind::None) control = nullptr;
            if (auto* b = qobject_cast<TQVPngButton*>(control)) {
                // A button's section names every picture it keeps.
                b->setGlyphUp(nullptr);
                b->setGlyphDown(nullptr);
                b->setGlyphDisable(nullptr);
                b->setGlyphOver(nullptr);
            }
        }
        for (; i < count && !lines[i].startsWith(u'['); ++i) {
            if (!messages && !board && !control) continue;
            const KeyValue kv = ParseSkinLine(lines, i);
            if (messages) {
                const int entry = StrToInt(kv.key);
                if (setMessage) setMessage(entry, kv.value);
            } else if (board) {
                if (isBound(kv.key) && setBoard) setBoard(kv.key, StrToInt(kv.value));
            } else {
                applyKey(*this, m_program, files, control, kind, name, kv.key, kv.value);
            }
        }
    }
}

void setBound(QWidget* w, const QString& key, int value) {
    if (key == u"Left")
        w->move(value, w->y());
    else if (key == u"Top")
        w->move(w->x(), value);
    else if (key == u"Width")
        w->resize(value, w->height());
    else
        w->resize(w->width(), value);
}

QObject* findByName(const QObject* root, const QString& name) {
    for (QObject* child : root->children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
        if (QObject* found = findByName(child, name)) return found;
    }
    return nullptr;
}

} // namespace Skin
