#include "controls/QVPngButton.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Painting of the image button. The system colours come from the widget's palette
// (active group, whatever the button's state): window = Base, button face = Button,
// highlight = Light, shadow = Dark, button text = ButtonText.

namespace {
/// Enabled captions are drawn from a copy that a fixed buffer of 256 characters held.
constexpr int kCaptionCopyLength = 255;

QColor systemColor(const QWidget* widget, QPalette::ColorRole role) {
    return widget->palette().color(QPalette::Active, role);
}
} // namespace

void TQVPngButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

void TQVPngButton::Paint(QPainter& painter) {
    // State fix-up: the mouse handling leaves some of it to painting.
    if (!Enabled()) {
        FState = bsDisabled;
        if (FGlyphState != gsNone) FGlyphState = gsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = FDown ? bsExclusive : bsUp;
    }
    if (FDown && FState != bsDisabled) FState = bsDown;
    if (FGlyphState != gsOver && FGlyphState != gsNone) {
        switch (FState) {
        case bsUp:
        case bsExclusive:
            FGlyphState = gsUp;
            break;
        case bsDisabled:
            FGlyphState = gsDisabled;
            break;
        case bsDown:
            FGlyphState = gsDown;
            break;
        }
    }

    PaintRect r{0, 0, width(), height()};
    painter.setFont(font());

    if (!FTransparent) painter.fillRect(rect(), systemColor(this, QPalette::Base));

    const bool framedStyle = FButtonStyle == btSpeed || FButtonStyle == btNormal;
    const bool framed =
        (FBorder && framedStyle) || (!framedStyle && (FMouseInControl || FDown) && FState != bsDisabled);
    if (framed) DrawFrame(painter, r, FState == bsDown || FState == bsExclusive, !FTransparent);

    switch (FGlyphState) {
    case gsDisabled:
        DrawPngGlyph(painter, FPngDisable, r);
        break;
    case gsDown:
        DrawPngGlyph(painter, FPngDown, r);
        break;
    case gsUp:
        DrawPngGlyph(painter, FPngUp, r);
        break;
    case gsOver:
        DrawPngGlyph(painter, FPngOver, r);
        break;
    case gsNone:
        // No picture, but the menu still shows its arrow, pressed while the menu is open.
        if (FDropDownMenu) {
            const int pressed = FMenuTracking ? 1 : 0;
            DrawDropDownArrow(painter, width() - 10 + pressed, height() / 2 + pressed);
        }
        break;
    }

    if (FTextPosition == tpNone) return;

    if (!placeCaptionLine(r)) return;

    if (!Enabled()) {
        if (FDown && FBorder) r.offset(1, 1);
        r.offset(1, 1);
        DrawCaption(painter, r, m_caption, systemColor(this, QPalette::Light), false);
        r.offset(-1, -1);
        DrawCaption(painter, r, m_caption, systemColor(this, QPalette::Dark), false);
        return;
    }

    QString copy = m_caption.left(kCaptionCopyLength);
    if (const qsizetype nul = copy.indexOf(QChar(0)); nul >= 0) copy.truncate(nul);
    const int shift = pressShift(FState);
    r.offset(shift, shift);
    r.offset(1, 1);
    if (FShadow) DrawCaption(painter, r, copy, FShadowColor, true);
    r.offset(-1, -1);
    DrawCaption(painter, r, copy, m_fontColor, true);
}

void TQVPngButton::DrawFrame(QPainter& painter, const PaintRect& r, bool sunken, bool fillMiddle) const {
    // A one-pixel edge: raised is light top and left, dark bottom and right; sunken the reverse.
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    const QColor light = systemColor(this, QPalette::Light);
    const QColor dark = systemColor(this, QPalette::Dark);
    const QColor& topLeft = sunken ? dark : light;
    const QColor& bottomRight = sunken ? light : dark;
    if (fillMiddle && w > 2 && h > 2)
        painter.fillRect(r.left + 1, r.top + 1, w - 2, h - 2, systemColor(this, QPalette::Button));
    painter.fillRect(r.left, r.top, w - 1, 1, topLeft);
    painter.fillRect(r.left, r.top, 1, h - 1, topLeft);
    painter.fillRect(r.left, r.bottom - 1, w, 1, bottomRight);
    painter.fillRect(r.right - 1, r.top, 1, h, bottomRight);
}

