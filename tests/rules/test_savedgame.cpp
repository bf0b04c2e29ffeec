/*
 * Tests saving a game from capture to disk and back. A Play makes moves, undos and redos on a real
 * History; SaveOf stores its current state there and captures it, WriteSavedGame turns that into
 * bytes, ReadSavedGame checks and decodes them, and ApplySavedGame puts them into another Play.
 * The later tests cover the file itself: its path, whole replacement, and setting a damaged file
 * aside under another name. Each test builds its own objects, so they share no state.
 */
#include "platform/core/AnsiCodec.h"
#include "game/core/SavedGame.h"
#include "platform/core/WholeFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {
/// What the writer does: keeps the current state in the history, then captures it.
SavedGameData SaveOf(History& history, const GameState& state) {
    // Saving can change the history passed in: in fullHistory its HistoryPos goes from 201 to 200.
    // The capture relies on the current state having been stored, so it comes second.
    KeepCurrentState(history, state);
    return CaptureSavedGame(history, state);
}

/// A game driven the way the window drives the history: each move logs its label and pushes
/// the state before it changes the board and adds its points; undo and redo restore records.
struct Play {
    GameState State;
    History Moves;
    int Made = 0;

    explicit Play(int seed = 0) { Deal(seed); }

    /// Every cell gets a kind that depends on the seed, stones and bonus balls included.
    void Deal(int seed) {
        // Cells count from 1. Kinds range over 0 to 26, and one more seed shifts every kind by 11
        // modulo 27: cell 1 holds 5 for seed 0 and 16 for seed 1. Boards of successive moves
        // therefore differ in every cell, and a mixed-up record is noticed.
        for (int k = 1; k <= kCellCount; ++k)
            State.BoardBalls[k].Kind = (k * 5 + seed * 11) % 27;
    }

    void Move(const QString& label = QStringLiteral("ja: "), int points = 150) {
        // The state goes into the history before Deal and the points change it, so the record
        // holds the board an undo must return to.
        Moves.StartNewLine(State, label);
        Deal(++Made);
        State.Score += points;
    }

    void Restore() {
        const THistoryRecord& rec = Moves.Records[Moves.HistoryPos];
        for (int k = 1; k <= kCellCount; ++k) {
            State.BoardBalls[k].Kind = rec.Cells[k - 1];
            // Only the kind comes from the record; hit and vanish marks belong to the board being
            // replaced and are cleared.
            State.BoardBalls[k].Hit = 0;
            State.BoardBalls[k].Vanish = 0;
        }
        State.Score = rec.Score;
    }

    void Undo() {
        // Push stores the current state for a later redo and moves HistoryPos one up, so stepping
        // back two lands one state earlier: from 3 the push goes to 4 and the subtraction to 2.
        // There must be a move to undo, or the index falls below 0 and the log has no last line.
        Moves.Push(State);
        Moves.HistoryPos -= 2;
        Restore();
        Moves.MoveLog.removeLast();
    }

    void Redo() {
        // The record above the current one already holds the state to return to, so nothing is
        // pushed. Call it only when CanRedo holds; the record's label puts back the log line that
        // Undo removed.
        ++Moves.HistoryPos;
        Restore();
        Moves.MoveLog.append(Ansi::toUnicode(Moves.Records[Moves.HistoryPos].MoveLabel()));
    }

    /// "m" a move, "u" an undo, "r" a redo.
    void Run(const QString& steps) {
        for (QChar step : steps) {
            if (step == QLatin1Char('m'))
                Move();
            else if (step == QLatin1Char('u'))
                Undo();
            else
                Redo();
        }
    }

    // Covers cells 1 to kCellCount, including those outside the board's columns and rows, so a
    // load is checked for the whole array.
    QList<int> Kinds() const {
        QList<int> kinds;
        for (int k = 1; k <= kCellCount; ++k)
            kinds.append(State.BoardBalls[k].Kind);
        return kinds;
    }
};

