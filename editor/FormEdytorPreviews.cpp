// The previews of the main-window mock-up: the board frame kept to whole cells with the
// background and cell picture under it, and the sample score list drawn into ImageScore.

#include "editor/FormEdytor.h"

#include "editor/JvBevel.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Panel.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace {
constexpr int kColumns = 18;
constexpr int kRows = 12;
/// The frame around the cells: 8 pixels on each side; the cells start 4 pixels in.
constexpr int kFrame = 16;
constexpr int kCellOrigin = 4;

/// The sample list's background, which the score picture leaves out.
const QColor kGridColour(0x00, 0x80, 0x80);

QImage pixelsOf(const Picture& picture) {
    return picture.isPng() ? picture.png().drawable() : picture.image();
}
} // namespace

const QImage& TFormEdytor::DrawReady::of(const QImage& source) {
    if (source.cacheKey() != key) {
        key = source.cacheKey();
        // The painter premultiplies straight alpha on every draw, to the same pixels as this
        // conversion does once.
        pixels = source.format() == QImage::Format_ARGB32
                     ? source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     : source;
    }
    return pixels;
}

void TFormEdytor::BoardResize(QObject*) {
    // Snapping changes the bounds, which calls this again; the outer run finishes the work.
    if (m_inBoardResize) return;
    m_inBoardResize = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_inBoardResize};

    const int w = Board->Width() - kFrame;
    const int cell = w / kColumns;
    if (w % kColumns != 0) Board->setWidth(cell * kColumns + kFrame);
    Board->setHeight((Board->Width() - kFrame) / kColumns * kRows + kFrame);
    BuildBoardPreview();
}

void TFormEdytor::BuildBoardPreview() {
    const QRect frame = Board->geometry();
    // Nothing of the frame beyond the size of a mock-up panel can ever show, so the preview
    // is cut there: a frame made huge through the property grid costs no more memory than a
    // panel-sized one.
    const QSize size = frame.size().boundedTo(PanelMain->size());
    // Drawn into the buffer the control does not show, so a drag allocates no new one.
    QImage preview = std::move(m_spareBoardPreview);
    if (preview.size() != size) preview = QImage(size, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::black);
    QPainter p(&preview);
    // The background's part under the frame, as far as the background control reaches.
    const QPoint bgAt(-frame.left(), -(frame.top() - ImageBgn->Top()));
    p.setClipRect(QRect(bgAt, ImageBgn->size()));
    p.drawImage(bgAt, m_boardBackground.of(pixelsOf(ImageBgn->picture())));
    p.setClipping(false);
    const QImage& quad = m_boardCell.of(pixelsOf(ImageQuad->picture()));
    const int cell = (frame.width() - kFrame) / kColumns;
    if (!quad.isNull())
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                p.drawImage(c * cell + kCellOrigin, r * cell + kCellOrigin, quad);
    p.end();
    ImageBoard->setGeometry(frame);
    QImage shown = ImageBoard->picture().image();
    ImageBoard->picture().setBitmap(preview);
    m_spareBoardPreview = std::move(shown);
    // The preview has no transparent pixel: where it covers its control, nothing under it
    // needs painting, the background picture least of all.
    ImageBoard->setAttribute(Qt::WA_OpaquePaintEvent, size == frame.size());
}

bool TFormEdytor::PaintBoardBackground(const QPaintEvent* event) {
    // The background is drawn as the control itself draws it, from the premultiplied copy the
    // preview keeps anyway, one rectangle of the region at a time: a drag of the board frame
    // uncovers tall thin strips of it, which the painter would convert row by row, in threads.
    const Picture& picture = ImageBgn->picture();
    if (picture.isEmpty() || (ImageBgn->Transparent() && picture.format() == Picture::Format::Bitmap))
        return false;
    const QImage& pixels = m_boardBackground.of(pixelsOf(picture));
    if (ImageBgn->Stretch() && pixels.size() != ImageBgn->size()) return false;
    QPainter p(ImageBgn);
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        p.drawImage(0, 0, pixels);
    }
    return true;
}

void TFormEdytor::FillSampleList() {
    for (int r = 1; r <= Lista->RowCount(); ++r) {
        Lista->setCell(0, r - 1, QString::number(r));
        Lista->setCell(1, r - 1, QStringLiteral("System"));
        Lista->setCell(2, r - 1, QStringLiteral("%1").arg((16 - r) * 50, 7));
        Lista->setCell(3, r - 1, QStringLiteral("-"));
    }
    Lista->setRow(Lista->RowCount() - 1);
    Lista->OnDrawCell = [this](QObject* s, int c, int r, const QRect& rect) { ListaDrawCell(s, c, r, rect); };
}

void TFormEdytor::PokazListe() {
    // The grid never shows: its cells are drawn on a canvas of its size, then copied.
    m_gridCanvas = QImage(Lista->size(), QImage::Format_RGB32);
    m_gridCanvas.fill(kGridColour);
    Lista->paintCells();

    // A picture other than a bitmap (a skin's PNG) gives way to a bitmap of the control's size.
    Picture& picture = ImageScore->picture();
    QImage bitmap = picture.format() == Picture::Format::Bitmap ? picture.image() : QImage();
    if (bitmap.isNull()) {
        bitmap = QImage(ImageScore->size(), QImage::Format_RGB32);
        bitmap.fill(kGridColour);
    }
    QPainter p(&bitmap);
    p.drawImage(0, 0, m_gridCanvas);
    p.end();
    // The transparent picture leaves out its bottom-left pixel's colour: the grid's teal.
    picture.setBitmap(bitmap);
}

void TFormEdytor::ListaDrawCell(QObject*, int ACol, int ARow, const QRect& Rect) {
    QPainter p(&m_gridCanvas);
    p.fillRect(Rect, kGridColour);
    p.setFont(Lista->font());
    const QString text = Lista->Cell(ACol, ARow);
    p.setPen(QGuiApplication::palette().color(QPalette::Shadow));
    DrawCellText(p, Rect.translated(1, 1), text);
    p.setPen(Qt::black);
    DrawCellText(p, Rect, text);
}
