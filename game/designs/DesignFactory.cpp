/*
 * Turns the design tables into live widgets. buildControls walks a window's rows in order, looks
 * up each row's class name in kMakers, calls the maker found there and then hands the widget to
 * applyCommon for what does not depend on the class. Makers set only what is special to their
 * class, and shared helpers convert the table's text, fonts and colours. A row that cannot be
 * built is logged and skipped, so the rest of the window still appears. applyWindowLook is
 * separate and styles the window itself.
 */
#include "game/designs/DesignFactory.h"

#include "game/designs/DesignsLog.h"
#include "controls/QVPngButton.h"
#include "controls/QVProMouseRegion.h"
#include "platform/gui/dx/DXDraw.h"
#include "platform/gui/widgets/AnimatedImage.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "platform/gui/widgets/JvImageComboBox.h"
#include "platform/gui/widgets/JvLabel.h"
#include "platform/gui/widgets/Label.h"
#include "platform/gui/widgets/ListBox.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/Panel.h"
#include "platform/gui/widgets/SpeedButton.h"
#include "platform/gui/widgets/SpinEdit.h"
#include "platform/gui/widgets/StaticText.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <algorithm>

namespace Designs {
namespace {

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Colours of kind None are skipped because colour() would give an invalid QColor for them. If a
// row carries both Transparent and Opaque, Opaque wins, as it is applied last.
void applyLabel(TLabel* l, const ControlDesign& row) {
    l->setCaption(text(row.caption));
    if (row.fontColour.kind != Colour::None) l->setFontColor(colour(row.fontColour));
    if (row.shadowColour.kind != Colour::None) l->setShadowColor(colour(row.shadowColour));
    if (row.alignment) l->setAlignment(row.alignment);
    if (row.has(Transparent)) l->setTransparent(true);
    if (row.has(Opaque)) l->setTransparent(false);
}

// Loads just the pictures whose bits are set in row.glyphs. With glyphs 7 and the stem
// ":/images/BtnUPlay" it reads the _GlyphUp, _GlyphDown and _GlyphOver files and leaves
// _GlyphDisable, value 8, alone. A picture that fails to load is logged and the button is still
// built.
void loadGlyphs(TQVPngButton* b, const ControlDesign& row) {
    const struct {
        Glyph glyph;
        PngImage* picture;
        const char* suffix;
    } glyphs[] = {
        {GlyphUp, b->GlyphUp(), "_GlyphUp.png"},
        {GlyphDown, b->GlyphDown(), "_GlyphDown.png"},
        {GlyphOver, b->GlyphOver(), "_GlyphOver.png"},
        {GlyphDisable, b->GlyphDisable(), "_GlyphDisable.png"},
    };
    for (const auto& g : glyphs) {
        if (!(row.glyphs & g.glyph)) continue;
        const QString file = text(row.picture) + QLatin1String(g.suffix);
        if (!g.picture->loadFromFile(file)) qCWarning(lcDesigns) << "No picture" << file << "for" << row.name;
    }
}

QWidget* makeButton(QWidget* parent, const ControlDesign& row) {
    auto* b = new TQVPngButton(parent);
    b->setObjectName(text(row.name));
    b->setCaption(text(row.caption));
    b->setTextPosition(row.textPosition);
    // The style first: a push style never goes down.
    b->setButtonStyle(row.style);
    b->setDown(row.has(Down));
    b->setBorder(!row.has(NoFrame));
    b->setMargin(row.margin);
    if (row.has(Transparent)) b->setTransparent(true);
    if (row.has(Opaque)) b->setTransparent(false);
    if (row.fontColour.kind != Colour::None) b->setFontColor(colour(row.fontColour));
    // Without a stem the file names would be bare suffixes, so glyph bits count only when a
    // picture is given.
    if (row.picture) loadGlyphs(b, row);
    return b;
}

QWidget* makeImage(QWidget* parent, const ControlDesign& row) {
    auto* i = new TImage(parent, text(row.name));
    i->setStretch(row.has(Stretch));
    if (row.has(Transparent)) i->setTransparent(true);
    if (row.picture && !i->picture().loadFromFile(text(row.picture)))
        qCWarning(lcDesigns) << "No picture" << row.picture << "for" << row.name;
    return i;
}

// Label must derive from TLabel, since applyLabel takes a TLabel pointer, and its constructor must
// take a parent and a name.
template <typename Label> QWidget* makeLabel(QWidget* parent, const ControlDesign& row) {
    auto* l = new Label(parent, text(row.name));
    applyLabel(l, row);
    return l;
}

QWidget* makeSpeedButton(QWidget* parent, const ControlDesign& row) {
    const QColor face = colour(row.colour);
    auto* b = new TSpeedButton(parent, text(row.name), face);
    b->setText(text(row.caption));
    b->setDown(row.has(Down));
    return b;
}

QWidget* makeSpinEdit(QWidget* parent, const ControlDesign& row) {
    return new TJvSpinEdit(parent, text(row.name), row.value, row.min, row.max);
}

QWidget* makeMemo(QWidget* parent, const ControlDesign& row) {
    auto* m = new TMemo(parent, text(row.name));
    m->setReadOnly(row.has(ReadOnly));
    return m;
}

QWidget* makeEdit(QWidget* parent, const ControlDesign& row) {
    auto* e = new TEdit(parent, text(row.name));
    e->setFrame(!row.has(NoFrame));
    if (row.maxLength) e->setMaxLength(row.maxLength);
    if (row.colour.kind != Colour::None) e->setColor(colour(row.colour));
    return e;
}

QWidget* makeComboBox(QWidget* parent, const ControlDesign& row) {
    auto* c = new TComboBoxEx(parent, text(row.name));
    if (row.colour.kind != Colour::None) c->setColor(colour(row.colour));
    return c;
}

QWidget* makeGrid(QWidget* parent, const ControlDesign& row) {
    auto* grid = new TStringGrid(parent, text(row.name), row.columns, row.rows);
    // Stops at the smaller of the column count and the four stored widths: a grid of 6 columns can
    // get widths for columns 0 to 3 and keeps its default for 4 and 5.
    for (int c = 0; c < std::min(row.columns, int(row.columnWidths.size())); ++c)
        if (row.columnWidths[c] > 0) grid->setColWidths(c, row.columnWidths[c]);
    if (row.rowHeight > 0) grid->setDefaultRowHeight(row.rowHeight);
    return grid;
}

template <typename T> QWidget* makePlain(QWidget* parent, const ControlDesign& row) {
    return new T(parent, text(row.name));
}

// The constructor is given no name here, so it is set afterwards; control() finds widgets by that
// object name.
QWidget* makeRegion(QWidget* parent, const ControlDesign& row) {
    auto* r = new TQVProMouseRegion(parent);
    r->setObjectName(text(row.name));
    return r;
}

QWidget* makeSurface(QWidget* parent, const ControlDesign& row) {
    auto* d = new TDXDraw(parent);
    d->setObjectName(text(row.name));
    return d;
}

using Maker = QWidget* (*)(QWidget*, const ControlDesign&);

// A class added here becomes buildable and known to knownClasses and isKnownClass at once, as all
// three read this table.
constexpr struct {
    const char* className;
    Maker make;
} kMakers[] = {
    {"TImage", makeImage},
    {"TBevel", makePlain<TBevel>},
    {"TQVPngButton", makeButton},
    {"TLabel", makeLabel<TLabel>},
    {"TJvLabel", makeLabel<TJvLabel>},
    {"TStaticText", makeLabel<TStaticText>},
    {"TAnimatedImage", makePlain<TAnimatedImage>},
    {"TStringGrid", makeGrid},
    {"TJvSpinEdit", makeSpinEdit},
    {"TDXDraw", makeSurface},
    {"TPanel", makePlain<TPanel>},
    {"TSpeedButton", makeSpeedButton},
    {"TListBox", makePlain<TListBox>},
    {"TMemo", makeMemo},
    {"TEdit", makeEdit},
    {"TComboBoxEx", makeComboBox},
    {"TJvComboBox", makePlain<TJvComboBox>},
    {"TJvImageComboBox", makePlain<TJvImageComboBox>},
    {"TQVProMouseRegion", makeRegion},
};

Maker makerOf(const char* className) {
    for (const auto& m : kMakers)
        if (qstrcmp(m.className, className) == 0) return m.make;
    return nullptr;
}

/// What every class shares: bounds, font, visibility, state, cursor, and for the
/// window's own controls hint and tag.
void applyCommon(QWidget* w, const ControlDesign& row) {
    w->setGeometry(row.bounds);
    if (row.font.family) w->setFont(font(row.font));
    if (row.has(Disabled)) w->setEnabled(false);
    if (row.has(HandCursor)) w->setCursor(Qt::PointingHandCursor);
    // Hint and tag are set through TControl; for widgets of other bases the row's hint and tag go
    // unused.
    if (auto* c = qobject_cast<TControl*>(w)) {
        c->setHint(text(row.hint));
        c->setShowHint(row.has(ShowHint));
        c->setTag(row.tag);
    }
    // An explicit hide() keeps the control hidden when its window is shown later. The widget must
    // have a parent, since the branch below reads the parent's visibility.
    if (row.has(Hidden))
        w->hide();
    else if (w->parentWidget()->isVisible())
        w->show(); // a child added to a shown parent stays hidden until told
}

} // namespace

QStringList knownClasses() {
    QStringList names;
    for (const auto& m : kMakers)
        names << QLatin1String(m.className);
    return names;
}

bool isKnownClass(const char* className) {
    return makerOf(className) != nullptr;
}

QFont font(const Font& f) {
    QFont out(text(f.family));
    // QFont rejects a pixel size of zero or less, so a design that names a family must give a size
    // too.
    out.setPixelSize(f.pixels);
    out.setBold(f.bold);
    out.setItalic(f.italic);
    return out;
}

QColor colour(const Colour& c) {
    switch (c.kind) {
    case Colour::Fixed:
        return QColor::fromRgb(c.rgb);
    case Colour::GrayText:
        // The system colours are read from the application palette at each call, so the result is
        // only as current as the call.
        return QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    case Colour::ButtonFace:
        return QGuiApplication::palette().color(QPalette::Button);
    case Colour::None:
        break;
    }
    return {};
}

void applyWindowLook(const WindowDesign& design, QWidget* widget) {
    widget->resize(design.size);
    if (design.font.family) widget->setFont(font(design.font));
    // Starts from the widget's present palette, so roles the design leaves unset keep their
    // colours.
    QPalette pal = widget->palette();
    if (design.colour.kind != Colour::None) pal.setColor(QPalette::Window, colour(design.colour));
    if (design.fontColour.kind != Colour::None) pal.setColor(QPalette::WindowText, colour(design.fontColour));
    widget->setPalette(pal);
    // Without this a plain child widget would not paint its Window colour.
    widget->setAutoFillBackground(true);
}

QList<QWidget*> buildControls(const WindowDesign& design, QWidget* parent) {
    QList<QWidget*> built;
    QHash<QString, QWidget*> byName;
    for (const ControlDesign& row : design.controls) {
        const Maker make = makerOf(row.className);
        if (!make) {
            qCWarning(lcDesigns) << "Unknown class" << row.className << "of" << row.name << "in"
                                 << design.name;
            continue;
        }
        // Looks up only rows already built, so a panel must come before the controls it holds. If
        // the panel itself was skipped, its children are skipped too. A repeated name makes later
        // rows attach to the newest control of that name.
        QWidget* in = row.parent ? byName.value(text(row.parent)) : parent;
        if (!in) {
            qCWarning(lcDesigns) << "No control" << row.parent << "to hold" << row.name << "in"
                                 << design.name;
            continue;
        }
        QWidget* w = make(in, row);
        // Runs after the maker, so the row's bounds and font override whatever the constructor
        // set.
        applyCommon(w, row);
        built.append(w);
        byName.insert(text(row.name), w);
    }
    return built;
}

} // namespace Designs
