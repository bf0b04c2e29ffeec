#pragma once

#include <QImage>
#include <QString>

/// What an online record is built from: the best score of one colour count and who made it.
struct OnlineRecordFields {
    qint32 Score = 0;
    int Level = 0; ///< 0 (7 colours), 1 (5) or 2 (3)
    QString Version;
    QString CountryName;
    QString CountryCode; ///< written in lower case
    QString PlayerName;
    QString PlayerYear;
    QString Photo; ///< PhotoText of the player's photo
};

/// `OnlineRecord`: the record as it is stored and uploaded, eleven fields joined by "|":
/// score, level, version, country name, country code, name, year, the two check numbers, an
/// empty field and the photo. A "|" the player typed into a text field becomes "/", so the
/// server never reads a field in the wrong place.
QString OnlineRecord(const OnlineRecordFields& fields);

/// The best score a stored record holds: its text before the first "|". 0 when there is no
/// record, no "|", or that text is not a number.
qint32 StoredBest(const QString& record);

/// The photo as the record carries it: an 80 by 80 colour JPEG of quality 90, white with the
/// photo stretched over it, written as upper-case hexadecimal. A null photo leaves it white.
QString PhotoText(const QImage& photo);