/// A file with the given header and `length` bytes in all (records filled with a pattern).
QByteArray RawFile(int level, int pos, int top, int columns, int rows, qsizetype length) {
    // A negative length gives an empty array. The filler 3 is a kind that limits later looks for
    // in the last cell.
    QByteArray bytes(std::max<qsizetype>(length, 0), '\x03');
    const int header[] = {level, pos, top, columns, rows};
    // A length under 5 cuts the header short instead of writing past the end; 4 leaves out the row
    // count.
    for (int i = 0; i < 5 && i < bytes.size(); ++i)
        bytes[i] = char(header[i]);
    return bytes;
}

// A file that cannot be opened reads as empty, so compare the result with content that is not.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

/// The saved game: its byte layout, round trips through the history, the full-score trailer,
/// damaged files, and writing the file whole.
class TestSavedGame : public QObject {
    Q_OBJECT
private slots:
    void layoutByteForByte() {
        SavedGameData d;
        d.Level = 2;
        d.HistoryPos = 1;
        d.HistoryTop = 2;
        d.Columns = 20;
        d.Rows = 3;
        d.Records.resize(3);
        for (int i = 0; i < 3; ++i) {
            d.Records[i].Score = 0x01020300 + i;
            for (int k = 0; k < kCellCount; ++k)
                d.Records[i].Cells[k] = uint8_t(k + i);
        }
        d.Records[0].LabelLength = 4;
        d.Records[0].Label = {'L', 'i', 'n', '7'};
        d.Records[1].LabelLength = 2; // stale bytes past the length are not written
        d.Records[1].Label = {'A', 'B', 'x', 'y'};

        const QByteArray f = WriteSavedGame(d);
        // Header 5, three records of 245, then the trailer: marker 8, count 4 and 4 for each
        // score. That is 5 + 735 + 24 = 764 bytes.
        QCOMPARE(f.size(), 5 + 3 * 245 + 8 + 4 + 3 * 4);
        QCOMPARE(f.left(5), QByteArray::fromHex("0201021403"));
        for (int i = 0; i < 3; ++i) {
            // A record is the score's low byte, 4 label bytes, then the 240 cells at offsets 5 to
            // 244. Cell 239 of record 2 holds 239 + 2 = 241.
            const QByteArray rec = f.mid(5 + 245 * i, 245);
            QCOMPARE(uint8_t(rec[0]), uint8_t(i));
            QCOMPARE(uint8_t(rec[5]), uint8_t(i));
            QCOMPARE(uint8_t(rec[244]), uint8_t(239 + i));
        }
        QCOMPARE(f.mid(5 + 1, 4), QByteArray("Lin7"));
        QCOMPARE(f.mid(5 + 245 + 1, 4), QByteArray("AB  "));
        QCOMPARE(f.mid(5 + 245 * 2 + 1, 4), QByteArray("    "));
        const QByteArray trailer = f.mid(SavedGame::RecordsEnd(2));
        QCOMPARE(trailer.left(8), QByteArray("DRBSCORE"));
        // Numbers are little-endian: the count 3, then each full score, 0x01020300 first.
        QCOMPARE(trailer.mid(8), QByteArray::fromHex("03000000"
                                                     "00030201"
                                                     "01030201"
                                                     "02030201"));
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("canUndo");
        QTest::addColumn<bool>("canRedo");
        QTest::newRow("new game") << "" << 0 << 0 << false << false;
        QTest::newRow("right after a move") << "mmm" << 3 << 3 << true << false;
        // Three moves leave HistoryPos at 3. The first undo stores the newest state in record 3
        // and leaves HistoryTop at 4, one past it; two undos bring HistoryPos to 1.
        QTest::newRow("after two undos") << "mmmuu" << 1 << 4 << true << true;
        // HistoryTop stays one past the newest state, so at position 3 of 4 nothing is left to
        // redo. Right after a move both are 3.
        QTest::newRow("after redoing to the newest state") << "mmmuurr" << 3 << 4 << true << false;
        QTest::newRow("undo back to the start") << "mmuu" << 0 << 3 << false << true;
        // The undo goes back to 2 with HistoryTop 4; the new move stores record 2, and both end at
        // 3.
        QTest::newRow("a move after an undo drops the redo states") << "mmmum" << 3 << 3 << true << false;
    }

