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
#include "platform/core/WholeFile.h"
#include "skin/SkinReader.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPaintEvent>

#include <stdexcept>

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

/// What the dialogs offer: a button takes PNG pictures, a picture control any kind it reads.
const QString kPngFilter = QStringLiteral("Png File (*.png)|*.png");
const QString kPictureFilter = QStringLiteral("Pictures|*.png;*.jpg;*.jpeg;*.bmp;*.gif");

/// The largest picture the editor reads: four times a window's width, far beyond what a skin
/// shows, and 64 MB of pixels.
constexpr int kMaxPictureSide = 4096;

/// The bytes of a chosen file, refused when they could not be a skin's picture for `control`
/// as the skin reader will bound them, before the pixels are decoded.
QByteArray readPictureFor(const QString& file, Picture::Format format, const QWidget* control) {
    const QString shown = QDir::toNativeSeparators(file);
    QString why;
    // Read once, and only a regular file: a named pipe typed into the dialog is never waited on.
    const std::optional<QByteArray> bytes = readRegularFile(file, PngImage::kMaxFileBytes + 1, &why);
    if (!bytes) throw EFileError(QStringLiteral("Cannot open file \"%1\": %2.").arg(shown, why));
    if (bytes->size() > PngImage::kMaxFileBytes)
        throw EFileError(QStringLiteral("The file \"%1\" is too large: the editor reads pictures of up to %2 MB.")
                             .arg(shown)
                             .arg(PngImage::kMaxFileBytes / (1024 * 1024)));
    // The header tells the size without decoding the pixels; no size is left to the loader to refuse.
    const QSize size = Picture::sizeOfData(*bytes, format);
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        throw EFileError(QStringLiteral("The picture \"%1\" is too large: %2 x %3 pixels; the editor reads "
                                        "pictures of up to %4 x %4 pixels.")
                             .arg(shown)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(kMaxPictureSide));
    // What the skin reader would refuse when the skin is read again.
    if (!size.isEmpty() && !Skin::pictureFits(size, control->size()))
        throw EFileError(QStringLiteral("The picture \"%1\" is too large for %2: %3 x %4 pixels; a control of "
                                        "%5 x %6 pixels takes pictures of up to %7 x %8 pixels.")
                             .arg(shown, control->objectName())
                             .arg(size.width())
                             .arg(size.height())
                             .arg(control->width())
                             .arg(control->height())
                             .arg(Skin::largestPictureSide(control->width()))
                             .arg(Skin::largestPictureSide(control->height())));
    return *bytes;
}

} // namespace

QString TFormEdytor::PictureFolder() const {
    return !CurrentSkinFolder.isEmpty() && QFileInfo(CurrentSkinFolder).isDir() ? CurrentSkinFolder : SkinsFolder;
}

std::optional<TFormEdytor::ChosenPicture> TFormEdytor::ChoosePicture(const QString& filter, const QWidget* control,
                                                                     bool png) {
    const QString file = Dialogs::openPicture(this, filter, QDir::toNativeSeparators(PictureFolder()));
    if (file.isEmpty()) return std::nullopt;
    const Picture::Format format = png ? Picture::Format::Png : Picture::formatForFileName(file);
    return ChosenPicture{file, format, readPictureFor(file, format, control)};
}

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
    QWidget* target = ComboComp->currentIndex() < 0 ? nullptr : findChild<QWidget*>(ComboComp->currentText());
    if (!target)
        throw std::runtime_error("No control is selected for this picture: choose one in the mock-ups or in the "
                                 "list under the grid.");
    if (Value == kPng) {
        auto* button = qobject_cast<TQVPngButton*>(target);
        PngImage* glyph = !button                   ? nullptr
                          : Name == u"GlyphUp"      ? button->GlyphUp()
                          : Name == u"GlyphDown"    ? button->GlyphDown()
                          : Name == u"GlyphDisable" ? button->GlyphDisable()
                          : Name == u"GlyphOver"    ? button->GlyphOver()
                                                    : nullptr;
        if (!glyph) return;
        const std::optional<ChosenPicture> chosen = ChoosePicture(kPngFilter, button, true);
        if (!chosen) return;
        // Decoded now: a damaged picture is refused and the old one stays.
        PngImage loaded;
        if (!loaded.loadFromData(chosen->bytes, chosen->file) || !loaded.decodes())
            throw damagedPictureError(chosen->file, QStringLiteral("PNG"));
        loaded.setTransparentColor(glyph->transparentColor());
        glyph->assign(loaded);
        // The up picture shows at once; the others at the button's next painting.
        if (Name == u"GlyphUp") button->repaint();
    } else if (Value == kPicture) {
        auto* image = qobject_cast<TImage*>(target);
        if (!image) return;
        const std::optional<ChosenPicture> chosen = ChoosePicture(kPictureFilter, image, false);
        if (!chosen) return;
        Picture loaded;
        if (!loaded.loadFromData(chosen->bytes, chosen->format, chosen->file) || !loaded.decodes())
            throw EFileError(QStringLiteral("The file \"%1\" is not a picture of its kind.").arg(chosen->file));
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
    if (event->type() == QEvent::Paint && watched == ImageBgn)
        return PaintBoardBackground(static_cast<QPaintEvent*>(event));
    if (event->type() == QEvent::FocusIn && m_enterWatched.contains(watched))
        ErrorHandler::guard([this, watched] { BallsListEnter(watched); });
    return TForm::eventFilter(watched, event);
}
