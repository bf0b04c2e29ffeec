#pragma once

#include <QByteArray>
#include <QtEndian>

/// Appends numbers in little-endian order, as the BMP and WAV files we write want them.
inline void put16(QByteArray& out, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 2);
}

inline void put32(QByteArray& out, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), 4);
}
