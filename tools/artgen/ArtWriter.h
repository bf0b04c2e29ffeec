#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

/// Writes generated files under the resources folder, byte for byte the same on every run.
///
/// PNG goes through Qt's writer with nothing that varies (no text chunks, fixed resolution); the
/// bitmap is written by hand so its header is fully ours. A file whose bytes did not change is left
/// untouched, so re-running the generator does not dirty the tree.
class ArtWriter {
public:
    enum class PngType { RGB, RGBAlpha };

    explicit ArtWriter(const QString& resourcesDir);

    /// PNG with colour type 2 (RGB) or 6 (RGBA), 8 bits per channel.
    void png(const QString& relPath, const QImage& image, PngType type);
    /// Windows bitmap, 8 bits per pixel with the image's colour table (Format_Indexed8).
    void bmp8(const QString& relPath, const QImage& indexed);
    /// Any bytes made elsewhere (the sounds).
    void raw(const QString& relPath, const QByteArray& bytes);

    /// Marks the run as failed, for a check made outside the writer.
    void fail() { m_ok = false; }
    bool ok() const { return m_ok; }
    int changedCount() const { return m_changed; }
    const QStringList& written() const { return m_written; }

    static QByteArray encodePng(const QImage& image, PngType type);
    static QByteArray encodeBmp8(const QImage& indexed);

private:
    void store(const QString& relPath, const QByteArray& bytes);

    QDir m_root;
    bool m_ok = true;
    int m_changed = 0;
    QStringList m_written;
};
