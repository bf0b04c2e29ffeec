#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

/// The flag of a country row on a fresh white field, so that Nepal's see-through corners
/// show white (null for a row out of range).
QPixmap FlagPixmap(int row);

/// An icon of a country row's flag that makes the flag only when first drawn: the country
/// list holds hundreds of them, and most are never seen.
QIcon FlagIcon(int row);

/// The flags of the country rows, in table order, each made when first asked for.
class FlagList {
public:
    qsizetype size() const;
    const QPixmap& operator[](qsizetype row) const;

private:
    mutable std::vector<QPixmap> m_flags;
};

/// The flags every window that shows a country draws from.
extern FlagList ImageFlag;
