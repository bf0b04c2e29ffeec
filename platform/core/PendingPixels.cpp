/*
 * Decodes stored picture bytes at most once. The first request for pixels uses up both the bytes
 * and the decoder and keeps the result, good or null, so pictures sharing one object all see the
 * same outcome.
 */
#include "platform/core/PendingPixels.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPictures)

namespace {
std::function<void(const QString&, const QString&)> g_damagedPictureHandler;
} // namespace

PendingPixels::PendingPixels(QByteArray bytes, QSize size, QString source, QString kind, Decoder decoder)
    : m_bytes(std::move(bytes)), m_size(size), m_source(std::move(source)), m_kind(std::move(kind)),
      m_decoder(std::move(decoder)) {}

std::shared_ptr<PendingPixels> PendingPixels::make(QByteArray bytes, QSize size, QString source, QString kind,
                                                   Decoder decoder) {
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<PendingPixels>(
        new PendingPixels(std::move(bytes), size, std::move(source), std::move(kind), std::move(decoder)));
}

const QImage& PendingPixels::pixels(bool tell) {
    if (m_decoded) return m_pixels;
    m_decoded = true;
    // Moved into a local so that this object's hold on the encoded bytes ends with the call.
    const QByteArray bytes = std::move(m_bytes);
    m_pixels = bytes.isEmpty() ? QImage() : m_decoder(bytes);
    m_decoder = nullptr;
    // Tests count decodes through this line.
    qCDebug(lcPictures).noquote() << "decoded" << m_source;
    if (m_pixels.isNull()) {
        qCWarning(lcPictures).noquote() << "a picture does not decode:" << m_source;
        // Only the decoding call can tell: after pixels(false) has met the damage, a later
        // pixels(true) returns early.
        if (tell && g_damagedPictureHandler && !m_source.isEmpty() && !m_source.startsWith(u':'))
            g_damagedPictureHandler(m_source, m_kind);
    }
    return m_pixels;
}

void PendingPixels::setDamagedPictureHandler(std::function<void(const QString&, const QString&)> handler) {
    g_damagedPictureHandler = std::move(handler);
}