    /// Saves, loads into another game, then walks redo to the end and undo to the start in
    /// both: every state the saved game could reach, the loaded one reaches too.
    void roundTrip() {
        QFETCH(QString, steps);
        QFETCH(int, pos);
        QFETCH(int, top);
        QFETCH(bool, canUndo);
        QFETCH(bool, canRedo);

        auto saved = std::make_unique<Play>();
        saved->State.GameLevel = 0;
        saved->State.BoardColumns = 17;
        saved->State.BoardRows = 11;
        saved->Run(steps);
        const QList<int> board = saved->Kinds();
        const int score = saved->State.Score;
        const QStringList log = saved->Moves.MoveLog;

        const SavedGameData data = SaveOf(saved->Moves, saved->State);
        QCOMPARE(saved->Moves.HistoryPos, pos);
        QCOMPARE(saved->Moves.HistoryTop, top);
        QCOMPARE(saved->Moves.MoveLog, log);
        const QByteArray file = WriteSavedGame(data);
        QCOMPARE(file.size(), 5 + 245 * (top + 1) + 12 + 4 * (top + 1));

        QString why;
        const std::optional<SavedGameData> read = ReadSavedGame(file, &why);
        QVERIFY2(read, qPrintable(why));
        QVERIFY(read->FullScores);

        // The target starts with another board and nine moves of its own, so anything the load
        // fails to replace shows in the comparisons below.
        auto loaded = std::make_unique<Play>(99);
        loaded->Run(QStringLiteral("mmmmmmmmm"));
        // Loading clears the hit and vanish marks but leaves the preview flag as it was; these
        // values let the checks below tell the two apart.
        loaded->State.Cell(2, 2).Preview = 1;
        loaded->State.Cell(3, 3).Hit = 1;
        loaded->State.Cell(3, 3).Vanish = 30;
        QVERIFY(ApplySavedGame(*read, loaded->State, loaded->Moves));

        QCOMPARE(loaded->State.GameLevel, 0);
        // The file holds no colour count, so it has to follow from the level: 7 for level 0.
        QCOMPARE(loaded->State.ColourCount, 7);
        QCOMPARE(loaded->State.BoardColumns, 17);
        QCOMPARE(loaded->State.BoardRows, 11);
        QCOMPARE(loaded->Moves.HistoryPos, pos);
        QCOMPARE(loaded->Moves.HistoryTop, top);
        QCOMPARE(loaded->Kinds(), board);
        QCOMPARE(loaded->State.Score, score);
        QCOMPARE(loaded->Moves.MoveLog, log);
        QCOMPARE(loaded->Moves.CanUndo(), canUndo);
        QCOMPARE(loaded->Moves.CanRedo(), canRedo);
        QCOMPARE(loaded->State.Cell(2, 2).Preview, uint8_t(1));
        QCOMPARE(loaded->State.Cell(3, 3).Hit, uint8_t(0));
        QCOMPARE(loaded->State.Cell(3, 3).Vanish, 0);

        // Going to the newest state first and then back to the oldest visits the whole history.
        // Undo itself writes into the history, so both games take the same steps in turn.
        while (saved->Moves.CanRedo()) {
            QVERIFY(loaded->Moves.CanRedo());
            saved->Redo();
            loaded->Redo();
            QCOMPARE(loaded->Kinds(), saved->Kinds());
            QCOMPARE(loaded->State.Score, saved->State.Score);
        }
        QVERIFY(!loaded->Moves.CanRedo());
        while (saved->Moves.CanUndo()) {
            QVERIFY(loaded->Moves.CanUndo());
            saved->Undo();
            loaded->Undo();
            QCOMPARE(loaded->Kinds(), saved->Kinds());
            QCOMPARE(loaded->State.Score, saved->State.Score);
        }
        QVERIFY(!loaded->Moves.CanUndo());
    }

