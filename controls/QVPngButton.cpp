#include "controls/QVPngButton.h"

#include <QMenu>

// The button's model: construction, the property writers and the menu's lifetime.
// Painting is in QVPngButtonPaint.cpp, the mouse and the menu in QVPngButtonMouse.cpp.

TQVPngButton::TQVPngButton(QWidget* parent) : TControl(parent) {
    setGeometry(0, 0, 40, 40);
    // Only GlyphUp repaints by itself: the skins load files straight into it.
    FPngUp.onChange = [this] { GlyphUpChanged(); };
    watchHoldEnds();
}

TQVPngButton::~TQVPngButton() = default;

void TQVPngButton::GlyphUpChanged() {
    repaint();
}

void TQVPngButton::setCaption(const QString& value) {
    if (value == m_caption) return;
    m_caption = value;
    update();
}

void TQVPngButton::setTextPosition(TTextPos value) {
    if (value == FTextPosition) return;
    FTextPosition = value;
    update();
}

void TQVPngButton::setTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    // An opaque button fills its whole rectangle, so its parent need not paint beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, !value);
    update();
}

void TQVPngButton::setGlyphTransparent(bool value) {
    if (value == FGlyphTransparent) return;
    FGlyphTransparent = value;
    update();
}

void TQVPngButton::setGlyphState(TGlyphState value) {
    if (value == FGlyphState) return;
    FGlyphState = value;
    update();
}

void TQVPngButton::setButtonStyle(TButtonStyle value) {
    if (value == FButtonStyle) return;
    FButtonStyle = value;
    update();
}

void TQVPngButton::setDown(bool value) {
    if (FButtonStyle == btFlat || FButtonStyle == btNormal) value = false;
    if (value == FDown) return;
    FDown = value;
    if (value) {
        if (FState == bsUp) update();
        FState = bsExclusive;
    } else {
        FState = bsUp;
        repaint();
    }
}

void TQVPngButton::setBorder(bool value) {
    if (value == FBorder) return;
    FBorder = value;
    update();
}

void TQVPngButton::setFontColor(const QColor& value) {
    if (value == m_fontColor) return;
    m_fontColor = value;
    update();
}

void TQVPngButton::setShadow(bool value) {
    if (value == FShadow) return;
    FShadow = value;
    update();
}

void TQVPngButton::assignGlyph(PngImage& glyph, const PngImage* value) {
    // No comparison with the old picture: the writers always copy and repaint.
    if (value)
        glyph.assign(*value);
    else
        glyph.clear();
    repaint();
}

void TQVPngButton::setGlyphUp(const PngImage* value) {
    assignGlyph(FPngUp, value);
}

void TQVPngButton::setGlyphDown(const PngImage* value) {
    assignGlyph(FPngDown, value);
}

void TQVPngButton::setGlyphOver(const PngImage* value) {
    assignGlyph(FPngOver, value);
}

void TQVPngButton::setGlyphDisable(const PngImage* value) {
    assignGlyph(FPngDisable, value);
}

void TQVPngButton::setMargin(int value) {
    if (value < -1 || value == FMargin) return;
    FMargin = value;
    update();
}

void TQVPngButton::setDropDownMenu(QMenu* value) {
    FDropDownMenu = value;
    if (value) connect(value, &QObject::destroyed, this, &TQVPngButton::menuDestroyed, Qt::UniqueConnection);
    if (FMarkDropDown) update();
}

void TQVPngButton::menuDestroyed(QObject* menu) {
    // A menu assigned earlier and replaced since may go too; only the current one matters.
    if (menu == FDropDownMenu) setDropDownMenu(nullptr);
}

void TQVPngButton::setMarkDropDown(bool value) {
    if (value == FMarkDropDown) return;
    FMarkDropDown = value;
    update();
}
