/*
 * Tests a registry kept in a text file, by writing through Registry objects and checking both the
 * bytes of registry.reg and what is read back after RegistryStore drops its memory with reload().
 * The Registry objects share the one RegistryStore instance, so a fresh TempRegistry is set up and
 * torn down around each test run. Changes come in bursts that hold a lock file until the event
 * loop turns, which is why many tests call processEvents() before they inspect the folder or let
 * another writer in. Tests of two running copies start this same program again with a special
 * argument, and main() then writes values instead of running tests. Errors raised while events are
 * handled, outside the reach of a test's own try block, are collected by the application class.
 */
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/RegistryTree.h"
#include "tests/common/UnusualFile.h"
#include "tests/common/TempRegistry.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <thread>

#include <cerrno>
#include <cstring>

/// Stands in for the programs' default error handler: keeps the errors that escape events.
class ErrorCatchingApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;
    // Qt does not let exceptions pass through its event loop, so an error thrown by a delayed
    // write must be caught here, around the delivery of the single event. The message is kept for
    // the test to compare, and false reports the event as not handled. Other exception types still
    // pass through.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QCoreApplication::notify(receiver, event);
        } catch (const ERegistryException& e) {
            errors << e.message();
            return false;
        }
    }
    // Grows for as long as the program runs, so a test that compares it has to clear it first, as
    // atomicWrite() does.
    QStringList errors;
};

namespace {

// Ends in a backslash, so tests can append a sub-key name directly, as in kMain + "Spare".
// kPlayer1 has no trailing backslash, so between them the two constants cover both spellings of a
// path.
const QString kMain = QStringLiteral("\\Software\\Drubbo\\");
const QString kPlayer1 = QStringLiteral("\\Software\\Drubbo\\1");
// Holds just the first line and its line end. Text that follows adds its own blank line where the
// exact layout of the file matters.
const QByteArray kHeader = "Windows Registry Editor Version 5.00\n";

} // namespace

// The private slots are the tests, found by name through the code moc generates. A slot whose name
// ends in _data fills the table of rows for the slot without that ending, which then runs once for
// each row and takes its columns with QFETCH.
class TestRegistry : public QObject {
    Q_OBJECT

private:
    // Owns the folder and file of the current run. It is replaced in init() and released in
    // cleanup(), so no row sees what an earlier row wrote.
    std::unique_ptr<TempRegistry> m_registry;
    // Only starts the process and returns. The caller owns the QProcess and must keep it alive and
    // wait for it, which lets a test go on writing meanwhile.
    void startOtherCopy(QProcess& process, const QString& prefix, int count);
    // Starts the other copy and waits until it ends. True means that it ended normally with exit
    // code 0, so all its values were accepted.
    bool runOtherCopy(const QString& prefix, int count);
    QString folder() const { return m_registry->Folder(); }
    QString file() const { return m_registry->File(); }
    // QVERIFY returns from this helper alone: a write that fails marks the test as failed, but the
    // calling test function still goes on to its next line.
    void writeFile(const QByteArray& bytes) { QVERIFY(m_registry->Write(bytes)); }
    QByteArray readFile() const { return m_registry->Read(); }
    QStringList folderEntries() const {
        // A burst of changes holds the lock file until the event loop turns.
        QCoreApplication::processEvents();
        // Hidden entries are included so that a temporary file whose name starts with a dot shows
        // up too. Without QDir::System, pipes and sockets are left out on Unix, so a test that
        // cares about those makes its own listing.
        return QDir(folder()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QStringList keptAside; ///< "file|kept as" of every notice
    // Called only by tests that expect a file to be set aside. The callback captures this test
    // object while the store lives on after the test, so cleanup() has to take it out again.
    void recordNotices() {
        RegistryStore::instance().setKeptAsideNotice(
            [this](const QString& f, const QString& keptAs) { keptAside << f + u'|' + keptAs; });
    }

private slots:
    // Qt Test calls this before each test function and, for tests with data, before each row.
    void init() {
        // The folder does not exist yet: the first write must create it.
        m_registry = std::make_unique<TempRegistry>();
        QVERIFY(m_registry->IsValid());
    }
    // Runs after a failed test as well. The notice goes first, so that nothing the store does
    // while the temporary registry is torn down can add to the list.
    void cleanup() {
        RegistryStore::instance().setKeptAsideNotice({});
        keptAside.clear();
        m_registry.reset();
    }

    // Each row gives a value and the exact line it must become in the file. Quotes and backslashes
    // gain a backslash, line breaks become \n and \r, and numbers are eight lower-case hex digits.
    // The column that does not fit the row's kind, text or number, is a filler and is not used.
    void roundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("line");

        QTest::newRow("plain text") << "User1Name" << false << "Ala" << 0 << "\"User1Name\"=\"Ala\"";
        QTest::newRow("quotes") << "User1Name" << false << "Say \"hi\"" << 0
                                << "\"User1Name\"=\"Say \\\"hi\\\"\"";
        QTest::newRow("backslashes") << "N0" << false << "C:\\Games\\Drubbo\\" << 0
                                     << "\"N0\"=\"C:\\\\Games\\\\Drubbo\\\\\"";
        QTest::newRow("polish letters") << "ECountry" << false << "Zażółć gęślą jaźń ĄĘŁÓŚŹŻĆŃ" << 0
                                        << "\"ECountry\"=\"Zażółć gęślą jaźń ĄĘŁÓŚŹŻĆŃ\"";
        QTest::newRow("line break") << "N1" << false << "a\nb\r" << 0 << "\"N1\"=\"a\\nb\\r\"";
        QTest::newRow("empty text") << "NP0" << false << "" << 0 << "\"NP0\"=\"\"";
        // The value with an empty name is the key's default value, written as a bare @ without
        // quotes.
        QTest::newRow("default value") << "" << false << "x" << 0 << "@=\"x\"";
        QTest::newRow("quote in name") << "Na\"me" << true << "" << 5 << "\"Na\\\"me\"=dword:00000005";
        QTest::newRow("one") << "LastUser" << true << "" << 1 << "\"LastUser\"=dword:00000001";
        // Negative numbers are stored as their 32-bit two's complement: -1 becomes ffffffff and
        // INT_MIN becomes 80000000. The sign has to come back on reading, which the second half of
        // the test checks.
        QTest::newRow("minus one") << "Punkty" << true << "" << -1 << "\"Punkty\"=dword:ffffffff";
        QTest::newRow("lowest") << "Punkty" << true << "" << INT_MIN << "\"Punkty\"=dword:80000000";
        QTest::newRow("highest") << "Punkty" << true << "" << INT_MAX << "\"Punkty\"=dword:7fffffff";
    }
    // Checks the two directions separately. The raw line is compared first, so a writer and a
    // reader that share the same mistake cannot agree with each other unnoticed.
    void roundTrip() {
        QFETCH(QString, name);
        QFETCH(bool, isNumber);
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(QString, line);

        Registry writer;
        QVERIFY(writer.OpenKey(kPlayer1, true));
        if (isNumber)
            writer.WriteInteger(name, number);
        else
            writer.WriteString(name, text);
        writer.CloseKey();

        const QStringList lines = QString::fromUtf8(readFile()).split(u'\n');
        // Compares whole lines rather than looking for a substring, so extra characters before or
        // after the value fail the test. The full file is printed on failure.
        QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));