void TQVPngButton::DrawPngGlyph(QPainter& painter, const PngImage& picture, PaintRect& r) {
    const PngImage& png = picture.isEmpty() ? FPngUp : picture;
    const int w = png.width();
    const int h = png.height();
    int x = 0;
    int y = 0;
    switch (FTextPosition) {
    case tpNone:
    case tpOnGlyph:
        x = (width() - w) / 2;
        y = (height() - h) / 2;
        break;
    case tpLeft:
        x = width() - w;
        y = (height() - h) / 2;
        break;
    case tpRight:
        x = 0;
        y = (height() - h) / 2;
        break;
    case tpAbove:
        x = (width() - w) / 2;
        y = height() - h;
        break;
    case tpBelow:
        x = (width() - w) / 2;
        y = 0;
        break;
    }
    leaveRoomForPicture(r, w, h);
    if ((FState == bsDown || FDown) && FBorder) {
        ++x;
        ++y;
    }
    // The margin moves the picture only; the caption area keeps the picture's width.
    if (FMargin != -1) x += FMargin;
    if (!png.isEmpty()) painter.drawImage(x, y, png.drawable());
    if (FDropDownMenu && FMarkDropDown) DrawDropDownArrow(painter, x + w, y + h / 2);
}

void TQVPngButton::leaveRoomForPicture(PaintRect& r, int w, int h) const {
    switch (FTextPosition) {
    case tpLeft:
        r.right -= w;
        break;
    case tpRight:
        r.left += w;
        break;
    case tpAbove:
        r.bottom -= h;
        break;
    case tpBelow:
        r.top += h;
        break;
    default:
        break; // on the picture, or no caption: the caption keeps the whole button
    }
}

bool TQVPngButton::placeCaptionLine(PaintRect& r) const {
    const int th = QFontMetrics(font()).height();
    // A button lower than one line (or a picture leaving less than a line for the caption)
    // gives a negative sum; halved as an unsigned number it puts the line far below the
    // control, so nothing of the caption shows.
    const qint64 sum = qint64(r.top) + r.bottom - th;
    if (sum < 0) return false;
    r.top = int(sum / 2);
    r.bottom = r.top + th;
    return true;
}

int TQVPngButton::pressShift(TButtonState state) const {
    int shift = 0;
    if (state == bsDown && FBorder) ++shift;
    if (state == bsDown && FTextPosition == tpOnGlyph) ++shift;
    return shift;
}

int TQVPngButton::captionRoom() const {
    if (FTextPosition == tpNone) return 0;
    PaintRect room{0, 0, width(), height()};
    // Each state's picture, as painting picks it, may leave the caption a different part.
    for (const PngImage* picture : {&FPngUp, &FPngDown, &FPngOver, &FPngDisable}) {
        const PngImage& png = picture->isEmpty() ? FPngUp : *picture;
        PaintRect r{0, 0, width(), height()};
        leaveRoomForPicture(r, png.width(), png.height());
        room = {std::max(room.left, r.left), std::max(room.top, r.top), std::min(room.right, r.right),
                std::min(room.bottom, r.bottom)};
    }
    if (!placeCaptionLine(room)) return 0;
    // Enabled: pressed, then the shadow a pixel further; disabled: the light copy a pixel off.
    const int enabled = pressShift(bsDown) + (FShadow ? 1 : 0);
    const int disabled = (FDown && FBorder ? 1 : 0) + 1;
    return std::max(0, room.right - room.left - 2 * std::max(enabled, disabled));
}

void TQVPngButton::DrawDropDownArrow(QPainter& painter, int x, int y) const {
    // A downward triangle 7 pixels wide and 4 high, its top row at y - 1.
    const QColor color = systemColor(this, QPalette::ButtonText);
    painter.fillRect(x, y - 1, 7, 1, color);
    painter.fillRect(x + 1, y, 5, 1, color);
    painter.fillRect(x + 2, y + 1, 3, 1, color);
    painter.fillRect(x + 3, y + 2, 1, 1, color);
}

void TQVPngButton::DrawCaption(QPainter& painter, const PaintRect& r, const QString& text,
                               const QColor& color, bool expandTabs) const {
    // Each line centred across r, the first at r's top, everything clipped to r:
    // a caption with line breaks shows its first line only. Captions are names and texts
    // from players, skins and the server, drawn as written: an "&" is no mnemonic.
    if (r.right <= r.left || r.bottom <= r.top) return;
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
    int flags = Qt::AlignHCenter | Qt::AlignTop;
    if (expandTabs) flags |= Qt::TextExpandTabs;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(color);
    painter.drawText(box, flags, lines);
    painter.restore();
}
