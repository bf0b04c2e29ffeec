#include "tools/flags/FlagRaster.h"

#include <QHash>

IndexedFlag ShrinkFlag(const QImage& rendering, int width, int height, bool keepTransparency) {
    if (width <= 0 || height <= 0 || rendering.width() % width != 0 || rendering.height() % height != 0 ||
        rendering.width() / width != rendering.height() / height)
        return {};
    const int factor = rendering.width() / width;
    // Each small pixel averages the middle half of its block, not all of it: stripes and crosses
    // finer than a pixel then keep their colours (the thirteen stripes of the United States read as
    // red and white, not as pink) while edges still get a blended step.
    const int window = qMax(1, factor / 2);
    const int offset = (factor - window) / 2;
    const int area = window * window;
    const QImage src = rendering.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    IndexedFlag flag;
    flag.width = width;
    flag.height = height;
    flag.pixels.reserve(width * height);
    QHash<QRgb, uchar> indexOf;

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0}; // premultiplied a, r, g, b
            for (int sy = offset; sy < offset + window; ++sy) {
                const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y * factor + sy));
                for (int sx = offset; sx < offset + window; ++sx) {
                    const QRgb p = line[x * factor + sx];
                    sum[0] += qAlpha(p);
                    sum[1] += qRed(p);
                    sum[2] += qGreen(p);
                    sum[3] += qBlue(p);
                }
            }
            const int a = (sum[0] + area / 2) / area;
            if (keepTransparency && a < 128) {
                if (flag.transparentIndex < 0) {
                    flag.transparentIndex = int(flag.palette.size());
                    flag.palette.append(qRgb(255, 255, 255));
                }
                flag.pixels.append(uchar(flag.transparentIndex));
                continue;
            }
            QRgb colour;
            if (keepTransparency) {
                // Undo the premultiplication: an edge pixel keeps the colour of the part it covers.
                auto channel = [&](int s) { return qMin(255, (s * 255 + sum[0] / 2) / sum[0]); };
                colour = qRgb(channel(sum[1]), channel(sum[2]), channel(sum[3]));
            } else {
                // Over white: what is not covered shows the white of the paper.
                const int uncovered = area * 255 - sum[0];
                auto channel = [&](int s) { return (s + uncovered + area / 2) / area; };
                colour = qRgb(channel(sum[1]), channel(sum[2]), channel(sum[3]));
            }
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                if (flag.palette.size() >= 256) return {};
                found = indexOf.insert(colour, uchar(flag.palette.size()));
                flag.palette.append(colour);
            }
            flag.pixels.append(found.value());
        }
    }
    return flag;
}
