// Feeds arbitrary bytes to the online list's reader as a server's reply (the first four bytes are
// the current score). Whatever it makes of them: lines hold no line break, a refused reply leaves
// the rows as they were, a window is ten consecutive player lines with decimal points around the
// score, and the count shows only as a short number.
#include "game/core/OnlineList.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool SameRows(const TScoreList& a, const TScoreList& b) {
    for (size_t r = 0; r < a.size(); ++r) {
        const TScore &x = a[r], &y = b[r];
        if (x.Place != y.Place || x.Name != y.Name || x.Points != y.Points || x.Online4 != y.Online4 ||
            x.Country != y.Country || x.Online6 != y.Online6 || x.Spare != y.Spare || x.Colours != y.Colours)
            return false;
    }
    return true;
}

/// Row r of the window is line first + r - 1, field by field.
bool RowsAreLines(const TScoreList& rows, const QStringList& lines, qsizetype first) {
    for (int r = 1; r <= 10; ++r) {
        const QString& line = lines[first + r - 1];
        if (rows[r].Place != CsvField(line, 1) || rows[r].Points != CsvField(line, 2) ||
            rows[r].Name != CsvField(line, 3) || rows[r].Country != CsvField(line, 5))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    qint32 score = 0;
    std::memcpy(&score, data, sizeof score);
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));

    const QStringList lines = OnlineList::ReplyLines(body);
    for (const QString& line : lines)
        if (line.contains(u'\r') || line.contains(u'\n')) std::abort();

    const TScoreList before = DefaultScoreList();
    TScoreList rows = before;
    if (!OnlineList::FillWindow(rows, lines, score)) {
        if (!SameRows(rows, before)) std::abort();
    } else {
        // Ten player lines in a row (never the count line), each with decimal points.
        qsizetype first = 0;
        while (first + 10 < lines.size() && !RowsAreLines(rows, lines, first))
            ++first;
        if (first + 10 >= lines.size()) std::abort();
        bool below = false;
        for (int r = 1; r <= 10; ++r) {
            bool ok = false;
            const qint32 points = rows[r].Points.toInt(&ok, 10);
            if (!ok) std::abort();
            below = below || points < score;
        }
        // A window taken from further down ends just above the first line below the score.
        if (first > 0 && below) std::abort();
    }

    // The count line is kept as written, up to the bound.
    const QString count = OnlineList::CountText(lines);
    if (count.size() > OnlineList::kCountChars || (!lines.isEmpty() && !lines.last().startsWith(count)))
        std::abort();
    return 0;
}
