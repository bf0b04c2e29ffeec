/*
 * Makes country flags from row numbers and puts the work off until pixels are needed. FlagPixmap
 * draws a new flag on each call, and two separate caches rest on it: each icon engine keeps its
 * own icon, and FlagList keeps one pixmap per row.
 */
#include "game/CountryFlags.h"

#include "game/core/Countries.h"

#include <QIconEngine>
#include <QPainter>

FlagList ImageFlag;

namespace {
/// Stands in for a plain icon of the flag, made on the first call that needs pixels.
class FlagIconEngine : public QIconEngine {
public:
    explicit FlagIconEngine(int row) : m_row(row) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The size comes in device pixels, while QIcon::pixmap takes it before scaling: 36 by 24
        // at scale 2 asks for 18 by 12.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Answered without making the flag, so a null check costs no drawing.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("drubbo.flag"); }
    QIconEngine* clone() const override { return new FlagIconEngine(m_row); }

private:
    const QIcon& icon() {
        // A row out of range gives a null icon, so the next call tries again.
        if (m_icon.isNull()) m_icon = QIcon(FlagPixmap(m_row));
        return m_icon;
    }

    int m_row;
    QIcon m_icon;
};
} // namespace

QPixmap FlagPixmap(int row) {
    if (row < 0 || row >= CountryCount) return {};
    QPixmap flag(18, 12);
    flag.fill(Qt::white);
    QPainter(&flag).drawImage(0, 0, CountryFlagImage(row));
    return flag;
}

QIcon FlagIcon(int row) {
    return QIcon(new FlagIconEngine(row));
}

qsizetype FlagList::size() const {
    return CountryCount;
}

const QPixmap& FlagList::operator[](qsizetype row) const {
    if (m_flags.empty()) m_flags.resize(CountryCount);
    // The vector keeps its size once set, so returned references stay valid; at() throws for a row
    // outside it.
    QPixmap& flag = m_flags.at(row);
    if (flag.isNull()) flag = FlagPixmap(static_cast<int>(row));
    return flag;
}
