#pragma once

#include "platform/gui/ControlEvents.h"
#include "platform/core/PngImage.h"
#include "platform/gui/widgets/Control.h"

#include <QColor>
#include <QFont>
#include <QMenu>
#include <QString>

class QPainter;

/// The image button every window of the game and of the skin editor is built from.
///
/// It has no window of its own: it paints on its parent, showing one of four PNG
/// pictures by its state, an optional caption placed around the picture, an optional
/// one-pixel frame, and it can latch down or open a drop-down menu.
///
/// Painting reconciles the state fields before it draws (a disabled button becomes
/// `bsDisabled`, a latched one `bsDown`...), and the mouse handling relies on that.
/// Property writers store and repaint only on a change of value, except the four
/// picture writers and the drop-down menu writer, which always act.
///
/// The parent form: every click copies `ModalResult` into the top-level window's
/// property "ModalResult" (a declared `Q_PROPERTY` of that name, or else a dynamic
/// property), 0 included.
///
/// The drop-down menu is a plain `QMenu`. Two optional dynamic properties of the menu
/// carry what a popup menu of the window layouts has beyond it: "AutoPopup" (bool,
/// true when absent: false makes the button behave as if it had no menu) and
/// "Alignment" (`paLeft`, `paRight`, `paCenter` as 0, 1, 2; 0 when absent: which edge
/// of the menu lies at the opening point). While it is open, the menu's dynamic
/// property "PopupComponent" names the button that opened it.
class TQVPngButton : public TControl {
    Q_OBJECT
    // Published order: stored layouts are read back in this order, and `ButtonStyle`
    // must come before `Down` so that a latched button loads latched.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(TTextPos TextPosition READ TextPosition WRITE setTextPosition)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
    Q_PROPERTY(bool GlyphTransparent READ GlyphTransparent WRITE setGlyphTransparent)
    Q_PROPERTY(TGlyphState GlyphState READ GlyphState WRITE setGlyphState)
    Q_PROPERTY(TButtonStyle ButtonStyle READ ButtonStyle WRITE setButtonStyle)
    Q_PROPERTY(bool Down READ Down WRITE setDown)
    Q_PROPERTY(bool Border READ Border WRITE setBorder)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(int FontOrientation READ FontOrientation WRITE setFontOrientation)
    Q_PROPERTY(bool Shadow READ Shadow WRITE setShadow)
    Q_PROPERTY(PngImage* GlyphDisable READ GlyphDisable WRITE setGlyphDisable)
    Q_PROPERTY(PngImage* GlyphDown READ GlyphDown WRITE setGlyphDown)
    Q_PROPERTY(PngImage* GlyphUp READ GlyphUp WRITE setGlyphUp)
    Q_PROPERTY(PngImage* GlyphOver READ GlyphOver WRITE setGlyphOver)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint)
    Q_PROPERTY(int Margin READ Margin WRITE setMargin)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult)
    Q_PROPERTY(QMenu* DropDownMenu READ DropDownMenu WRITE setDropDownMenu)
    Q_PROPERTY(bool MarkDropDown READ MarkDropDown WRITE setMarkDropDown)
    Q_PROPERTY(TDropDownMenuPos MenuPosition READ MenuPosition WRITE setMenuPosition)