    void newGameIsTwoHundredFiftyBytes() {
        auto p = std::make_unique<Play>();
        const QByteArray file = WriteSavedGame(SaveOf(p->Moves, p->State));
        QCOMPARE(file.left(5), QByteArray::fromHex("010000120c"));
        // The header and one record take 5 + 245 bytes; the trailer starts after them, and the 250
        // bytes alone are still a complete file.
        QCOMPARE(file.indexOf("DRBSCORE"), 250);
        const std::optional<SavedGameData> original = ReadSavedGame(file.left(250));
        QVERIFY(original);
        QCOMPARE(original->HistoryPos, 0);
        QCOMPARE(original->HistoryTop, 0);
    }

    void scoreAboveByte_data() {
        QTest::addColumn<bool>("originalLayout");
        QTest::addColumn<int>("score");
        QTest::newRow("with the trailer") << false << 300;
        // 300 is 256 + 44, and the record keeps only the low byte, so without the trailer the
        // score comes back as 44.
        QTest::newRow("original layout") << true << 44;
    }

    void scoreAboveByte() {
        QFETCH(bool, originalLayout);
        QFETCH(int, score);
        auto p = std::make_unique<Play>();
        p->Move(QStringLiteral("ja: "), 300);
        QByteArray file = WriteSavedGame(SaveOf(p->Moves, p->State));
        if (originalLayout) file.truncate(SavedGame::RecordsEnd(p->Moves.HistoryTop));
        const std::optional<SavedGameData> read = ReadSavedGame(file);
        QVERIFY(read);
        QCOMPARE(read->FullScores, !originalLayout);
        auto loaded = std::make_unique<Play>();
        QVERIFY(ApplySavedGame(*read, loaded->State, loaded->Moves));
        QCOMPARE(loaded->State.Score, score);
    }

    /// A trailer that does not belong to the records is ignored: the score bytes win.
    void damagedTrailer_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("score");

