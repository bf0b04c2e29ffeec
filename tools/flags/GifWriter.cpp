#include "tools/flags/GifWriter.h"

#include <gif_lib.h>

#include <vector>

QString WriteGif(const IndexedFlag& flag, const QString& path) {
    if (flag.width <= 0 || flag.palette.isEmpty() || flag.palette.size() > 256)
        return QStringLiteral("nothing to write");

    // A GIF palette has a power-of-two size of at least 2; the unused entries stay black.
    int bits = 1;
    while ((1 << bits) < flag.palette.size())
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    for (int i = 0; i < flag.palette.size(); ++i)
        colours[size_t(i)] =
            GifColorType{GifByteType(qRed(flag.palette[i])), GifByteType(qGreen(flag.palette[i])),
                         GifByteType(qBlue(flag.palette[i]))};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif) return QString::fromUtf8(GifErrorString(error));
    ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
    auto fail = [&]() {
        const QString message = QString::fromUtf8(GifErrorString(gif->Error));
        EGifCloseFile(gif, &error);
        GifFreeMapObject(map);
        return message;
    };

    // Only a picture with see-through pixels needs the 89a control extension.
    EGifSetGifVersion(gif, flag.transparentIndex >= 0);
    if (EGifPutScreenDesc(gif, flag.width, flag.height, bits, 0, map) == GIF_ERROR) return fail();
    if (flag.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = flag.transparentIndex;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_ERROR)
            return fail();
    }
    if (EGifPutImageDesc(gif, 0, 0, flag.width, flag.height, false, nullptr) == GIF_ERROR) return fail();
    std::vector<GifPixelType> line(size_t(flag.width));
    for (int y = 0; y < flag.height; ++y) {
        for (int x = 0; x < flag.width; ++x)
            line[size_t(x)] = flag.pixels[y * flag.width + x];
        if (EGifPutLine(gif, line.data(), flag.width) == GIF_ERROR) return fail();
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) == GIF_ERROR) return QString::fromUtf8(GifErrorString(error));
    return {};
}
