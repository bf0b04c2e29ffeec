#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

/// Picture bytes read and checked, decoded when their pixels are first needed: the bytes decoded
/// are those checked, whatever became of their file since.
///
/// The copies of a picture share one PendingPixels, so a picture is decoded once however
/// often it was copied before. A body that turns out damaged gives null pixels and is told
/// once, through the handler set here.
class PendingPixels {
public:
    using Decoder = std::function<QImage(const QByteArray&)>;

    /// `size` is what the header gives; `source` names the file in logs and in what is told,
    /// `kind` the picture format ("PNG", "JPEG"...).
    static std::shared_ptr<PendingPixels> make(QByteArray bytes, QSize size, QString source, QString kind,
                                               Decoder decoder);

    QSize size() const { return m_size; }
    const QString& source() const { return m_source; }
    /// The pixels, decoding the bytes on the first call; null when they do not decode. A damaged
    /// body is told through the handler unless `tell` is false (the caller tells it its own way).
    const QImage& pixels(bool tell = true);

    /// Told the path and kind of each picture file whose body does not decode. Pictures compiled
    /// into the program are only logged: they are the program's fault, not the player's news.
    static void setDamagedPictureHandler(std::function<void(const QString& path, const QString& kind)> handler);

private:
    PendingPixels(QByteArray bytes, QSize size, QString source, QString kind, Decoder decoder);

    QByteArray m_bytes;
    QSize m_size;
    QString m_source;
    QString m_kind;
    Decoder m_decoder;
    QImage m_pixels;
    bool m_decoded = false;
};