        // Makes the reader take the value from the file. Without it the check could be met from
        // memory and would say nothing about parsing.
        RegistryStore::instance().reload();
        Registry reader;
        QVERIFY(reader.OpenKey(kPlayer1, false));
        QVERIFY(reader.ValueExists(name));
        if (isNumber)
            QCOMPARE(reader.ReadInteger(name), number);
        else
            QCOMPARE(reader.ReadString(name), text);
    }

    // Fixes the whole file byte for byte: a blank line before each key, parents listed before
    // their sub-keys even when they hold no values, and values in name order. GrafikError is
    // written after User1Name but stands before it. The number 450 is 1*256 + 12*16 + 2, hence
    // 000001c2.
    void fileLayout() {
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, true));
        reg.WriteString(QStringLiteral("User1Name"), QStringLiteral("Ala"));
        reg.WriteBool(QStringLiteral("GrafikError"), true);
        QVERIFY(reg.OpenKey(kPlayer1, true));
        reg.WriteInteger(QStringLiteral("P0"), 450);
        QCOMPARE(readFile(), kHeader + "\n[HKEY_CURRENT_USER\\Software]\n"
                                       "\n[HKEY_CURRENT_USER\\Software\\Drubbo]\n"
                                       "\"GrafikError\"=dword:00000001\n"
                                       "\"User1Name\"=\"Ala\"\n"
                                       "\n[HKEY_CURRENT_USER\\Software\\Drubbo\\1]\n"
                                       "\"P0\"=dword:000001c2\n");
    }

    // Missing data is treated differently by kind: absent text reads as an empty string, while an
    // absent number or bool is an error. Nothing is converted between text and numbers either, so
    // the text "12" is refused as an integer. Rows that expect an error leave the expected value
    // invalid.
    void readRules_data() {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("error");

        QTest::newRow("text") << "string"
                              << "Text" << QVariant("12") << "";
        QTest::newRow("missing text reads empty") << "string"
                                                  << "Missing" << QVariant("") << "";
        QTest::newRow("number") << "integer"
                                << "Number" << QVariant(-12) << "";
        QTest::newRow("missing number") << "integer"
                                        << "Missing" << QVariant() << "Failed to get data for 'Missing'";
        QTest::newRow("text read as number") << "integer"
                                             << "Text" << QVariant() << "Invalid data type for 'Text'";
        QTest::newRow("number read as text") << "string"
                                             << "Number" << QVariant() << "Invalid data type for 'Number'";
        QTest::newRow("any non-zero is true") << "bool"
                                              << "Flag" << QVariant(true) << "";
        QTest::newRow("zero is false") << "bool"
                                       << "Off" << QVariant(false) << "";
        QTest::newRow("missing bool") << "bool"
                                      << "Missing" << QVariant() << "Failed to get data for 'Missing'";
        QTest::newRow("text read as bool") << "bool"
                                           << "Text" << QVariant() << "Invalid data type for 'Text'";
    }
    void readRules() {
        QFETCH(QString, read);
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        QFETCH(QString, error);

        // Number is fffffff4, which is 2^32 - 12 and so reads as -12. Flag is 2, to show that a
        // bool need not be exactly 1, and Off has a single digit, to show that fewer than eight
        // are accepted.
        writeFile(kHeader +
                  "\n[HKEY_CURRENT_USER\\Software\\Drubbo]\n"
                  "\"Text\"=\"12\"\n\"Number\"=dword:fffffff4\n\"Flag\"=dword:00000002\n\"Off\"=dword:0\n");
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, false));
        try {
            QVariant got;
            if (read == u"string")
                got = reg.ReadString(name);
            else if (read == u"integer")
                got = reg.ReadInteger(name);
            else
                got = reg.ReadBool(name);
            // Reached only if the read did not throw, so a row that expects an error fails here.
            QVERIFY2(error.isEmpty(), "no error raised");
            QCOMPARE(got, expected);
        } catch (const ERegistryException& e) {
            // Serves unexpected errors as well: in such a row the expected text is empty, so the
            // comparison fails and shows the message.
            QCOMPARE(e.message(), error);
        }
    }

    // Walks one Registry object through its states: nothing open, open for writing, open after a
    // failed attempt, read-only and closed. The steps build on each other, so moving one changes
    // what the later ones check.
    void openAndClose() {
        Registry reg;
        QVERIFY(!reg.KeyExists(kMain));
        // The second argument says whether a missing key may be created. With false the open
        // fails, and the check of the file further down shows that the attempt left nothing on
        // disk.
        QVERIFY(!reg.OpenKey(kMain, false));
        QCOMPARE(reg.CurrentPath(), QString());
        // Nothing open: every value is absent and writes are refused.
        QVERIFY(!reg.ValueExists(QStringLiteral("User1Name")));
        QCOMPARE(reg.ReadString(QStringLiteral("User1Name")), QString());
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteString(QStringLiteral("User1Name"), "x"));
        QVERIFY(!QFile::exists(file()));

        QVERIFY(reg.OpenKey(kPlayer1, true));
        // The path is reported without the backslashes at either end and without the root key's
        // name.
        QCOMPARE(reg.CurrentPath(), QStringLiteral("Software\\Drubbo\\1"));
        QVERIFY(reg.KeyExists(QStringLiteral("\\Software")));
        QVERIFY(reg.KeyExists(kMain));
        reg.WriteInteger(QStringLiteral("P0"), 7);

        // A failed open leaves nothing open.
        QVERIFY(!reg.OpenKey(QStringLiteral("\\Software\\Drubbo\\2"), false));
        QVERIFY(!reg.ValueExists(QStringLiteral("P0")));

        QVERIFY(reg.OpenKeyReadOnly(kPlayer1));
        QCOMPARE(reg.ReadInteger(QStringLiteral("P0")), 7);
        // A read-only key refuses changes in two ways: writing throws, while deleting a value only
        // returns false. Code that deletes has to look at the result.
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteInteger(QStringLiteral("P0"), 8));
        QVERIFY(!reg.DeleteValue(QStringLiteral("P0")));
        reg.CloseKey();
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteInteger(QStringLiteral("P0"), 8));

        QVERIFY(reg.OpenKey(kPlayer1, false));
        QVERIFY(reg.DeleteValue(QStringLiteral("P0")));
        // Deleting what is no longer there is no error but returns false, and DeleteKey() below
        // behaves the same way.
        QVERIFY(!reg.DeleteValue(QStringLiteral("P0")));
        reg.WriteInteger(QStringLiteral("P1"), 1);
        // Deleting a key takes its sub-keys with it, in the file too.
        QVERIFY(reg.DeleteKey(kMain));
        QVERIFY(!reg.DeleteKey(kMain));
        // Repeats the check against the file, so that a key removed from memory alone would come
        // back here and fail. The parent Software must survive, since only Drubbo and what lies
        // below it was deleted.
        RegistryStore::instance().reload();
        QVERIFY(reg.KeyExists(QStringLiteral("\\Software")));
        QVERIFY(!reg.KeyExists(kPlayer1));
    }

    // The rows vary the spelling of the key, the number of backslashes and the value name. The
    // Polish rows are there because folding only the letters A to Z would miss pairs such as ść
    // and ŚĆ.
    void caseInsensitive_data() {
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");

        QTest::newRow("key letters") << kMain << "SOFTWARE\\drubbo"
                                     << "LastUser"
                                     << "LastUser";
        QTest::newRow("backslashes") << "Software\\Drubbo\\1"
                                     << "\\\\software\\DRUBBO\\\\1\\"
                                     << "N1"
                                     << "N1";
        QTest::newRow("value name") << kMain << kMain << "LastUser"
                                    << "LASTUSER";
        QTest::newRow("polish letters") << "\\Software\\Gość"
                                        << "\\Software\\GOŚĆ"
                                        << "Żółw"
                                        << "żÓŁW";
    }
    void caseInsensitive() {
        QFETCH(QString, created);
        QFETCH(QString, opened);
        QFETCH(QString, written);
        QFETCH(QString, read);

        Registry reg;
        QVERIFY(reg.OpenKey(created, true));
        reg.WriteInteger(written, 3);
        // The first pass looks up the key in memory and the second after the file was read again,
        // since names have to match without regard to case in both. The key opened in the last
        // pass stays open for the write below.
        for (bool fromFile : {false, true}) {
            if (fromFile) RegistryStore::instance().reload();
            QVERIFY(reg.KeyExists(opened));
            QVERIFY(reg.OpenKey(opened, false));
            QCOMPARE(reg.ReadInteger(read), 3);
        }
        // Writing through the other spelling replaces the value instead of adding one.
        reg.WriteInteger(read, 4);
        // The file must hold a single number. Had the second spelling been added as a value of its
        // own, there would be two.
        QCOMPARE(QString::fromUtf8(readFile()).count(QStringLiteral("=dword:")), 1);
    }

    void handWrittenFile() {
        // Windows line ends, a byte-order mark, comments and upper-case digits are all accepted.
        writeFile("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n; settings\r\n"
                  "[HKEY_CURRENT_USER\\Software\\Drubbo]\r\n\"LastUser\"=dword:0000002A\r\n"
                  "  \"User1Name\"=\"Ala\"  \r\n");
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, false));
        QCOMPARE(reg.ReadInteger(QStringLiteral("LastUser")), 42);
        QCOMPARE(reg.ReadString(QStringLiteral("User1Name")), QStringLiteral("Ala"));

        // An empty file is simply an empty registry.
        writeFile(QByteArray());
        RegistryStore::instance().reload();
        QVERIFY(!reg.KeyExists(kMain));
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("registry.reg")});
    }

    /// Values of kinds the programs do not use stay in the file as they were written, are never
    /// read, and cost the other values nothing.
    void unknownValueKindsAreKeptAndSkipped() {
        // The number in Wide has nine hex digits and does not fit in 32 bits. It is therefore
        // handled as a foreign kind and kept, unlike dword:xyz, which makes the whole file count
        // as damaged.
        const QByteArray unknown = "\"Bin\"=hex:01,02\n\"Wide\"=dword:100000001\n\"Str\"=hex(2):41,00,00,00\n";
        writeFile(kHeader + "[HKEY_CURRENT_USER\\Software\\Drubbo]\n\"User1Name\"=\"Ala\"\n" + unknown);
        RegistryStore::instance().reload();
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, false));
        QCOMPARE(reg.ReadString(QStringLiteral("User1Name")), QStringLiteral("Ala"));
        QVERIFY(!reg.ValueExists(QStringLiteral("Bin")));
        // The line is present in the file, yet reading it as a number throws just as for a value
        // that is not there.
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.ReadInteger(QStringLiteral("Wide")));

        reg.WriteString(QStringLiteral("User2Name"), QStringLiteral("Ola"));
        reg.CloseKey();
        RegistryStore::instance().releaseLock();
        // Every line has to survive a rewrite caused by a different value. The split leaves an
        // empty last piece, which any content contains, so it does no harm.
        for (const QByteArray& line : unknown.split('\n'))
            QVERIFY2(readFile().contains(line), line.constData());
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("registry.reg")}); // nothing set aside

        // Writing a value of that name replaces the line with the game's kind.
        QVERIFY(reg.OpenKey(kMain, false));
        reg.WriteInteger(QStringLiteral("Wide"), 5);
        RegistryStore::instance().releaseLock();
        QVERIFY(readFile().contains("\"Wide\"=dword:00000005"));
    }

    /// Registry exports as Windows writes them: long binary values wrapped over several lines, the
    /// file in UTF-16 with a byte-order mark and Windows line ends. They are read whole, nothing
    /// is set aside, and a change writes the file back in its own form with the wrapped value as
    /// it stood.
    void exportedFilesAreRead_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("lineEnd");
        QTest::newRow("wrapped value, UTF-8") << "UTF-8" << "\n";
        QTest::newRow("UTF-16LE with byte-order mark") << "UTF-16LE" << "\r\n";
        QTest::newRow("UTF-16BE with byte-order mark") << "UTF-16BE" << "\r\n";
    }
    void exportedFilesAreRead() {
        QFETCH(QString, encoding);
        QFETCH(QString, lineEnd);
        // One value over three lines: a backslash at the end of a line says that the data goes on
        // in the next. The indentation and the breaks are part of what has to be kept.
        const QString wrapped = QStringLiteral("\"Bin2\"=hex:01,02,\\\n  03,04,\\\n  05\n");
        // Already laid out as the writer would do it, with the parent key Software present and the
        // values in name order. Only then can the comparison at the end expect the same text plus
        // one new line.
        QString text = QString::fromLatin1(kHeader) + "\n[HKEY_CURRENT_USER\\Software]\n\n[HKEY_CURRENT_USER\\Software\\Drubbo]\n" + wrapped +
                       "\"LastUser\"=dword:00000002\n\"User1Name\"=\"Zośka\"\n";
        text.replace(u'\n', lineEnd);
        // Makes a new encoder for each call, because an encoder writes the byte-order mark only at
        // the start of its output. A shared one would leave the mark out of the second text. The
        // UTF-8 row is written without a mark.
        const auto encode = [&](const QString& t) {
            if (encoding == u"UTF-8") return t.toUtf8();
            QStringEncoder encoder(encoding == u"UTF-16LE" ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                                   QStringEncoder::Flag::WriteBom);
            return QByteArray(encoder(t));
        };
        writeFile(encode(text));
        RegistryStore::instance().reload();

        Registry reg;
        QVERIFY(reg.OpenKey(kMain, false));
        QCOMPARE(reg.ReadString(QStringLiteral("User1Name")), QStringLiteral("Zośka"));
        QCOMPARE(reg.ReadInteger(QStringLiteral("LastUser")), 2);
        QVERIFY(!reg.ValueExists(QStringLiteral("Bin2")));
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("registry.reg")});

        reg.WriteString(QStringLiteral("User2Name"), QStringLiteral("Ola"));
        RegistryStore::instance().releaseLock();
        // User2Name sorts after User1Name in the last key, so the new line belongs at the very
        // end. Comparing encoded bytes covers the encoding, the mark, the line ends and the
        // wrapped value at once.
        QCOMPARE(readFile(), encode(text + QStringLiteral("\"User2Name\"=\"Ola\"") + lineEnd));
    }

    // Each row holds a file that must be refused as a whole. Many start with a valid key and
    // value, so that reading up to the fault and keeping that part would be noticed.
    void damagedFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray key = kHeader + "[HKEY_CURRENT_USER\\Software\\Drubbo]\n\"User1Name\"=\"Ala\"\n";
        QTest::newRow("stray line") << key + "this is no value\n";
        QTest::newRow("no header") << QByteArray("[HKEY_CURRENT_USER\\Software\\Drubbo]\n\"A\"=\"b\"\n");
        QTest::newRow("cut off text") << key + "\"User2Name\"=\"Ol";
        QTest::newRow("unknown escape") << key + "\"A\"=\"b\\q\"\n";
        QTest::newRow("bad number") << key + "\"A\"=dword:xyz\n";
        QTest::newRow("value outside a key") << kHeader + "\"A\"=\"b\"\n";
        QTest::newRow("unknown root") << kHeader + "[HKEY_LOCAL_MACHINE\\Software]\n";
        QTest::newRow("not UTF-8") << key + "\"A\"=\"\xFF\xFE\"\n";
        // The length is given because the text contains zero bytes, at which the plain constructor
        // would stop. Seven bytes are the two-byte mark, two full characters and half of a third.
        QTest::newRow("UTF-16 cut in a character") << QByteArray("\xFF\xFEW\0i\0n", 7);
        QTest::newRow("wrapped value cut off") << key + "\"Bin\"=hex:01,02,\\";
        QTest::newRow("wrapped value goes on with no data") << key + "\"Bin\"=hex:01,02,\\\n\"A\"=\"b\"\n";
        // Bounds: each parent of a deep key holds its whole path, so depth costs its square.
        QTest::newRow("key 20000 levels deep") << kHeader + "[HKEY_CURRENT_USER" + QByteArray("\\k").repeated(20000) + "]\n";
        QTest::newRow("key one level too deep")
            << kHeader + "[HKEY_CURRENT_USER" + QByteArray("\\k").repeated(RegistryTree::kMaxDepth + 1) + "]\n";
        QByteArray manyDeepKeys = kHeader;
        // Each key has exactly kMaxDepth levels, the number and kMaxDepth - 1 times k, so none is
        // too deep on its own. The differing first level keeps them from sharing parents, and it
        // is the sum of their paths that is refused.
        for (int k = 0; k < 200; ++k)
            manyDeepKeys += "[HKEY_CURRENT_USER\\" + QByteArray::number(k) +
                            QByteArray("\\k").repeated(RegistryTree::kMaxDepth - 1) + "]\n";
        QTest::newRow("deep keys beyond the file's size") << manyDeepKeys;
        QTest::newRow("line too long") << key + "\"A\"=\"" + QByteArray(RegistryTree::kMaxLineLength, 'x') + "\"\n";
        // The division rounds down, so one more line of over 60000 bytes takes the file past the
        // limit whatever the remainder.
        QTest::newRow("file too large")
            << key + QByteArray("\"A\"=\"" + QByteArray(60'000, 'x') + "\"\n").repeated(int(RegistryTree::kMaxFileBytes / 60'000) + 1);
    }

    /// What the reader refuses is never written: keys and values at the bounds go in and come
    /// back, one beyond is refused with the file left as it was.
    void boundsAreKeptByTheWriterToo() {
        Registry reg;
        // kMain already supplies two levels, so kMaxDepth - 2 more reach the limit exactly. The
        // join has a doubled backslash, which normalizePath() folds into one, and the next line
        // confirms the count.
        const QString deepest = kMain + QStringLiteral("\\k").repeated(RegistryTree::kMaxDepth - 2);
        QCOMPARE(RegistryTree::normalizePath(deepest).count(u'\\') + 1, RegistryTree::kMaxDepth);
        QVERIFY(reg.OpenKey(deepest, true));
        // The six characters of "A"="" belong to the line too, and sizeof counts the closing zero
        // as a seventh, which the + 1 gives back. The finished line is therefore exactly
        // kMaxLineLength long.
        const QString longest(RegistryTree::kMaxLineLength - int(sizeof("\"A\"=\"\"")) + 1, u'x');
        reg.WriteString(QStringLiteral("A"), longest);
        const QByteArray written = readFile();

        // Uses a separate object, since a failed open would close the key that reg still needs for
        // the next write.
        QVERIFY(!Registry().OpenKey(deepest + QStringLiteral("\\k"), true));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteString(QStringLiteral("B"), longest + u'x'));
        QCOMPARE(readFile(), written);

        RegistryStore::instance().reload();
        QVERIFY(reg.OpenKey(deepest, false));
        QCOMPARE(reg.ReadString(QStringLiteral("A")), longest);
    }
    void damagedFile() {
        QFETCH(QByteArray, bytes);
        writeFile(bytes);

        // Must be set before the first access, as the message appears while the file is read. Qt
        // Test also fails the test if the announced message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged.*kept as")));
        recordNotices();
        Registry reg;
        // The first access reads the file. The key is reported missing even in rows where it
        // stands intact before the fault, because nothing of a damaged file is used.
        QVERIFY(!reg.KeyExists(kMain));

        const QStringList entries = folderEntries();
        // A single entry means that the file was renamed and not copied: registry.reg itself is
        // gone until the next write.
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries[0].startsWith(QStringLiteral("registry.reg.damaged-")));
        QCOMPARE(keptAside, QStringList{file() + u'|' + folder() + u'/' + entries[0]});
        QFile aside(folder() + u'/' + entries[0]);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);

        // The game goes on with a fresh file; the damaged one stays as it was.
        QVERIFY(reg.OpenKey(kMain, true));
        reg.WriteString(QStringLiteral("User1Name"), QStringLiteral("Ola"));
        QCOMPARE(folderEntries().size(), 2);
        QVERIFY(readFile().contains("\"User1Name\"=\"Ola\""));
        // Still one notice: writing the fresh file must not report the damaged one again.
        QCOMPARE(keptAside.size(), 1);
    }

    /// Another copy of the game writes the same file between two changes of this one.
    void otherCopysChangesSurvive_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("write value") << "write" << QStringList{"\"Mine\"=dword:00000002"} << QStringList{};
        QTest::newRow("create key") << "create" << QStringList{"[HKEY_CURRENT_USER\\Software\\Drubbo\\New]"}
                                    << QStringList{};
        QTest::newRow("delete value") << "delete value" << QStringList{} << QStringList{"\"Mine\""};
        QTest::newRow("delete key") << "delete key" << QStringList{}
                                    << QStringList{"[HKEY_CURRENT_USER\\Software\\Drubbo\\Spare]"};
    }
    void otherCopysChangesSurvive() {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, gone);
        Registry reg;
        QVERIFY(reg.OpenKey(kMain + "Spare", true));
        QVERIFY(reg.OpenKey(kMain, true));
        reg.WriteInteger(QStringLiteral("Mine"), 1);
        // Ends this copy's burst and lets go of the lock. Otherwise the other process would find
        // the file locked, while this one sits waiting for it to finish.
        QCoreApplication::processEvents();

        QVERIFY(runOtherCopy(QStringLiteral("Other"), 2));
        if (change == u"write")
            reg.WriteInteger(QStringLiteral("Mine"), 2);
        else if (change == u"create")
            QVERIFY(reg.OpenKey(kMain + "New", true));
        else if (change == u"delete value")
            QVERIFY(reg.DeleteValue(QStringLiteral("Mine")));
        else
            QVERIFY(reg.DeleteKey(kMain + "Spare"));

        const QString text = QString::fromUtf8(readFile());
        for (const QString& line :
             expected + QStringList{"\"Other0\"=dword:00000000", "\"Other1\"=dword:00000001",
                                    "[HKEY_CURRENT_USER\\Software\\Drubbo\\Other]"})
            QVERIFY2(text.contains(line), qPrintable(line + u'\n' + text));
        for (const QString& line : gone)
            QVERIFY2(!text.contains(line), qPrintable(line + u'\n' + text));
        // This copy now reads the other's values too.
        QVERIFY(reg.OpenKey(kMain, false));
        QCOMPARE(reg.ReadInteger(QStringLiteral("Other1")), 1);
    }

    void twoCopiesWritingAtOnceLoseNothing() {
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, true));
        QProcess other;
        startOtherCopy(other, QStringLiteral("Other"), 15);
        QVERIFY(other.waitForStarted());
        // Both write until the other copy is done; the pause lets it find the lock free.
        const QDeadlineTimer deadline(20'000);
        int mine = 0;
        // Goes on for at least 15 values and then for as long as the other process runs, so that
        // the two really overlap. The deadline bounds the loop, and mine ends up as the number of
        // values written, which the check below relies on.
        for (; !deadline.hasExpired() && (mine < 15 || other.state() != QProcess::NotRunning); ++mine) {
            reg.WriteInteger(QStringLiteral("Mine%1").arg(mine), mine);
            // Also turns the event loop, which ends the burst and lets the QProcess notice that
            // the other copy has finished.
            QTest::qWait(5);
        }
        // On a loaded machine the other copy may still be writing; it is waited for.
        QVERIFY(other.state() == QProcess::NotRunning || other.waitForFinished(120'000));
        QCOMPARE(other.exitStatus(), QProcess::NormalExit);
        QCOMPARE(other.exitCode(), 0);

        const QString text = QString::fromUtf8(readFile());
        for (int i = 0; i < mine; ++i)
            QVERIFY2(text.contains(QStringLiteral("\"Mine%1\"=").arg(i)), qPrintable(text));
        for (int i = 0; i < 15; ++i)
            QVERIFY2(text.contains(QStringLiteral("\"Other%1\"=").arg(i)), qPrintable(text));
    }

    /// On a loaded machine another copy's burst may hold the file for a second or more: a change
    /// waits for it rather than fail. The other copy locks as earlier versions of the game did.
    void aChangeWaitsOutAnotherCopysLongBurst() {
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, true));
        QCoreApplication::processEvents(); // this copy's burst ends
        QLockFile held(file() + QStringLiteral(".lock"));
        QVERIFY(held.tryLock());
        std::thread other([&held] {
            QThread::msleep(1500);
            held.unlock();
        });
        // A failing check returns early, and destroying a thread that was not joined ends the
        // whole program. The guard is declared after the lock and the thread, so it joins before
        // either is destroyed.
        const auto joined = qScopeGuard([&other] { other.join(); });
        reg.WriteInteger(QStringLiteral("Mine"), 1);
        QVERIFY(readFile().contains("\"Mine\"=dword:00000001"));
    }

    /// A copy that holds the lock and never lets it go (stopped, say) holds a burst up for seconds
    /// once: its other changes fail at once, and the next burst tries again.
    void aCopyThatNeverLetsGoHoldsABurstUpOnce() {
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, true));
        QCoreApplication::processEvents();
        // Held through a pointer so that the lock can be dropped in the middle of the test, by
        // destroying the object.
        auto held = std::make_unique<QLockFile>(file() + QStringLiteral(".lock"));
        QVERIFY(held->tryLock());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stays locked by another program")));
        QStringList errors;
        QElapsedTimer clock;
        clock.start();
        // All four writes belong to one burst, as the event loop does not turn between them. Only
        // the first may wait; the other three must fail from what it found out.
        for (const char* name : {"A", "B", "C", "D"}) {
            try {
                reg.WriteInteger(QString::fromLatin1(name), 1);
            } catch (const ERegistryException& e) {
                errors << e.message();
            }
        }
        // One wait of seconds, not one for each value (which took minutes before).
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(errors.size(), 4);
        for (const QString& error : errors)
            QVERIFY2(error.endsWith(file() + QStringLiteral(".lock stays locked by another program")),
                     qPrintable(error));

        // The refusal lasts as long as the burst, so the event loop has to turn before a write can
        // try the lock again.
        QCoreApplication::processEvents(); // the burst ends
        held.reset();
        reg.WriteInteger(QStringLiteral("E"), 5);
        const QByteArray text = readFile();
        // The refused value must not appear either: a change reported as failed may not slip into
        // the file with a later one.
        QVERIFY2(text.contains("\"E\"=dword:00000005") && !text.contains("\"A\""), text.constData());
    }

    /// A lock that cannot be made at all (something other than a file in its place) refuses the
    /// change at once, saying why; it is never opened in a way that could wait, nor removed.
    void aLockThatCannotBeMadeFailsAtOnce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << ".lock is not a regular file";
        QTest::newRow("named pipe") << "fifo" << ".lock is not a regular file";
        QTest::newRow("socket") << "socket" << ".lock is not a regular file";
        QTest::newRow("link") << "link out" << ".lock is not a regular file";
    }
    void aLockThatCannotBeMadeFailsAtOnce() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // The key is put into the file beforehand, so that opening it needs no change and no lock.
        // The error then comes from the write alone.
        writeFile(kHeader + "\n[HKEY_CURRENT_USER\\Software\\Drubbo]\n");
        RegistryStore::instance().reload();
        const QString lock = file() + QStringLiteral(".lock");
        QTemporaryDir outside;
        MakeUnusualFile(lock, kind, outside.filePath(QStringLiteral("target")));
        const PipeWatchdog watchdog(lock, 10);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot lock the registry file")));
        QElapsedTimer clock;
        clock.start();
        QString error;
        try {
            Registry reg;
            QVERIFY(reg.OpenKey(kMain, false));
            reg.WriteInteger(QStringLiteral("Mine"), 1);
        } catch (const ERegistryException& e) {
            error = e.message();
        }
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        // The message joins three parts: which value failed, the path of the file and the reason,
        // whose text starts with .lock and so completes the path of the lock file.
        QCOMPARE(error, QStringLiteral("Failed to set data for 'Mine'. ") + file() + reason);
        QVERIFY(!readFile().contains("Mine"));
        const QFileInfo still(lock);
        // The link is tested first, because exists() follows it and says false when the target is
        // missing. In the other rows the entry must still be there and must not have become a
        // regular file.
        QVERIFY(still.isSymLink() || (still.exists() && !still.isFile()));
    }

    /// What a write cut short by a kill left beside the file goes when the file is first read;
    /// nothing else there is touched, nor a temporary file that another copy may be writing now.
    void leftoversOfCutWritesGoWhenTheFileIsRead() {
        writeFile(kHeader);
        // The name that counts as a leftover is that of the file with a dot before it, then
        // .~drubbo- and six characters. The names to keep each miss in one point: too recent,
        // another pattern, five characters, something after them, or another file's name.
        const QString left = QStringLiteral("/.registry.reg.~drubbo-Ab12Cd");
        const QStringList kept = {QStringLiteral("/.registry.reg.~drubbo-Zz9Yy8"), // written just now
                                  QStringLiteral("/registry.reg.backup"),
                                  QStringLiteral("/.registry.reg.~drubbo-Ab12C"),
                                  QStringLiteral("/.registry.reg.~drubbo-Ab12Cd.mine"),
                                  QStringLiteral("/.Save1.drb.~drubbo-Ab12Cd")};
        const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
        for (const QString& name : QStringList{left} + kept) {
            QFile f(folder() + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Flushed before the time is set, since data written out later would make the file
            // look new again.
            QVERIFY(f.write("x") == 1 && f.flush());
            if (!name.contains(QStringLiteral("Zz9Yy8"))) QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const QString pipe = folder() + QStringLiteral("/.registry.reg.~drubbo-Pp1Qq2");
        // A pipe under a matching name must be neither removed nor opened, as opening one can
        // block until someone opens the other end.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const PipeWatchdog watchdog(pipe, 10);

        RegistryStore::instance().reload();
        // The clean-up happens on the first read after reload(), so this access has to come before
        // the checks on the files.
        QVERIFY(!Registry().KeyExists(kMain));
        QVERIFY(!QFileInfo::exists(folder() + left));
        for (const QString& name : kept)
            QVERIFY2(QFileInfo::exists(folder() + name), qPrintable(name));
        QVERIFY(QFileInfo(pipe).exists());
    }

    void fileDamagedByAnotherProgramIsKeptAsideAtTheNextChange() {
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, true));
        reg.WriteInteger(QStringLiteral("Mine"), 1);
        QCoreApplication::processEvents();
        writeFile("scribbled over");
        recordNotices();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged.*kept as")));
        // Here a write finds the damage and not a read: the file is looked at again before the
        // change is applied. The write itself must still succeed without throwing.
        reg.WriteInteger(QStringLiteral("Mine2"), 2);
        const QStringList aside = folderEntries().filter(QStringLiteral(".damaged-"));
        QCOMPARE(aside.size(), 1);
        QCOMPARE(keptAside, QStringList{file() + u'|' + folder() + u'/' + aside[0]});
        QFile kept(folder() + u'/' + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("scribbled over"));
        // What this copy knew is written again with the new value.
        QVERIFY(readFile().contains("\"Mine\"=dword:00000001\n\"Mine2\"=dword:00000002"));
    }

    /// The file is replaced through a temporary file of a name no one else uses: whatever stands
    /// at another name beside it, a named pipe of the file's name and ".new" included, is neither
    /// waited on nor touched.
    void writesTouchNothingBesideTheFile() {
        // Needed because the folder is otherwise created by the first write, and mkfifo() does not
        // create folders.
        QVERIFY(QDir().mkpath(folder()));
        const QString pipe = file() + QStringLiteral(".new");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const PipeWatchdog watchdog(pipe, 10);
        QElapsedTimer clock;
        clock.start();
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, true));
        reg.WriteInteger(QStringLiteral("P0"), 7);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(readFile().contains("\"P0\"=dword:00000007"));
        // QDir::System makes the listing include the pipe. The list also shows that neither a lock
        // file nor a temporary file is left behind.
        QCOMPARE(
            QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{QStringLiteral("registry.reg"), QStringLiteral("registry.reg.new")}));
        QVERIFY(!QFileInfo(pipe).isFile());
    }

    void atomicWrite() {
        Registry reg;
        QVERIFY(reg.OpenKey(kMain, true));
        // The names repeat after ten, so P0 to P9 are each written twice and end with 10 to 19.
        // Later checks build on that: P0 is 10 and P2 is 12.
        for (int i = 0; i < 20; ++i)
            reg.WriteInteger(QStringLiteral("P%1").arg(i % 10), i);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("registry.reg")});

        // A write the file cannot take fails as a whole: the value in memory and the file stay as they were.
        const QByteArray before = readFile();
        // A folder in the file's place makes every attempt to replace it fail, whatever rights the
        // user running the test has.
        QVERIFY(QFile::remove(file()));
        QVERIFY(QDir().mkdir(file()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot (read|write)")));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, reg.WriteInteger(QStringLiteral("P0"), 100));
        QCOMPARE(reg.ReadInteger(QStringLiteral("P0")), 10);
        QCOMPARE(folderEntries(), QStringList{QStringLiteral("registry.reg")});
        QVERIFY(QDir().rmdir(file()));
        reg.WriteInteger(QStringLiteral("Punkty"), 5);
        // Punkty sorts after P0 to P9 and the main key is the last in the file, so the new line is
        // simply appended. That the rest equals the earlier bytes shows that the failed write lost
        // nothing.
        QCOMPARE(readFile(), before + "\"Punkty\"=dword:00000005\n");

        // The first change of a burst is written at once, the rest when the event loop turns; a
        // file that refuses them then undoes them in memory too, and says so as an error.
        reg.WriteInteger(QStringLiteral("P1"), 50);
        QVERIFY(QFile::remove(file()));
        QVERIFY(QDir().mkdir(file()));
        // Accepted without an error although the file can no longer be written, because it only
        // joins the running burst. The failure comes to light in processEvents() below.
        reg.WriteInteger(QStringLiteral("P2"), 60);
        QCOMPARE(reg.ReadInteger(QStringLiteral("P2")), 60);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write")));
        // The cast is valid because main() creates the application object as this type.
        auto* app = static_cast<ErrorCatchingApplication*>(QCoreApplication::instance());
        app->errors.clear();
        QCoreApplication::processEvents();
        QCOMPARE(app->errors,
                 QStringList{QStringLiteral("Failed to write the registry file ") + file() +
                             QStringLiteral(". ") + QString::fromLocal8Bit(std::strerror(EISDIR))});
        QCOMPARE(reg.ReadInteger(QStringLiteral("P1")), 50);
        // P2 goes back to 12, its value from the loop above, while P1 keeps 50, since it reached
        // the file before the folder took its place.
        QCOMPARE(reg.ReadInteger(QStringLiteral("P2")), 12);
        QVERIFY(QDir().rmdir(file()));
    }

    // Keys under HKEY_CLASSES_ROOT can be read but not changed. Opening one with create set
    // succeeds if it exists, but writing, creating and deleting are all refused, by an exception
    // in the first case and by false in the others.
    void classesRoot() {
        writeFile(kHeader + "\n[HKEY_CLASSES_ROOT\\http\\shell\\open\\command]\n"
                            "@=\"\\\"C:\\\\Program Files\\\\b.exe\\\" -url \\\"%1\\\"\"\n");
        const QString command = QStringLiteral("\\http\\shell\\open\\command");
        Registry classes(RootKey::ClassesRoot);
        QVERIFY(classes.OpenKeyReadOnly(command));
        QCOMPARE(classes.ReadString(QString()), QStringLiteral("\"C:\\Program Files\\b.exe\" -url \"%1\""));
        QVERIFY(classes.OpenKey(command, true));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, classes.WriteString(QString(), QStringLiteral("x")));
        QVERIFY(!classes.OpenKey(QStringLiteral("\\https\\shell"), true));
        QVERIFY(!classes.DeleteKey(command));
        // A Registry made without a root looks under HKEY_CURRENT_USER, where the same path must
        // not be found.
        QVERIFY(!Registry().KeyExists(command));
    }
};

