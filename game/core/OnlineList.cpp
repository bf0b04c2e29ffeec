#include "game/core/OnlineList.h"

#include "platform/core/AnsiCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

QString CsvField(const QString& line, int n) {
    // Walks to the field rather than splitting the line: a reply may hold many thousands of lines.
    if (n < 1) return {};
    qsizetype from = 0;
    for (int k = 1; k < n; ++k) {
        from = line.indexOf(u',', from);
        if (from < 0) return {};
        ++from;
    }
    const qsizetype to = line.indexOf(u',', from);
    return line.mid(from, to < 0 ? -1 : to - from);
}

namespace OnlineList {
namespace {

std::optional<qint32> DecimalPoints(const QString& line) {
    // An optional sign and ASCII digits only: no spaces, no other digits.
    const QString field = CsvField(line, 2);
    const qsizetype sign = field.startsWith(u'+') || field.startsWith(u'-') ? 1 : 0;
    if (field.size() == sign) return std::nullopt;
    for (qsizetype i = sign; i < field.size(); ++i)
        if (field[i] < u'0' || field[i] > u'9') return std::nullopt;
    bool ok = false;
    const qint32 points = field.toInt(&ok, 10);
    return ok ? std::optional(points) : std::nullopt;
}

} // namespace

QStringList ReplyLines(const QByteArray& body) {
    // Only a byte-order mark chooses Unicode; the decoder drops the mark.
    QString text;
    if (body.startsWith("\xEF\xBB\xBF"))
        text = QStringDecoder(QStringConverter::Utf8).decode(body);
    else if (body.startsWith("\xFF\xFE"))
        text = QStringDecoder(QStringConverter::Utf16LE).decode(body);
    else if (body.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringConverter::Utf16BE).decode(body);
    else
        text = Ansi::toUnicode(body);
    if (text.isEmpty()) return {};
    // By hand, not by a regular expression: one refuses text holding a lone surrogate, which a
    // UTF-16 reply may carry, and would leave its breaks inside the lines.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool FillWindow(TScoreList& list, const QStringList& lines, qint32 score) {
    const qsizetype players = lines.size() - 1; // the last line is the count
    qsizetype below = -1;
    for (qsizetype i = 0; i < players && below < 0; ++i) {
        const auto points = DecimalPoints(lines[i]);
        if (!points) return false;
        if (*points < score) below = i;
    }
    if (below < 0) return false;

    // Above the eleventh line the window ends just above it, so every row holds at least the score.
    const qsizetype first = below >= 11 ? below - 10 : 0;
    if (first + 10 > players) return false;
    for (qsizetype i = first; i < first + 10; ++i)
        if (!DecimalPoints(lines[i])) return false;

    for (int r = 1; r <= 10; ++r) {
        const QString& line = lines[first + r - 1];
        TScore& row = list[r];
        row.Place = CsvField(line, 1);
        row.Points = CsvField(line, 2);
        row.Name = CsvField(line, 3);
        row.Online4 = CsvField(line, 4);
        row.Country = CsvField(line, 5);
        row.Online6 = CsvField(line, 6);
    }
    return true;
}

QString CountText(const QStringList& lines, qsizetype maxChars) {
    if (lines.isEmpty()) return {};
    const QString& last = lines.last();
    if (last.size() <= maxChars) return last;
    qsizetype length = std::max<qsizetype>(maxChars, 0);
    if (length > 0 && last.at(length - 1).isHighSurrogate()) --length;
    return last.left(length);
}

} // namespace OnlineList
