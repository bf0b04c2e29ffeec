// Feeds arbitrary bytes to the PNG reader as a skin's picture file reaches it. Only whole chunks
// may be taken, and whatever is taken must decode to its header's size or to nothing: never a
// crash, a hang or an allocation past the bounds.
#include "platform/core/PngImage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    PngImage png;
    if (!png.loadFromData(bytes)) return 0;
    if (!PngImage::chunksAreWhole(bytes)) std::abort();
    const QSize header = png.size();
    if (png.decodes() && png.image().size() != header) std::abort();
    return 0;
}
