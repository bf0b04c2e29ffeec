/*
 * These Qt Test cases check the platform helpers: where private data is kept, how a command line
 * is cut into arguments, how a file filter is put into Qt's form, and which language abbreviation
 * a locale gives. Where a slot has a partner ending in _data, that partner fills a table and the
 * slot runs once per row, fetching its columns by name. The environment, the program folder and
 * the system locale are shared by the whole process, so tests that override them also put them
 * back.
 */
#include "platform/gui/Dialogs.h"
#include "platform/core/Paths.h"
#include "platform/gui/Shell.h"
#include "platform/core/SysInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestServices : public QObject {
    Q_OBJECT

private slots:
    void dataFolder_data() {
        QTest::addColumn<QString>("make"); // what is at <data home>/Drubbo
        QTest::addColumn<bool>("own");

        QTest::newRow("folder exists") << "folder" << true;
        QTest::newRow("nothing there") << "" << false;
        QTest::newRow("a file of that name") << "file" << false;
    }
    void dataFolder() {
        QFETCH(QString, make);
        QFETCH(bool, own);

        QTemporaryDir dir;
        const QString dataHome = dir.filePath(QStringLiteral("share"));
        // Only the path is made up here, never the folder, so the last check can tell whether a
        // lookup created it.
        const QString program = dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(dataHome));
        if (make == u"folder") QVERIFY(QDir().mkpath(dataHome + QStringLiteral("/Drubbo")));
        // A plain file under the expected name shows that existence is not enough: the lookup must
        // find a folder, or it falls back to the program folder.
        if (make == u"file") {
            QFile f(dataHome + QStringLiteral("/Drubbo"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        Paths::setProgramFolderForTests(program);

        QCOMPARE(Paths::localAppDataFolder(), dataHome + u'/');
        QCOMPARE(Paths::dataFolder(), own ? dataHome + QStringLiteral("/Drubbo/") : program + u'/');
        QVERIFY(!QFile::exists(program)); // nothing is created

        Paths::setProgramFolderForTests(QString());
        qputenv("XDG_DATA_HOME", oldDataHome);
    }

    /// `./run` makes the private data folder where the game looks for it, once: a new machine then
    /// keeps photos and saved games there rather than inside the build.
    void setUpMakesTheDataFolderOnce() {
        QTemporaryDir home;
        const QString dataHome = home.filePath(QStringLiteral("share"));
        // True only if the script ended within ten seconds, without crashing, and returned 0. The
        // exit status is checked first because an exit code means nothing after a crash.
        const auto setUp = [&] {
            QProcess script;
            // Starting from the system environment keeps PATH and the like for the script; the two
            // values replaced below keep it out of the user's real home.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), home.path());
            env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
            script.setProcessEnvironment(env);
            script.start(QStringLiteral(DRUBBO_SETUP_DIR "/data-folder"), {});
            return script.waitForFinished(10'000) && script.exitStatus() == QProcess::NormalExit &&
                   script.exitCode() == 0;
        };
        QVERIFY(setUp());
        QVERIFY(QFileInfo(dataHome + QStringLiteral("/Drubbo/Users")).isDir());

        // The lambda changed the child process's environment only, so this process needs the same
        // value before Paths can be asked whether it agrees with the script.
        const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        QCOMPARE(Paths::dataFolder(), dataHome + QStringLiteral("/Drubbo/"));
        qputenv("XDG_DATA_HOME", oldDataHome);

        // A folder that is there is the player's: a later set-up leaves it as it is.
        QVERIFY(QDir(dataHome + QStringLiteral("/Drubbo/Users")).removeRecursively());
        // Drubbo itself still stands and only Users is gone, so a script that filled in missing
        // subfolders would bring Users back and fail the next check.
        QVERIFY(setUp());
        QVERIFY(!QFileInfo::exists(dataHome + QStringLiteral("/Drubbo/Users")));
    }

    void splitCommandLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("args");

        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks") << " \t " << QStringList{};
        QTest::newRow("plain") << "prog a b" << QStringList{"prog", "a", "b"};
        QTest::newRow("browser command") << "\"C:\\Program Files\\x.exe\" -a \"%1\""
                                         << QStringList{"C:\\Program Files\\x.exe", "-a", "%1"};
        // The text is "C:\dir\" -a. In the program name a backslash does not escape the quote
        // after it; in a later argument the same pair would give a literal quote.
        QTest::newRow("program folder with backslash")
            << "\"C:\\dir\\\" -a" << QStringList{"C:\\dir\\", "-a"};
        QTest::newRow("literal backslashes") << "prog a\\b\\\\c" << QStringList{"prog", "a\\b\\\\c"};
        QTest::newRow("escaped quotes") << "prog \\\"x\\\"" << QStringList{"prog", "\"x\""};
        // Two backslashes before a quote give one backslash, and the quote still closes the
        // argument: "a\\" becomes a\.
        QTest::newRow("backslash before closing quote")
            << "prog \"a\\\\\" b" << QStringList{"prog", "a\\", "b"};
        // The first two backslashes give one and the third escapes the quote, so a\\\"b becomes
        // a\"b.
        QTest::newRow("three backslashes and quote") << "prog a\\\\\\\"b" << QStringList{"prog", "a\\\"b"};
        QTest::newRow("empty argument") << "prog \"\" x" << QStringList{"prog", "", "x"};
        QTest::newRow("quotes inside a word") << "prog a\"b c\"d" << QStringList{"prog", "ab cd"};
        QTest::newRow("doubled quote inside quotes") << "prog \"a\"\"b\"" << QStringList{"prog", "a\"b"};
        QTest::newRow("tabs and runs of blanks") << "prog\t a   b  " << QStringList{"prog", "a", "b"};
        QTest::newRow("unclosed quote") << "prog \"a b" << QStringList{"prog", "a b"};
    }
    void splitCommandLine() {
        QFETCH(QString, line);
        QFETCH(QStringList, args);
        QCOMPARE(Shell::splitCommandLine(line), args);
    }

    void pictureFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qtFilter");

        // The description already shows its pattern, so the part after the bar is not added a
        // second time.
        QTest::newRow("names its pattern") << "Png File (*.png)|*.png"
                                           << "Png File (*.png)";
        QTest::newRow("two entries") << "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg"
                                     << "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)";
        // Here the description lacks the patterns, so they are appended in brackets, with blanks
        // in place of semicolons.
        QTest::newRow("several patterns") << "Pictures|*.png;*.jpg"
                                          << "Pictures (*.png *.jpg)";
        QTest::newRow("already Qt's form") << "Images (*.png *.gif)"
                                           << "Images (*.png *.gif)";
    }
    void pictureFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, qtFilter);
        QCOMPARE(Dialogs::toQtFilter(filter), qtFilter);
    }

    // Qt Test calls this after every row, even one whose check failed and returned early, so no
    // locale override reaches the next test.
    void cleanup() { SysInfo::setSystemLocaleForTests({}); }

    /// Windows' abbreviated language names, which the game reads a country from.
    void languageAbbreviation_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("Polish") << "pl_PL"
                                << "PLK";
        QTest::newRow("German") << "de_DE"
                                << "DEU";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "DEA";
        QTest::newRow("US English") << "en_US"
                                    << "ENU";
        QTest::newRow("British English") << "en_GB"
                                         << "ENG";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "JPN";
        QTest::newRow("Chinese in China") << "zh_CN"
                                          << "CHS";
        QTest::newRow("Chinese in Taiwan") << "zh_TW"
                                           << "CHT";
        QTest::newRow("French") << "fr_FR"
                                << "FRA";
        QTest::newRow("Swedish") << "sv_SE"
                                 << "SVE";
        QTest::newRow("Greek") << "el_GR"
                               << "ELL";
        // de_BE has no entry of its own and gets the German DEU, while de_AT above has one and
        // gets DEA.
        QTest::newRow("territory not listed: the language's main form") << "de_BE"
                                                                        << "DEU";
        QTest::newRow("language not listed") << "eo"
                                             << "";
        QTest::newRow("C locale") << "C"
                                  << "";
    }
    void languageAbbreviation() {
        QFETCH(QString, locale);
        QFETCH(QString, abbreviation);
        QCOMPARE(SysInfo::languageAbbreviation(QLocale(locale)), abbreviation);
        // The locale name is captured by copy, as the function may be called later. The call
        // without an argument must then give the same result as the explicit one.
        SysInfo::setSystemLocaleForTests([locale] { return QLocale(locale); });
        QCOMPARE(SysInfo::languageAbbreviation(), abbreviation);
    }
};

// No display is needed, as this main creates only a core application. The moc include belongs here
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestServices)
#include "test_services.moc"
