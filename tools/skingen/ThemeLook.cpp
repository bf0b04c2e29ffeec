#include "tools/skingen/ThemeLook.h"

#include "platform/core/PngImage.h"
#include "controls/QVPngButton.h"
#include "game/designs/Design.h"
#include "game/designs/NameCaption.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Label.h"
#include "skin/SkinFormat.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

const char* captionOf(const SkinThemes::Theme& theme, const QString& name) {
    for (const SkinThemes::Caption& c : theme.captions)
        if (name == QLatin1String(c.name)) return c.text;
    return nullptr;
}

QFont themed(QFont font, const char* family, int pixels, bool bold) {
    font.setFamily(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // The skin carries bold alone; italic would come back plain.
    font.setItalic(false);
    return font;
}

/// The message the count of players online is shown after.
constexpr int kCountMessage = 3;

bool isBox(const QWidget* w) {
    const QByteArray cls = w->metaObject()->className();
    return cls == "TEdit" || cls == "TJvComboBox" || cls == "TJvImageComboBox";
}

} // namespace

namespace {

/// `font` at `pixels` or the largest smaller size, in whole points as the skin stores them (a
/// size read back can be a pixel larger than the one measured), at which `text` fits `room`.
QFont fitted(QFont font, int pixels, const QString& text, int room) {
    int points = Skin::pointsFromPixels(pixels);
    font.setPixelSize(Skin::pixelsFromPoints(points));
    while (points > 7 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(Skin::pixelsFromPoints(--points));
    return font;
}

} // namespace

void fitCaption(TQVPngButton* button, QFont font, int pixels) {
    // The own list's tab and the slots show the player's name in place of their captions.
    if (NameCaption::showsName(button->objectName()))
        button->setFont(fitted(font, pixels, QString::fromUtf8(kLongName), button->captionRoom()));
    else
        button->setFont(fitted(font, pixels, button->Caption(), button->width() - 16));
}

void loadGlyphs(TQVPngButton* button, const QDir& pictures) {
    const QString name = button->objectName();
    const struct {
        const char* suffix;
        void (TQVPngButton::*set)(const PngImage*);
    } glyphs[] = {
        {"_GlyphUp.png", &TQVPngButton::setGlyphUp},
        {"_GlyphDown.png", &TQVPngButton::setGlyphDown},
        {"_GlyphOver.png", &TQVPngButton::setGlyphOver},
        {"_GlyphDisable.png", &TQVPngButton::setGlyphDisable},
    };
    // A picture there is no file for stays empty, as a skin's reader leaves it.
    for (const auto& g : glyphs) {
        PngImage picture;
        const QString file = pictures.filePath(name + QLatin1String(g.suffix));
        if (QFileInfo::exists(file) && !picture.loadFromFile(file))
            qFatal("Cannot read %s", qPrintable(file));
        (button->*g.set)(picture.isEmpty() ? nullptr : &picture);
    }
}

void fitBallsList(QWidget* list, QFont font, int pixels) {
    // The built-in set's strip is 114 pixels wide; the frame, gaps and arrow take 30 more.
    list->setFont(fitted(font, pixels, QStringLiteral("WBUDOWANE"), list->width() - 114 - 30));
}

ThemeLook::ThemeLook(const SkinThemes::Theme& theme, const QDir& pictures)
    : m_theme(theme), m_pictures(pictures) {}

void ThemeLook::apply(const QList<QWidget*>& controls, std::span<const SkinThemes::Placed> placed) const {
    for (QWidget* w : controls) {
        const QRect bounds = SkinThemes::boundsOf(placed, w->objectName().toLatin1().constData());
        if (!bounds.isEmpty()) w->setGeometry(bounds);
        if (qobject_cast<TQVPngButton*>(w))
            dressButton(w);
        else if (qobject_cast<TImage*>(w))
            dressImage(w);
        else
            dressText(w);
    }
}

void ThemeLook::dressButton(QWidget* w) const {
    auto* button = static_cast<TQVPngButton*>(w);
    const QString name = button->objectName();
    loadGlyphs(button, m_pictures);
    if (const char* caption = captionOf(m_theme, name)) button->setCaption(QString::fromUtf8(caption));
    // The pictures carry no words: every button draws its caption on its picture, and shows
    // the window around its face.
    button->setTextPosition(TQVPngButton::tpOnGlyph);
    button->setTransparent(true);
    button->setBorder(false);
    const int pixels = std::min(m_theme.buttonPixels, button->height() * 3 / 5);
    // A player's name takes a narrow face, so that a long one still reads at the theme's size.
    const char* family = NameCaption::showsName(name) ? "Liberation Sans Narrow" : m_theme.buttonFont;
    fitCaption(button, themed(button->font(), family, pixels, true), pixels);
    button->setFontColor(QColor(m_theme.buttonText));
}

void ThemeLook::dressImage(QWidget* w) const {
    auto* image = static_cast<TImage*>(w);
    const QString file = m_pictures.filePath(image->objectName() + QLatin1String(".png"));
    if (!QFileInfo::exists(file)) return;
    if (!image->picture().loadFromFile(file)) qFatal("Cannot read %s", qPrintable(file));
    // The board cell is drawn at its own size: the control takes it.
    if (image->objectName() == QLatin1String("ImageQuad")) image->resize(image->picture().image().size());
}

void ThemeLook::dressText(QWidget* w) const {
    const QString name = w->objectName();
    if (isBox(w)) {
        if (name == QLatin1String("BallsList"))
            // The theme's face leaves the set's name no room beside its strip.
            fitBallsList(w, themed(w->font(), "Liberation Sans Narrow", w->font().pixelSize(), false), w->font().pixelSize());
        else
            w->setFont(themed(w->font(), m_theme.boxFont, w->font().pixelSize(), false));
        if (!w->setProperty("Color", QColor(m_theme.boxColour)) ||
            !w->setProperty("FontColor", QColor(m_theme.boxText)))
            qFatal("%s has no box colours", qPrintable(name));
        return;
    }
    auto* label = qobject_cast<TLabel*>(w);
    if (!label) return;
    const int pixels = label->font().pixelSize();
    if (name == QLatin1String("Punkty")) {
        label->setFont(themed(label->font(), m_theme.buttonFont, pixels, true));
        label->setFontColor(QColor(m_theme.scoreText));
    } else if (name == QLatin1String("LRuchVal")) {
        label->setFont(themed(label->font(), m_theme.buttonFont, pixels, true));
        label->setFontColor(QColor(m_theme.counterText));
    } else if (name == QLatin1String("LOnline")) {
        // The theme's words for the count, and a count of thousands, whole on the label.
        QString words = Designs::defaultMessages().value(kCountMessage - 1);
        for (const SkinThemes::Message& m : m_theme.messages)
            if (m.entry == kCountMessage) words = QString::fromUtf8(m.text);
        label->setFont(fitted(themed(label->font(), m_theme.boxFont, pixels, false), pixels,
                              words + QStringLiteral(" 9 999"), label->width()));
        label->setFontColor(QColor(m_theme.labelText));
    } else {
        label->setFont(themed(label->font(), m_theme.boxFont, pixels, false));
        label->setFontColor(QColor(m_theme.labelText));
    }
}