namespace {

/// The other copy of the game: this test program started again, writing `count` numbered values
/// into the main key and creating a key of the same name, as a second running game would.
int writeAsOtherCopy(const QString& file, const QString& prefix, int count) {
    RegistryStore::instance().setFilePath(file);
    try {
        Registry reg;
        // The order matters: the key named by the prefix is only created, and the values go into
        // the main key because that is opened last.
        if (!reg.OpenKey(kMain + prefix, true) || !reg.OpenKey(kMain, true)) return 2;
        for (int i = 0; i < count; ++i) {
            reg.WriteInteger(prefix + QString::number(i), i);
            // Makes each value a burst of its own, so that the lock is free between two values and
            // the copy under test gets its turn.
            QCoreApplication::processEvents();
        }
    } catch (const ERegistryException&) {
        return 1;
    }
    return 0;
}

// Must be the first argument after the program name, where main() looks for it.
const QString kOtherCopy = QStringLiteral("--other-copy");

} // namespace

void TestRegistry::startOtherCopy(QProcess& process, const QString& prefix, int count) {
    // Passes the other copy's output straight on to this program's, so that its warnings appear in
    // the test log.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {kOtherCopy, file(), prefix, QString::number(count)});
}

bool TestRegistry::runOtherCopy(const QString& prefix, int count) {
    QProcess process;
    startOtherCopy(process, prefix, count);
    // Waits for at most 30 seconds, Qt's default. Both the exit status and the code are checked,
    // since the code means nothing after a crash.
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

int main(int argc, char* argv[]) {
    ErrorCatchingApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Five arguments are the program, the marker, the file, the prefix and the count. This has to
    // come before qExec(), which would take them for its own options, and the application object
    // must exist already because the writes need its event loop.
    if (args.size() == 5 && args[1] == kOtherCopy) return writeAsOtherCopy(args[2], args[3], args[4].toInt());
    TestRegistry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_registry.moc"
