// The property grid: which rows it shows, picture rows and their dialogs, and choosing a
// control by name.

#include "editor/FormEdytor.h"

#include "platform/gui/Dialogs.h"
#include "platform/gui/ErrorHandler.h"
#include "platform/core/FileError.h"
#include "editor/JvBevel.h"
#include "platform/core/Picture.h"
#include "platform/core/PngImage.h"
#include "controls/QVPngButton.h"
#include "platform/gui/widgets/Image.h"

#include <QComboBox>
#include <QEvent>

namespace {

const QString kPng = QStringLiteral("(TPngImage)");
const QString kPicture = QStringLiteral("(TPicture)");
const QString kBitmap = QStringLiteral("(TBitmap)");

/// Rows whose name holds one of these are shown, as are "Hint" and the font's rows.
constexpr const char* kShownFragments[] = {
    "Height",      "Width", "Left",  "Top",    "Border", "Caption", "Visible", "Enabled",     "Text",
    "Transparent", "Flat",  "Ruler", "Shadow", "Thumb",  "Color",   "Picture", "Orientation", "Glyph",
};

/// The pictures that the board preview is made of.
bool isBoardBackground(const QString& name) {
    return name == u"ImageQuad" || name == u"ImageBgn" || name == u"ImageUBgn" || name == u"ImageSBgn";
}

} // namespace

void TFormEdytor::JInspBeforeItemCreate(const QString& Name, bool& Create) {
    Create = Name == u"Hint" || Name.startsWith(u"Font");
    for (const char* fragment : kShownFragments)
        Create = Create || Name.contains(QLatin1String(fragment), Qt::CaseSensitive);
}

void TFormEdytor::JInspAfterItemCreate(TJvInspector::Row& Row) {
    if (Row.displayedValue == kBitmap || Row.displayedValue == kPng || Row.displayedValue == kPicture)
        Row.flags = TJvInspector::ItemFlags(TJvInspector::iifEditButton | TJvInspector::iifEditFixed);
}

void TFormEdytor::JInspItemEdit(const QString& Name, const QString& Value) {
    QWidget* target = findChild<QWidget*>(ComboComp->currentText());
    if (!target) return;
    if (Value == kPng) {
        auto* button = qobject_cast<TQVPngButton*>(target);
        PngImage* glyph = !button                   ? nullptr
                          : Name == u"GlyphUp"      ? button->GlyphUp()
                          : Name == u"GlyphDown"    ? button->GlyphDown()
                          : Name == u"GlyphDisable" ? button->GlyphDisable()
                          : Name == u"GlyphOver"    ? button->GlyphOver()
                                                    : nullptr;
        if (!glyph) return;
        const QString file = Dialogs::openPicture(this, QStringLiteral("Png File (*.png)|*.png"));
        if (file.isEmpty()) return;
        if (!glyph->loadFromFile(file))
            throw EFileError(QStringLiteral("The file \"%1\" is not a PNG picture.").arg(file));
        // The up picture shows at once; the others at the button's next painting.
        if (Name == u"GlyphUp") button->repaint();
    } else if (Value == kPicture) {
        auto* image = qobject_cast<TImage*>(target);
        if (!image) return;
        const QString file = Dialogs::openPicture(this, QStringLiteral("Png File (*.png)|*.png"));
        if (file.isEmpty()) return;
        Picture loaded;
        if (!loaded.loadFromFile(file))
            throw EFileError(QStringLiteral("The file \"%1\" is not a picture of its kind.").arg(file));
        image->picture().assign(loaded);
        image->update();
        if (isBoardBackground(target->objectName())) BoardResize(Board);
    }
    JInsp->Refresh();
}

void TFormEdytor::ComboCompChange(QObject*) {
    ShowInInspector(findChild<QWidget*>(ComboComp->currentText()));
}

void TFormEdytor::BallsListEnter(QObject* Sender) {
    CompMouseDown(Sender, Qt::LeftButton, Qt::NoModifier, 0, 0);
}

bool TFormEdytor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && m_enterWatched.contains(watched))
        ErrorHandler::guard([this, watched] { BallsListEnter(watched); });
    return TForm::eventFilter(watched, event);
}