public:
    /// Where the caption goes relative to the picture.
    enum TTextPos { tpNone, tpLeft, tpRight, tpAbove, tpBelow, tpOnGlyph };
    Q_ENUM(TTextPos)
    /// Which picture is shown.
    enum TGlyphState { gsDisabled, gsDown, gsUp, gsOver, gsNone };
    Q_ENUM(TGlyphState)
    /// `btSpeed` and `btSpeedFlat` latch; the flat styles frame only while hovered or down.
    enum TButtonStyle { btFlat, btSpeed, btNormal, btSpeedFlat };
    Q_ENUM(TButtonStyle)
    /// Where the drop-down menu opens: below the button or beside it.
    enum TDropDownMenuPos { dmpBottom, dmpRight };
    Q_ENUM(TDropDownMenuPos)
    /// Press state: released, disabled, pressed, latched down and not being pressed.
    enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
    Q_ENUM(TButtonState)
    /// The popup menu's "Alignment" values.
    enum TPopupAlignment { paLeft, paRight, paCenter };
    Q_ENUM(TPopupAlignment)

    explicit TQVPngButton(QWidget* parent = nullptr);
    ~TQVPngButton() override;

    QString Caption() const { return m_caption; }
    void setCaption(const QString& value);
    TTextPos TextPosition() const { return FTextPosition; }
    void setTextPosition(TTextPos value);
    bool Transparent() const { return FTransparent; }
    void setTransparent(bool value);
    /// Stored only: a picture's own alpha decides what shows through.
    bool GlyphTransparent() const { return FGlyphTransparent; }
    void setGlyphTransparent(bool value);
    TGlyphState GlyphState() const { return FGlyphState; }
    void setGlyphState(TGlyphState value);
    TButtonStyle ButtonStyle() const { return FButtonStyle; }
    /// Leaves `Down` alone: a latched button switched to a push style stays down.
    void setButtonStyle(TButtonStyle value);
    bool Down() const { return FDown; }
    /// Push styles never go down; False releases a latched button whatever the style.
    void setDown(bool value);
    bool Border() const { return FBorder; }
    void setBorder(bool value);
    /// The caption's colour (the font's colour in the window layouts).
    QColor FontColor() const { return m_fontColor; }
    void setFontColor(const QColor& value);
    /// The font's angle in tenths of a degree, kept for the skins; the caption is drawn level.
    int FontOrientation() const { return m_fontOrientation; }
    void setFontOrientation(int value) { m_fontOrientation = value; }
    bool Shadow() const { return FShadow; }
    void setShadow(bool value);

    /// The owned pictures. Changing one directly (loading a file into it) is allowed;
    /// only a change to `GlyphUp` repaints at once, the others show at the next painting.
    PngImage* GlyphUp() { return &FPngUp; }
    PngImage* GlyphDown() { return &FPngDown; }
    PngImage* GlyphOver() { return &FPngOver; }
    PngImage* GlyphDisable() { return &FPngDisable; }
    /// Copy the given picture into the owned one (none empties it) and repaint.
    /// The caller keeps its picture.
    void setGlyphUp(const PngImage* value);
    void setGlyphDown(const PngImage* value);
    void setGlyphOver(const PngImage* value);
    void setGlyphDisable(const PngImage* value);

    /// Added to the picture's horizontal position; -1 means none, lower values are ignored.
    int Margin() const { return FMargin; }
    void setMargin(int value);
    int ModalResult() const { return FModalResult; }
    void setModalResult(int value) { FModalResult = value; }
    QMenu* DropDownMenu() const { return FDropDownMenu; }
    /// Not owned; the button forgets the menu when it is destroyed.
    void setDropDownMenu(QMenu* value);
    bool MarkDropDown() const { return FMarkDropDown; }
    void setMarkDropDown(bool value);
    TDropDownMenuPos MenuPosition() const { return FMenuPosition; }
    void setMenuPosition(TDropDownMenuPos value) { FMenuPosition = value; }

    /// Copies `ModalResult` to the parent form, then raises `OnClick`.
    void Click();

    /// The widest one-line caption that painting shows whole in every state: what the pictures
    /// beside it leave of the button, less the pixels a press, the shadow or the disabled look
    /// moves it towards the button's edge (centred, it loses them on both sides). 0 when the
    /// button leaves no line for a caption.
    int captionRoom() const;

    /// Read-only views of the press and hover state, for the windows and the tests.
    TButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }
    bool Dragging() const { return FDragging; }
    bool MenuTracking() const { return FMenuTracking; }

    // The events are TControl's; OnDblClick comes at the second press of a double-click,
    // only while the button is down.

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    /// Hover began or ended; descendants may add to it.
    virtual void NotifyMouseEnter();
    virtual void NotifyMouseLeave();

    virtual void Paint(QPainter& painter);
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    TButtonState FState = bsUp;

private slots:
    void menuDestroyed(QObject* menu);

private:
    friend class DropDownPressFilter;

    /// Working rectangle of painting, right and bottom exclusive.
    struct PaintRect {
        int left, top, right, bottom;
        void offset(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    };

    /// Starts, once for the application, the watch that tells a hold's end from an entering.
    static void watchHoldEnds();
    void HandleMouseEnterMessage();
    void HandleMouseLeaveMessage();
    void HandleDoubleClickMessage(Qt::KeyboardModifiers shift, int x, int y);
    void GlyphUpChanged();
    void FinishPress(Qt::MouseButton button, int x, int y);
    QPoint GetDropDownPoint() const;
    bool PopupDropDown(QPoint point);
    /// The row directly below the button counts as inside; the column right of it does not.
    bool IsInside(int x, int y) const;
    bool IsFlat() const { return FButtonStyle == btFlat || FButtonStyle == btSpeedFlat; }

    void DrawFrame(QPainter& painter, const PaintRect& r, bool sunken, bool fillMiddle) const;
    void DrawPngGlyph(QPainter& painter, const PngImage& picture, PaintRect& r);
    /// Narrows `r` to what a picture of `w` by `h` beside the caption leaves it.
    void leaveRoomForPicture(PaintRect& r, int w, int h) const;
    /// Moves `r` to the caption's line; false when the button leaves no line for it.
    bool placeCaptionLine(PaintRect& r) const;
    /// How far right and down an enabled caption moves in `state`.
    int pressShift(TButtonState state) const;
    void DrawDropDownArrow(QPainter& painter, int x, int y) const;
    void DrawCaption(QPainter& painter, const PaintRect& r, const QString& text, const QColor& color,
                     bool expandTabs) const;

    void assignGlyph(PngImage& glyph, const PngImage* value);

    PngImage FPngUp;
    PngImage FPngDisable;
    PngImage FPngDown;
    PngImage FPngOver;
    bool FDragging = false;
    TTextPos FTextPosition = tpNone;
    bool FTransparent = true;
    bool FGlyphTransparent = true;
    TGlyphState FGlyphState = gsUp;
    TButtonStyle FButtonStyle = btSpeed;
    bool FDown = false;
    bool FBorder = true;
    bool FMouseInControl = false;
    QMenu* FDropDownMenu = nullptr;
    bool FMarkDropDown = true;
    TDropDownMenuPos FMenuPosition = dmpBottom;
    bool FMenuTracking = false;
    int FMargin = -1;
    int FModalResult = 0;
    bool FShadow = false;
    QColor FShadowColor = QColor(0x80, 0x80, 0x80);
    QString m_caption;
    QColor m_fontColor = Qt::black;
    int m_fontOrientation = 0;
};
