#include "game/core/SavedGame.h"

#include "platform/core/AnsiCodec.h"
#include "platform/core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

Q_LOGGING_CATEGORY(lcSavedGame, "drubbo.savedgame", QtWarningMsg)

using namespace SavedGame;

namespace {

constexpr int kTrailerHead = kTrailerMarkerSize + 4; // marker and count

/// Size of a file with the trailer; nothing the writer makes is larger than this for 201 records.
constexpr qsizetype FileSizeWithTrailer(int historyTop) {
    return RecordsEnd(historyTop) + kTrailerHead + 4 * qsizetype(historyTop + 1);
}
constexpr qsizetype kLargestWrittenFile = FileSizeWithTrailer(kMaxHistoryTop);

/// The header's limits; the records are checked apart, as the reader has no records yet.
QString CheckHeader(const SavedGameData& d) {
    if (d.Level < 0 || d.Level > 2) return QStringLiteral("level %1 is outside 0..2").arg(d.Level);
    if (d.HistoryTop < 0 || d.HistoryTop > kMaxHistoryTop)
        return QStringLiteral("HistoryTop %1 is outside 0..%2").arg(d.HistoryTop).arg(kMaxHistoryTop);
    if (d.HistoryPos < 0 || d.HistoryPos > d.HistoryTop)
        return QStringLiteral("HistoryPos %1 is outside 0..HistoryTop %2")
            .arg(d.HistoryPos)
            .arg(d.HistoryTop);
    if (d.Columns < 3 || d.Columns > kMaxColumns)
        return QStringLiteral("%1 columns are outside 3..%2").arg(d.Columns).arg(kMaxColumns);
    if (d.Rows < 3 || d.Rows > kMaxRows)
        return QStringLiteral("%1 rows are outside 3..%2").arg(d.Rows).arg(kMaxRows);
    return {};
}

void AppendLE32(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

/// The four label bytes as the file holds them: positions past the label's length are spaces.
std::array<char, 4> FileLabel(const THistoryRecord& rec) {
    std::array<char, 4> label;
    label.fill(' ');
    std::copy_n(rec.Label.begin(), std::min<int>(rec.LabelLength, 4), label.begin());
    return label;
}

/// The full scores of a trailer that belongs to these records, if there is one. It must
/// fill the rest of the file exactly, count one score per record, and agree with every
/// record's score byte; anything else is a stale or damaged trailer and the bytes win.
bool ReadTrailer(const uchar* p, qsizetype size, SavedGameData& data) {
    const qsizetype end = RecordsEnd(data.HistoryTop);
    const int count = data.HistoryTop + 1;
    if (size == end) return false; // the original layout
    if (size != FileSizeWithTrailer(data.HistoryTop) ||
        std::memcmp(p + end, kTrailerMarker, kTrailerMarkerSize) != 0 ||
        qFromLittleEndian<uint32_t>(p + end + kTrailerMarkerSize) != uint32_t(count)) {
        qCInfo(lcSavedGame) << "bytes after the last record are no score trailer; using the score bytes";
        return false;
    }
    std::vector<int32_t> scores(count);
    for (int i = 0; i < count; ++i) {
        scores[i] = qFromLittleEndian<int32_t>(p + end + kTrailerHead + 4 * i);
        if (uint8_t(scores[i] & 0xff) != uint8_t(data.Records[i].Score)) {
            qCInfo(lcSavedGame) << "score trailer disagrees with record" << i << "; using the score bytes";
            return false;
        }
    }
    for (int i = 0; i < count; ++i)
        data.Records[i].Score = scores[i];
    return true;
}

} // namespace

bool operator==(const SavedGameData& a, const SavedGameData& b) {
    if (a.Level != b.Level || a.HistoryPos != b.HistoryPos || a.HistoryTop != b.HistoryTop ||
        a.Columns != b.Columns || a.Rows != b.Rows || a.Records.size() != b.Records.size())
        return false;
    return std::equal(a.Records.begin(), a.Records.end(), b.Records.begin(),
                      [](const THistoryRecord& x, const THistoryRecord& y) {
                          return x.Score == y.Score && FileLabel(x) == FileLabel(y) && x.Cells == y.Cells;
                      });
}

QString SavedGame::CheckLimits(const SavedGameData& data) {
    const QString header = CheckHeader(data);
    if (!header.isEmpty()) return header;
    if (data.Records.size() != size_t(data.HistoryTop) + 1)
        return QStringLiteral("%1 records for HistoryTop %2").arg(data.Records.size()).arg(data.HistoryTop);
    return {};
}

void KeepCurrentState(History& history, const GameState& state) {
    // A push into a full history drops record 0, which moves every index down by one.
    const int shift = history.HistoryPos >= History::kCapacity ? 1 : 0;
    const int top = history.HistoryTop - shift;
    history.Push(state);
    history.HistoryPos -= 1;
    history.HistoryTop = top;
}

SavedGameData CaptureSavedGame(const History& history, const GameState& state) {
    SavedGameData data;
    data.Level = state.GameLevel;
    data.Columns = state.BoardColumns;
    data.Rows = state.BoardRows;
    data.HistoryPos = history.HistoryPos;
    // Record HistoryTop itself is never restored; a file has room for records 0..200 only.
    data.HistoryTop = std::min(history.HistoryTop, kMaxHistoryTop);
    data.Records.assign(history.Records.begin(), history.Records.begin() + data.HistoryTop + 1);
    return data;
}

QByteArray WriteSavedGame(const SavedGameData& data) {
    const QString bad = CheckLimits(data);
    if (!bad.isEmpty()) {
        qCWarning(lcSavedGame) << "not writing a saved game:" << bad;
        return {};
    }
    QByteArray out;
    out.reserve(FileSizeWithTrailer(data.HistoryTop));
    for (int v : {data.Level, data.HistoryPos, data.HistoryTop, data.Columns, data.Rows})
        out.append(char(v));
    for (const THistoryRecord& rec : data.Records) {
        out.append(char(rec.Score & 0xff));
        out.append(FileLabel(rec).data(), 4);
        out.append(reinterpret_cast<const char*>(rec.Cells.data()), kCellCount);
    }
    out.append(kTrailerMarker, kTrailerMarkerSize);
    AppendLE32(out, uint32_t(data.Records.size()));
    for (const THistoryRecord& rec : data.Records)
        AppendLE32(out, uint32_t(rec.Score));
    return out;
}

std::optional<SavedGameData> ReadSavedGame(const QByteArray& bytes, QString* why) {
    const auto refuse = [why](const QString& reason) -> std::optional<SavedGameData> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (bytes.size() < kHeaderSize)
        return refuse(QStringLiteral("the file has %1 bytes, fewer than its header").arg(bytes.size()));

    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    SavedGameData data;
    data.Level = p[0];
    data.HistoryPos = p[1];
    data.HistoryTop = p[2];
    data.Columns = p[3];
    data.Rows = p[4];
    const QString bad = CheckHeader(data);
    if (!bad.isEmpty()) return refuse(bad);
    if (bytes.size() < RecordsEnd(data.HistoryTop))
        return refuse(QStringLiteral("the file has %1 bytes, its %2 records need %3")
                          .arg(bytes.size())
                          .arg(data.HistoryTop + 1)
                          .arg(RecordsEnd(data.HistoryTop)));

    data.Records.resize(data.HistoryTop + 1);
    for (int i = 0; i <= data.HistoryTop; ++i) {
        const uchar* r = p + kHeaderSize + qsizetype(kRecordSize) * i;
        THistoryRecord& rec = data.Records[i];
        rec.Score = r[0];
        // The length is not stored: a label comes back as all four positions.
        rec.LabelLength = 4;
        std::memcpy(rec.Label.data(), r + 1, 4);
        std::memcpy(rec.Cells.data(), r + 5, kCellCount);
    }
    data.FullScores = ReadTrailer(p, bytes.size(), data);
    return data;
}

bool ApplySavedGame(const SavedGameData& data, GameState& state, History& history) {
    const QString bad = CheckLimits(data);
    if (!bad.isEmpty()) {
        qCWarning(lcSavedGame) << "not loading a saved game:" << bad;
        return false;
    }
    state.GameLevel = data.Level;
    state.PlayedLevel = data.Level;
    state.ColourCount = ColourCountOfLevel(data.Level);
    state.BoardColumns = data.Columns;
    state.BoardRows = data.Rows;
    history.HistoryPos = data.HistoryPos;
    history.HistoryTop = data.HistoryTop;
    std::copy(data.Records.begin(), data.Records.end(), history.Records.begin());

    RestoreRecord(data.Records[data.HistoryPos], state);

    history.MoveLog.clear();
    for (int i = 0; i < data.HistoryPos; ++i)
        history.MoveLog.append(Ansi::toUnicode(data.Records[i].MoveLabel()));
    return true;
}

QString SavedGamePath(const QString& dataFolder, int player) {
    QString folder = dataFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("Users/Save%1.drb").arg(player);
}

bool SaveGameFile(const QString& path, const QByteArray& bytes, QString* why) {
    QString reason = QStringLiteral("nothing to write");
    if (!bytes.isEmpty() && writeWholeFile(path, bytes, &reason)) return true;
    qCWarning(lcSavedGame) << "cannot save" << path << ":" << reason;
    if (why) *why = reason;
    return false;
}

SavedGameLoad LoadSavedGameFile(const QString& path) {
    SavedGameLoad result;
    const QFileInfo info(path);
    if (!info.exists()) return result;
    if (info.isFile()) {
        // One byte more than the writer ever makes is enough: a longer file can have no trailer,
        // and the records of a valid file all lie within it.
        const std::optional<QByteArray> read = readRegularFile(path, kLargestWrittenFile + 1, &result.Why);
        if (!read) {
            result.State = SavedGameLoad::Unreadable;
            return result;
        }
        if (std::optional<SavedGameData> data = ReadSavedGame(*read, &result.Why)) {
            result.State = SavedGameLoad::Loaded;
            result.Data = std::move(*data);
            return result;
        }
    } else {
        // A folder or a named pipe in its place holds no game, now or later: it goes aside as a
        // damaged file does, or the slot could never be played or saved again.
        result.Why = QStringLiteral("not a regular file");
    }
    result.State = SavedGameLoad::Damaged;
    result.KeptAside = keepDamagedFileAside(path);
    if (result.KeptAside.isEmpty())
        qCWarning(lcSavedGame) << "refused" << path << ":" << result.Why << "; it could not be kept aside";
    else
        qCWarning(lcSavedGame) << "refused" << path << ":" << result.Why << "; kept as" << result.KeptAside;
    return result;
}
