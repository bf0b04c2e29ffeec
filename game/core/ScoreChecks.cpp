#include "game/core/ScoreChecks.h"

#include <bit>
#include <cstdint>

qint32 ScoreCheck1(qint32 score) {
    const uint32_t s = static_cast<uint32_t>(score);
    return static_cast<qint32>((s * 2654435761u + 0x1F2E3D4Cu) ^ 0xA5A5A5A5u);
}

qint32 ScoreCheck2(qint32 score) {
    const uint32_t s = static_cast<uint32_t>(score);
    return static_cast<qint32>(std::rotl(s ^ 0x5A17C0DEu, 13) * 40503u + 12345u);
}
