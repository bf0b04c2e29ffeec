#pragma once

#include <QtGlobal>

/// The two check numbers an online record carries beside its score. Both are computed in 32-bit
/// unsigned arithmetic and the result is read back as a signed number; the score server computes
/// the same two to accept a record, so neither may ever change.

/// (score * 2654435761 + 0x1F2E3D4C) xor 0xA5A5A5A5.
qint32 ScoreCheck1(qint32 score);
/// ((score xor 0x5A17C0DE) rotated left by 13 bits) * 40503 + 12345.
qint32 ScoreCheck2(qint32 score);
