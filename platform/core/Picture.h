#pragma once

#include "platform/core/PngImage.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

/// The picture of a picture control: one graphic in its own format.
///
/// It remembers which kind of picture it holds and, for pictures read from a file or
/// bytes, the bytes themselves, so it can be saved again "in its own format".
/// The loader is chosen by the file name's extension, not by the content: a file named
/// ".png" that holds a JPEG fails to load, as skins expect.
class Picture {
public:
    enum class Format { None, Png, Bitmap, Jpeg, Gif };

    bool isEmpty() const { return m_format == Format::None; }
    Format format() const { return m_format; }
    bool isPng() const { return m_format == Format::Png; }

    /// The PNG graphic; empty unless format() is Png.
    const PngImage& png() const { return m_png; }
    PngImage& png() { return m_png; }

    /// The pixels of whatever graphic is held, decoded on the first call (null when empty or
    /// when the body turns out damaged).
    QImage image() const;
    /// The size the picture's header gives, known without decoding.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }
    /// Decodes the picture now, for callers that need its pixels at once and tell a failure
    /// themselves; false when it is empty or its body is damaged.
    bool decodes() const;

    /// Loads by the file name's extension (.png, .bmp, .jpg/.jpeg, .gif), only from a regular
    /// file of at most PngImage::kMaxFileBytes, read whole. On failure the picture is unchanged
    /// and false is returned. The header (and a PNG's chunks) are checked here; the body is
    /// decoded when first needed, from the bytes read here.
    bool loadFromFile(const QString& path);
    /// As loadFromFile, as a picture of `format` whatever the file's name.
    bool loadFromFile(const QString& path, Format format);
    /// Loads bytes as a picture of `format`; as loadFromFile otherwise. `source` names the
    /// bytes' file in what is told of a damaged body.
    bool loadFromData(const QByteArray& bytes, Format format, const QString& source = {});
    /// Saves in the picture's own format (the original bytes when it has them). A picture that
    /// cannot be encoded or written gives false, with why in `error`, and leaves any old file as it was.
    bool saveToFile(const QString& path, QString* error = nullptr) const;

    void setPng(const PngImage& png);
    /// Holds an image as a bitmap (what drawing on a picture's canvas produces).
    void setBitmap(const QImage& image);
    /// Holds an image as a JPEG picture, encoded when it is saved.
    void setJpeg(const QImage& image);
    void assign(const Picture& other);
    void clear();

    /// Called after every change.
    std::function<void()> onChange;

    static Format formatForFileName(const QString& path);
    /// The width and height that picture bytes of `format` declare, read without decoding them;
    /// empty when they are no such picture.
    static QSize sizeOfData(const QByteArray& bytes, Format format);

private:
    void changed();
    const QImage& otherPixels(bool tell) const;
    /// Holds pixels that are not a PNG graphic, without original bytes.
    void setOther(const QImage& image, Format format);

    Format m_format = Format::None;
    PngImage m_png;
    mutable QImage m_other; // bitmap, JPEG or GIF pixels
    /// A bitmap, JPEG or GIF picture's bytes while they are not decoded yet.
    mutable std::shared_ptr<PendingPixels> m_pending;
    QByteArray m_bytes; // original bytes of a JPEG or GIF, so saving keeps them
};