        SavedGameData d;
        d.HistoryPos = 1;
        d.HistoryTop = 1;
        d.Records.resize(2);
        d.Records[0].Score = 0;
        d.Records[1].Score = 300;
        const QByteArray good = WriteSavedGame(d);
        const qsizetype end = SavedGame::RecordsEnd(1);
        const auto patched = [&](qsizetype at, const QByteArray& bytes) {
            QByteArray f = good;
            f.replace(at, bytes.size(), bytes);
            return f;
        };
        QTest::newRow("valid") << good << 300;
        // The trailer scores begin at end + 12, so end + 16 is record 1. These bytes are -212; the
        // low byte 0x2c is 44 and agrees with the record, so the score is accepted.
        QTest::newRow("negative score kept whole")
            << patched(end + 16, QByteArray::fromHex("2cffffff")) << int(0xffffff2c);
        QTest::newRow("no trailer") << good.left(end) << 44;
        QTest::newRow("other marker") << patched(end, "DRBSCORF") << 44;
        QTest::newRow("count too small") << patched(end + 8, QByteArray::fromHex("01000000")) << 44;
        QTest::newRow("count too large") << patched(end + 8, QByteArray::fromHex("03000000")) << 44;
        QTest::newRow("cut short") << good.chopped(1) << 44;
        // The trailer has to end exactly where the file ends; one byte more and it is ignored.
        QTest::newRow("bytes after it") << good + '\0' << 44;
        // 0x12d is 301, whose low byte 45 is not the record's 44.
        QTest::newRow("score disagrees with its byte")
            << patched(end + 16, QByteArray::fromHex("2d010000")) << 44;
        QTest::newRow("junk after the records") << good.left(end) + "junk" << 44;
    }

    void damagedTrailer() {
        QFETCH(QByteArray, file);
        QFETCH(int, score);
        const std::optional<SavedGameData> read = ReadSavedGame(file);
        QVERIFY(read);
        QCOMPARE(read->Records[1].Score, score);
        QCOMPARE(read->Records[0].Score, 0);
    }

    void labels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("inFile");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("a move") << "ja: " << QByteArray("ja: ") << "ja: ";
        // Labels take exactly four bytes: shorter ones are filled with spaces, which stay after
        // loading, and longer ones are cut.
        QTest::newRow("three letters") << "AAA" << QByteArray("AAA ") << "AAA ";
        QTest::newRow("one letter") << "B" << QByteArray("B   ") << "B   ";
        QTest::newRow("stone row 10 keeps four") << "Lin10" << QByteArray("Lin1") << "Lin1";
        // One byte per letter in Windows-1250, so all four fit. The d is written as \x64 because a
        // plain d after \xF3 would be read as another hex digit.
        QTest::newRow("Polish letters") << "Łódź" << QByteArray("\xA3\xF3\x64\x9F") << "Łódź";
        QTest::newRow("Polish, short") << "źle" << QByteArray("\x9Fle ") << "źle ";
        QTest::newRow("outside the code page") << "日本" << QByteArray("??  ") << "??  ";
    }

    void labels() {
        QFETCH(QString, label);
        QFETCH(QByteArray, inFile);
        QFETCH(QString, loaded);
        auto p = std::make_unique<Play>();
        p->Move(label);
        const QByteArray file = WriteSavedGame(SaveOf(p->Moves, p->State));
        QCOMPARE(file.mid(5 + 1, 4), inFile);
        const std::optional<SavedGameData> read = ReadSavedGame(file);
        QVERIFY(read);
        auto q = std::make_unique<Play>();
        QVERIFY(ApplySavedGame(*read, q->State, q->Moves));
        QCOMPARE(q->Moves.MoveLog, QStringList{loaded});
    }

    /// Header values and lengths at and beyond the limits of a valid file.
    void limits_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        using SavedGame::RecordsEnd;
        QTest::newRow("new game") << RawFile(1, 0, 0, 18, 12, RecordsEnd(0)) << true;
        QTest::newRow("highest limits") << RawFile(2, 200, 200, 20, 12, RecordsEnd(200)) << true;
        QTest::newRow("lowest limits") << RawFile(0, 0, 0, 3, 3, RecordsEnd(0)) << true;
        QTest::newRow("longer than its records") << RawFile(1, 1, 2, 18, 12, RecordsEnd(2) + 7) << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("header cut") << RawFile(1, 0, 0, 18, 12, 4) << false;
        QTest::newRow("header only") << RawFile(1, 0, 0, 18, 12, 5) << false;
        // Files with one value out of range have at least the length their header asks for, so the
        // length cannot be what refuses them.
        QTest::newRow("level 3") << RawFile(3, 0, 0, 18, 12, RecordsEnd(0)) << false;
        QTest::newRow("level 255") << RawFile(255, 0, 0, 18, 12, RecordsEnd(0)) << false;
        QTest::newRow("pos above top") << RawFile(1, 5, 4, 18, 12, RecordsEnd(5)) << false;
        QTest::newRow("top 201") << RawFile(1, 0, 201, 18, 12, RecordsEnd(201)) << false;
        QTest::newRow("top 255") << RawFile(1, 0, 255, 18, 12, RecordsEnd(255)) << false;
        QTest::newRow("0 columns") << RawFile(1, 0, 0, 0, 12, RecordsEnd(0)) << false;
        QTest::newRow("2 columns") << RawFile(1, 0, 0, 2, 12, RecordsEnd(0)) << false;
        QTest::newRow("21 columns") << RawFile(1, 0, 0, 21, 12, RecordsEnd(0)) << false;
        QTest::newRow("2 rows") << RawFile(1, 0, 0, 18, 2, RecordsEnd(0)) << false;
        QTest::newRow("13 rows") << RawFile(1, 0, 0, 18, 13, RecordsEnd(0)) << false;
        QTest::newRow("ends inside the last record") << RawFile(1, 3, 3, 18, 12, RecordsEnd(3) - 1) << false;
        // Position 3 points at a record that is not there: the file stops after records 0 to 2,
        // though top is 9.
        QTest::newRow("ends before the current record") << RawFile(1, 3, 9, 18, 12, RecordsEnd(2)) << false;
    }

    void limits() {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        QString why;
        const std::optional<SavedGameData> read = ReadSavedGame(file, &why);
        QCOMPARE(read.has_value(), valid);
        if (!valid) {
            QVERIFY(!why.isEmpty());
            return;
        }
        // char may be signed, so a byte of 200 would read as -56 without the cast.
        QCOMPARE(read->Level, int(uint8_t(file[0])));
        QCOMPARE(read->HistoryPos, int(uint8_t(file[1])));
        QCOMPARE(int(read->Records.size()), read->HistoryTop + 1);
        // 3 is the filler byte of RawFile, so the last record was read to its final byte.
        QCOMPARE(read->Records.back().Cells.back(), uint8_t(3));
    }

    void writerAndApplyKeepTheLimits() {
        SavedGameData d;
        d.Records.resize(1);
        auto p = std::make_unique<Play>();
        p->Run(QStringLiteral("mm"));
        const QList<int> board = p->Kinds();
        // A bad value has to be turned away at both ends: the writer returns no bytes, and the
        // apply returns false.
        const auto refused = [&](const SavedGameData& bad) {
            return WriteSavedGame(bad).isEmpty() && !ApplySavedGame(bad, p->State, p->Moves);
        };
        for (int level : {-1, 3}) {
            SavedGameData bad = d;
            bad.Level = level;
            QVERIFY(refused(bad));
        }
        SavedGameData tooFew = d;
        tooFew.HistoryTop = 1;
        QVERIFY(refused(tooFew));
        SavedGameData columns = d;
        columns.Columns = 21;
        QVERIFY(refused(columns));
        // The refused loads must leave the game as it was, two moves in.
        QCOMPARE(p->Kinds(), board);
        QCOMPARE(p->Moves.HistoryPos, 2);
        QVERIFY(!SaveGameFile(QDir::temp().filePath(QStringLiteral("never.drb")), WriteSavedGame(columns)));
    }

    /// Only the hidden editor fills the history; a save then must still fit the file.
    void fullHistory() {
        auto p = std::make_unique<Play>();
        // 205 moves, four past the capacity of 201, where HistoryPos stops. The number is padded
        // to three digits to make each label exactly four bytes, the length the file keeps.
        for (int i = 0; i < History::kCapacity + 4; ++i)
            p->Move(QStringLiteral("m%1").arg(i, 3, 10, QLatin1Char('0')), 1);
        QCOMPARE(p->Moves.HistoryPos, History::kCapacity);
        const QList<int> board = p->Kinds();

        const SavedGameData atTop = SaveOf(p->Moves, p->State);
        QCOMPARE(atTop.HistoryPos, 200);
        QCOMPARE(atTop.HistoryTop, 200);
        QCOMPARE(p->Moves.HistoryPos, 200);
        QCOMPARE(p->Moves.HistoryTop, 200);
        QCOMPARE(p->Moves.MoveLog.size(), 200);
        QCOMPARE(p->Moves.MoveLog.last(), QStringLiteral("m204"));
        std::optional<SavedGameData> read = ReadSavedGame(WriteSavedGame(atTop));
        QVERIFY(read);
        QCOMPARE(*read, atTop);
        auto q = std::make_unique<Play>();
        QVERIFY(ApplySavedGame(*read, q->State, q->Moves));
        QCOMPARE(q->Kinds(), board);
        QCOMPARE(q->State.Score, History::kCapacity + 4);
        QCOMPARE(q->Moves.MoveLog.last(), QStringLiteral("m204"));

        // Back at 201 records and two undos below: HistoryTop 201 cannot be written; the newest
        // redo state goes, the current state and the one above it stay.
        p->Move(QStringLiteral("last"), 1);
        p->Undo();
        const QList<int> firstUndo = p->Kinds();
        p->Undo();
        QCOMPARE(p->Moves.HistoryTop, History::kCapacity);
        const QList<int> current = p->Kinds();
        const SavedGameData below = SaveOf(p->Moves, p->State);
        QCOMPARE(below.HistoryTop, 200);
        QCOMPARE(below.HistoryPos, 198);
        read = ReadSavedGame(WriteSavedGame(below));
        QVERIFY(read);
        QVERIFY(ApplySavedGame(*read, q->State, q->Moves));
        QCOMPARE(q->Kinds(), current);
        // From 198 one redo reaches 199, the state of the first undo. HistoryTop is 200, one past
        // it, so the undone last move can no longer be redone.
        QVERIFY(q->Moves.CanRedo());
        q->Redo();
        QCOMPARE(q->Kinds(), firstUndo);
        QVERIFY(!q->Moves.CanRedo());
    }

    void pathOfAPlayer() {
        QCOMPARE(SavedGamePath(QStringLiteral("/home/a/.local/share/Drubbo/"), 2),
                 QStringLiteral("/home/a/.local/share/Drubbo/Users/Save2.drb"));
        QCOMPARE(SavedGamePath(QStringLiteral("/opt/drubbo"), 5),
                 QStringLiteral("/opt/drubbo/Users/Save5.drb"));
    }

    void fileIsWrittenWhole() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = SavedGamePath(dir.path(), 1);
        QString why;
        QVERIFY(!SaveGameFile(path, "first", &why)); // the game never makes Users/ itself
        QVERIFY(!why.isEmpty());
        QVERIFY(!QFileInfo::exists(path));

        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Users")));
        QVERIFY(SaveGameFile(path, "a longer first content"));
        // The second content is shorter than the first, so leftover bytes of the first would show.
        QVERIFY(SaveGameFile(path, "second"));
        QCOMPARE(ReadAll(path), QByteArray("second"));
        QVERIFY(!SaveGameFile(path, QByteArray()));
        QCOMPARE(ReadAll(path), QByteArray("second"));
        // Hidden files are listed too, so a temporary file left beside the save would be found.
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Users"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Save1.drb")});
    }

    void damagedFileIsKeptAside() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Users")));
        const QString path = SavedGamePath(dir.path(), 3);
        // A fixed time makes the name predictable and lets two damaged files collide on the same
        // stamp.
        const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5));

        QVERIFY(WriteAll(path, "one"));
        const QString first = keepDamagedFileAside(path, when);
        QCOMPARE(first, path + QStringLiteral(".damaged-20240102-030405"));
        QVERIFY(WriteAll(path, "two"));
        const QString second = keepDamagedFileAside(path, when);
        QCOMPARE(second, first + QStringLiteral("-2"));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(ReadAll(first), QByteArray("one"));
        QCOMPARE(ReadAll(second), QByteArray("two"));
        QVERIFY(keepDamagedFileAside(path, when).isEmpty()); // nothing left to move
    }

    void loadingAPlayersFile() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Users")));
        const QString path = SavedGamePath(dir.path(), 4);

        SavedGameLoad load = LoadSavedGameFile(path);
        QCOMPARE(load.State, SavedGameLoad::Missing);

        auto p = std::make_unique<Play>();
        // The undo leaves a redo state in the file, so the comparison covers more than the current
        // board.
        p->Run(QStringLiteral("mmu"));
        const SavedGameData data = SaveOf(p->Moves, p->State);
        QVERIFY(SaveGameFile(path, WriteSavedGame(data)));
        load = LoadSavedGameFile(path);
        QCOMPARE(load.State, SavedGameLoad::Loaded);
        QCOMPARE(load.Data, data);

        // 250 bytes fit a header with top 0, so only level 7 makes this file damaged.
        const QByteArray damaged = RawFile(7, 0, 0, 18, 12, 250);
        QVERIFY(WriteAll(path, damaged));
        load = LoadSavedGameFile(path);
        QCOMPARE(load.State, SavedGameLoad::Damaged);
        QVERIFY(load.Why.contains(QStringLiteral("level 7")));
        // Loading a damaged file moves it away, bytes unchanged, and KeptAside says where.
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(ReadAll(load.KeptAside), damaged);

        // The player's next save finds the name free.
        QVERIFY(SaveGameFile(path, WriteSavedGame(data)));
        QCOMPARE(LoadSavedGameFile(path).State, SavedGameLoad::Loaded);
    }
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_savedgame.moc"
