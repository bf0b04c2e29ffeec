#include "controls/PngToFrm.h"

#include "controls/ControlsLog.h"
#include "platform/core/Picture.h"
#include "platform/core/PngImage.h"

#include <QRect>
#include <QWidget>

#include <vector>

namespace {
/// Rectangles are turned into a region in batches of this many, which bounds the size
/// of each region built at once; the batches are merged by union.
constexpr int kBatchSize = 2000;
} // namespace

std::optional<QRegion> PngToRegion(const PngImage* png, uchar threshold) {
    // The colour type comes from the header, so a picture without alpha is never decoded here.
    if (!png || !png->hasAlphaChannel() || png->image().isNull()) {
        qCDebug(lcControls) << "no window shape: the picture has no alpha channel";
        return std::nullopt;
    }

    QRegion region;
    std::vector<QRect> batch;
    batch.reserve(kBatchSize);
    // Each batch is y-x sorted, one pixel high and never abutting, as setRects wants;
    // every batch lies after the one before, so the union only appends.
    const auto flush = [&] {
        QRegion chunk;
        chunk.setRects(batch.data(), int(batch.size()));
        region += chunk;
        batch.clear();
    };

    const int width = png->width();
    for (int y = 0; y < png->height(); ++y) {
        const uchar* alpha = png->alphaRow(y);
        int x = 0;
        while (x < width) {
            const int x0 = x;
            while (x < width && alpha[x] >= threshold)
                ++x;
            if (x > x0) batch.emplace_back(x0, y, x - x0, 1);
            if (int(batch.size()) == kBatchSize) flush();
            ++x; // the pixel that ended the run is below the threshold, or the row is done
        }
    }
    flush();
    return region;
}

std::optional<QRegion> PngToRegion(const Picture* picture, uchar threshold) {
    // A skin's JPEG or bitmap background shapes nothing.
    if (!picture || !picture->isPng()) return std::nullopt;
    return PngToRegion(&picture->png(), threshold);
}

void setWindowRegion(QWidget* window, const std::optional<QRegion>& region) {
    if (!region) {
        window->clearMask();
    } else if (region->isEmpty()) {
        // Qt takes an empty mask for no mask at all; a pixel outside the window cuts away
        // every pixel of it instead.
        window->setMask(QRegion(-1, -1, 1, 1));
    } else {
        window->setMask(*region);
    }
    window->update();
}
