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
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>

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
constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

/// Refuses a chosen file too large to be a skin's picture, before it is read.
void checkPictureSize(const QString& file) {
    const QString shown = QDir::toNativeSeparators(file);
    if (QFileInfo(file).size() > kMaxPictureFileBytes)
        throw EFileError(QStringLiteral("The file \"%1\" is too large: the editor reads pictures of up to %2 MB.")
                             .arg(shown)
                             .arg(kMaxPictureFileBytes / (1024 * 1024)));
    // The header tells the size without decoding the pixels.
    const QSize size = QImageReader(file).size();
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        throw EFileError(QStringLiteral("The picture \"%1\" is too large: %2 x %3 pixels; the editor reads "
                                        "pictures of up to %4 x %4 pixels.")
                             .arg(shown)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(kMaxPictureSide));
}

} // namespace

QString TFormEdytor::PictureFolder() const {
    return !CurrentSkinFolder.isEmpty() && QFileInfo(CurrentSkinFolder).isDir() ? CurrentSkinFolder : SkinsFolder;
}

QString TFormEdytor::ChoosePicture(const QString& filter) {
    const QString file = Dialogs::openPicture(this, filter, QDir::toNativeSeparators(PictureFolder()));
    if (!file.isEmpty()) checkPictureSize(file);
    return file;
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
        const QString file = ChoosePicture(kPngFilter);
        if (file.isEmpty()) return;
        if (!glyph->loadFromFile(file))
            throw EFileError(QStringLiteral("The file \"%1\" is not a PNG picture.").arg(file));
        // The up picture shows at once; the others at the button's next painting.
        if (Name == u"GlyphUp") button->repaint();
    } else if (Value == kPicture) {
        auto* image = qobject_cast<TImage*>(target);
        if (!image) return;
        const QString file = ChoosePicture(kPictureFilter);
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
