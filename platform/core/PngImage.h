#pragma once

#include "platform/core/PendingPixels.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// A PNG picture as the windows use it: the pixels, plus what a plain QImage forgets.
///
/// The PNG header's colour type is kept so that "has an alpha channel" means what it
/// means in PNG (grey+alpha or RGBA), not merely that Qt chose an alpha format.
/// A picture may also carry a transparent colour: pixels of exactly that colour are
/// left out when the picture is drawn (the ball tiles rely on it).
class PngImage {
public:
    /// PNG IHDR colour types.
    enum ColorType : int {
        Grayscale = 0,
        RGB = 2,
        Palette = 3,
        GrayscaleAlpha = 4,
        RGBAlpha = 6,
    };

    PngImage() = default;
    /// A blank picture of the given size and colour type (filled with black, or transparent with alpha).
    PngImage(int width, int height, ColorType type);

    bool isEmpty() const { return m_image.isNull() && !m_pending; }
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    /// The size the PNG header gives, known without decoding.
    QSize size() const { return m_pending ? m_pending->size() : m_image.size(); }
    ColorType colorType() const { return m_colorType; }
    bool hasAlphaChannel() const { return m_colorType == GrayscaleAlpha || m_colorType == RGBAlpha; }

    /// The pixels, decoded on the first call. RGB pictures are Format_RGB32, pictures with
    /// alpha Format_ARGB32. A picture whose body turns out damaged becomes empty.
    const QImage& image() const {
        if (m_pending) decodePending(true);
        return m_image;
    }
    /// Decodes the picture now, for callers that need its pixels at once and tell a failure
    /// themselves; false (and the picture empty) when its body is damaged.
    bool decodes() const {
        if (m_pending) decodePending(false);
        return !m_image.isNull();
    }
    /// Replaces the pixels; the colour type follows the image's alpha unless given.
    void setImage(const QImage& image, std::optional<ColorType> type = std::nullopt);

    /// Alpha values of one row, one byte per pixel; 255 everywhere for pictures without alpha.
    /// Returns a pointer to width() bytes valid until the next call or change.
    const uchar* alphaRow(int y) const;

    /// Reads a PNG file (a regular file of at most kMaxFileBytes) or bytes whole; false (picture
    /// unchanged) when they are no PNG picture by chunksAreWhole(). Bytes after IEND are dropped. Only inflating and unfiltering
    /// wait until the pixels are first asked for, and they work on the bytes checked here, so
    /// pictures of windows not shown yet cost no decoding. `source` names the bytes' file in what
    /// is told of a damaged body. Compiled-in pictures (":/") are taken by their header only.
    bool loadFromFile(const QString& path);
    bool loadFromData(const QByteArray& data, const QString& source = {});
    /// The largest picture file the programs read: far above any picture they show.
    static constexpr qint64 kMaxFileBytes = 32 << 20;
    /// Writes the picture as PNG, keeping its colour type where Qt can: a palette picture keeps
    /// its palette and transparency unless it has grown past 256 colours. The file is replaced
    /// only when the whole picture was encoded and written; false otherwise, and `error` says why.
    bool saveToFile(const QString& path, QString* error = nullptr) const;
    /// The PNG bytes; empty when the picture is empty or cannot be encoded.
    QByteArray toPngData() const;

    /// Copies another picture (pixels, colour type, transparency) into this one.
    /// Assigning an empty picture empties this one. The change callback stays this object's own.
    void assign(const PngImage& other);
    void clear();

    std::optional<QRgb> transparentColor() const { return m_transparent; }
    /// Pixels of exactly this colour (alpha ignored) are left out when drawing.
    void setTransparentColor(std::optional<QRgb> color);

    /// The picture ready to be drawn: its own pixels, or with a transparent colour, premultiplied
    /// ARGB with that colour keyed out (cached until the picture changes).
    const QImage& drawable() const;

    /// Called after every change of pixels or transparency.
    std::function<void()> onChange;


    /// The colour type stored in PNG bytes, or nullopt when they are not a PNG.
    static std::optional<ColorType> colorTypeOfPng(const QByteArray& data);
    /// The width and height the PNG header gives, without decoding; empty when they are not a PNG.
    static QSize sizeOfPng(const QByteArray& data);
    /// Whether the bytes are whole PNG chunks up to IEND: the signature, IHDR first, every chunk
    /// within the bytes and its CRC right, an IDAT, and an IEND. What follows IEND is not read, as
    /// a decoder does not read it. A file cut short, or changed before its IEND, fails; the pixels
    /// themselves are not looked at.
    static bool chunksAreWhole(const QByteArray& data);
    /// The length of the picture's bytes, through its IEND chunk, when chunksAreWhole(); else -1.
    static qsizetype wholeChunksLength(const QByteArray& data);

private:
    void changed();
    void decodePending(bool tell) const;
    /// Takes PNG bytes, to be decoded when their pixels are first asked for.
    bool takePending(const QByteArray& bytes, const QString& source);

    mutable QImage m_image;
    /// The PNG bytes while they are not decoded yet.
    mutable std::shared_ptr<PendingPixels> m_pending;
    ColorType m_colorType = RGBAlpha;
    std::optional<QRgb> m_transparent;
    mutable QImage m_drawable;
    mutable QByteArray m_alphaRow;
};
