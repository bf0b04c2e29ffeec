/*
 * Qt Test cases that check the skin text format layer by layer: bytes decoded into lines, lines
 * parsed into keys and values, numbers and colours converted, and whole controls written to a
 * folder and read back. The table-driven slots take their rows from the slot of the same name
 * ending in _data. The button round trip joins the layers: what Writer leaves on disk goes through
 * decodeLines and then Reader into a second window. Tests that create files do so in a temporary
 * folder of their own.
 */
#include "platform/core/ConvertError.h"
#include "platform/core/FileError.h"
#include "controls/QVPngButton.h"
#include "skin/SkinFormat.h"
#include "skin/SkinReader.h"
#include "skin/SkinWriter.h"
#include "platform/gui/TColor.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvLabel.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Skin;

namespace {

// A file that cannot be opened gives an empty array, just like an empty file, so a missing file
// only shows in the checks that follow.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The image has a single colour, so reading one pixel is enough to tell which picture a control
// ended up with.
PngImage Filled(QColor colour) {
    QImage img(6, 4, QImage::Format_ARGB32);
    img.fill(colour);
    PngImage png;
    png.setImage(img);
    return png;
}

/// Reads `lines` as the editor does into the children of `window`.
void ReadInto(QWidget* window, const QString& folder, const QStringList& lines) {
    Reader reader(Reader::Editor, folder);
    // The reader looks controls up through this callback, so it is set before read(). The lambda
    // holds only the pointer, so the window must stay alive while reading.
    reader.findControl = [window](const QString& name) { return findByName(window, name); };
    reader.read(lines);
}

} // namespace

/// The text form of "skin.all", its line splitting and encodings, and the writer read back.
class TestSkinFormat : public QObject {
    Q_OBJECT
private slots:
    /// The skins both programs list: the entries holding a description file, by upper-cased name
    /// whatever order the file system gives; the skins folder itself counts as ".".
    void skinNames() {
        QTemporaryDir dir;
        QVERIFY(Skin::skinNames(dir.filePath("missing")).isEmpty());
        // "_" (0x5F) comes after "Z" (0x5A) but before "b" (0x62), so only upper-cased comparison
        // puts "b" between "A" and "Z" and "_u" last. The folder "empty" has no description file
        // and must not be listed.
        for (const char* name : {"b/skin.all", "_u/skin.all", "A/skin.all", "Z/skin.all", "empty/other.txt"}) {
            QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
            QFile file(dir.filePath(name));
            // Opening for writing creates the file and leaves it empty, so being listed depends on
            // its presence, not its content.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(Skin::skinNames(dir.path()), (QStringList{"A", "b", "Z", "_u"}));
        QFile own(dir.filePath(Skin::kFileName));
        QVERIFY(own.open(QIODevice::WriteOnly));
        QCOMPARE(Skin::skinNames(dir.path()), (QStringList{".", "A", "b", "Z", "_u"}));
    }

    void lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // A line end closes its line and does not start another, so the final CR LF adds no empty
        // entry.
        QTest::newRow("CR LF, last line ended") << QByteArray("a=1\r\nb=2\r\n") << QStringList{"a=1", "b=2"};
        QTest::newRow("LF and lone CR") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("empty line kept inside") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
        QTest::newRow("Windows-1250") << QByteArray("1=\xBF\xF3\xB3\xE6\r\n") << QStringList{"1=żółć"};
        // The literal is split because a hex escape takes in every hex digit after it: joined up,
        // the "1" would become part of \xBF.
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                                  "1=\xC5\xBC\r\n")
                                    << QStringList{"1=ż"};
        // The explicit length of 12 is needed because the text holds zero bytes, which would end a
        // plain C string. "|" is 0x7C, so the pair 7C 01 read low byte first is U+017C, "ż".
        QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE"
                                                      "a\0=\0|\x01\r\0\n\0",
                                                      12)
                                        << QStringList{"a=ż"};
        QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\0a\0=\x01|", 8) << QStringList{"a=ż"};
    }
    void lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(decodeLines(bytes), lines);
    }

    void encoding() {
        // The last line gets its CR LF too, and text that fits Windows-1250 is written without a
        // mark.
        QCOMPARE(encodeLines({"1=żółć", "x"}), QByteArray("1=\xBF\xF3\xB3\xE6\r\nx\r\n"));
        // A text outside Windows-1250 keeps its characters: UTF-8 with its mark.
        const QByteArray utf8 = encodeLines({"1=日本"});
        QVERIFY(utf8.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(decodeLines(utf8), QStringList{"1=日本"});
    }

    void parse_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("last"); // the index of the last line consumed
        QTest::newRow("plain") << QStringList{"Left=5", "x"} << "Left"
                               << "5" << 0;
        QTest::newRow("no =") << QStringList{"just text"} << ""
                              << "just text" << 0;
        QTest::newRow("first = splits") << QStringList{"Caption=a=b", "Top=1"} << "Caption"
                                        << "a=b" << 0;
        // The hint takes lines up to the first one with "=": index 1 is skipped as empty, index 2
        // is joined on with CR LF, and "Top=1" at index 3 stops it, leaving the index at 2.
        QTest::newRow("hint on two lines, empty dropped")
            << QStringList{"Hint=first", "", "second", "Top=1"} << "Hint"
            << "first\r\nsecond" << 2;
        QTest::newRow("caption to the end of the file") << QStringList{"Caption=a", "b"} << "Caption"
                                                        << "a\r\nb" << 1;
        // A header has no "=", so it does not end a caption or hint. The line after such a value
        // therefore has to be a key line, or the next section loses its header.
        QTest::newRow("a header is taken into the text")
            << QStringList{"Caption=a", "[BtnNext]", "Left=1"} << "Caption"
            << "a\r\n[BtnNext]" << 1;
        QTest::newRow("other keys take no continuation") << QStringList{"FontName=a", "b"} << "FontName"
                                                         << "a" << 0;
        // The limit applies to the value on the key's own line: 300 characters become 255, while
        // the continuation keeps its full 300.
        QTest::newRow("value cut at 255") << QStringList{"Hint=" + QString(300, 'h'), QString(300, 'c')}
                                          << "Hint" << QString(255, 'h') + "\r\n" + QString(300, 'c') << 1;
    }
    void parse() {
        QFETCH(QStringList, lines);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, last);
        // The index goes in as the line to parse and comes out as the last line used, not one past
        // it.
        int index = 0;
        const KeyValue kv = ParseSkinLine(lines, index);
        QCOMPARE(kv.key, key);
        QCOMPARE(kv.value, value);
        QCOMPARE(index, last);
    }

    void integers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("negative") << "-16777208" << true << -16777208;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "12a" << false << 0;
        QTest::newRow("space") << " 1" << false << 0;
        // One above INT_MAX, so it must be refused rather than wrap round to a negative number.
        QTest::newRow("too big") << "2147483648" << false << 0;
        QTest::newRow("smallest") << "-2147483648" << true << INT_MIN;
    }
    void integers() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        if (valid) {
            QCOMPARE(StrToInt(text), value);
        } else {
            // QFAIL is reached only if StrToInt returns normally. The value column plays no part
            // in rows marked invalid.
            try {
                StrToInt(text);
                QFAIL("no error");
            } catch (const EConvertError& e) {
                QVERIFY(e.Message().contains("'" + text + "'"));
            }
        }
    }

    void colours() {
        // 8421376 is 0x808000, read as blue, green, red from the high byte down: blue 128, green
        // 128, red 0.
        QCOMPARE(TColors::toQColor(8421376), QColor(0, 128, 128)); // teal
        QCOMPARE(TColors::fromQColor(QColor(0, 128, 128)), 8421376);
        // A system colour read is written back as the same number while it is unchanged.
        TEdit edit(nullptr, "E");
        // The negative number names a system colour and could not be recovered from RGB alone.
        // Once the font colour changes to red, the result is the plain value 0x0000FF, or 255.
        TColors::setTColor(&edit, "FontColor", TColors::clWindowText);
        QCOMPARE(TColors::tcolorOf(&edit, "FontColor"), -16777208);
        edit.setFontColor(Qt::red);
        QCOMPARE(TColors::tcolorOf(&edit, "FontColor"), 255);
    }

    /// A button written and read back is the same button, except for what the format does not carry.
    void buttonRoundTrip() {
        QTemporaryDir dir;
        // File names are appended directly to the folder, so it has to end with a slash.
        const QString folder = dir.path() + u'/';
        QWidget from;
        auto* b = new TQVPngButton(&from);
        b->setObjectName("BtnRestart");
        b->setGeometry(11, 12, 130, 40);
        b->setCaption("Nowa\ngra");
        b->setHint("first\nsecond");
        b->setTransparent(false);
        b->setBorder(false);
        b->setGlyphTransparent(true);
        b->setTextPosition(TQVPngButton::tpBelow);
        b->setButtonStyle(TQVPngButton::btSpeedFlat);
        b->setFontOrientation(900);
        QFont f("DejaVu Serif");
        f.setPixelSize(16);
        f.setBold(true);
        b->setFont(f);
        TColors::setTColor(b, "FontColor", TColors::clGrayText);
        b->setGlyphUp(new PngImage(Filled(Qt::green)));
        b->setGlyphOver(new PngImage(Filled(Qt::blue)));
        // The label is made bold and italic to show that these styles are not carried for it: its
        // section says FontBold=0 and the label read back is plain.
        auto* label = new TJvLabel(&from, "Punkty");
        QFont italic = label->font();
        italic.setBold(true);
        italic.setItalic(true);
        label->setFont(italic);

        Writer writer(folder);
        writer.addControls(writingOrder({b, label}));
        writer.finish();
        const QStringList written = decodeLines(ReadAll(folder + "skin.all"));
        QVERIFY(written.contains("GlyphUp=BtnRestart_GlyphUp.png"));
        QVERIFY(written.contains("GlyphOver=BtnRestart_GlyphOver.png"));
        QVERIFY(!written.join('\n').contains("GlyphDown"));
        QVERIFY(QFile::exists(folder + "BtnRestart_GlyphOver.png"));
        QVERIFY(!QFile::exists(folder + "BtnRestart_GlyphDown.png"));
        // The slice runs from the label's header to the end of the file, so one match also depends
        // on the label being written after the button, which has a FontBold of its own.
        QCOMPARE(written.mid(written.indexOf("[Punkty]")).filter("FontBold="), QStringList{"FontBold=0"});

        QWidget to;
        auto* c = new TQVPngButton(&to);
        c->setObjectName("BtnRestart");
        // A picture set beforehand shows whether reading clears a glyph that the file does not
        // mention.
        c->setGlyphDown(new PngImage(Filled(Qt::red)));
        auto* label2 = new TJvLabel(&to, "Punkty");
        ReadInto(&to, folder, written);
        QCOMPARE(c->geometry(), b->geometry());
        QCOMPARE(c->Caption(), b->Caption());
        // The hint was set with a bare LF but returns with CR LF, because the parser joins
        // continuation lines that way.
        QCOMPARE(c->Hint(), QStringLiteral("first\r\nsecond"));
        QCOMPARE(c->Transparent(), false);
        QCOMPARE(c->Border(), false);
        QCOMPARE(c->GlyphTransparent(), true);
        QCOMPARE(c->TextPosition(), TQVPngButton::tpBelow);
        QCOMPARE(c->ButtonStyle(), TQVPngButton::btSpeedFlat);
        QCOMPARE(c->FontOrientation(), 900);
        // QFont reports the requested family, so this holds even where the font is not installed.
        QCOMPARE(c->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(c->font().pixelSize(), 16);
        QVERIFY(c->font().bold());
        QCOMPARE(TColors::tcolorOf(c, "FontColor"), TColors::clGrayText);
        QCOMPARE(c->GlyphUp()->image().pixelColor(0, 0), QColor(Qt::green));
        QVERIFY(c->GlyphDown()->isEmpty()); // the section names every picture the button keeps
        QVERIFY(!label2->font().bold() && !label2->font().italic());
    }

    void picturesAreWrittenAsPng() {
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        QWidget window;
        auto* jpeg = new TImage(&window, "ImagePhoto");
        QImage photo(5, 5, QImage::Format_RGB32);
        photo.fill(Qt::yellow);
        QVERIFY(photo.save(folder + "photo.jpg", "JPG"));
        QVERIFY(jpeg->picture().loadFromFile(folder + "photo.jpg"));
        auto* empty = new TImage(&window, "ImageStart");
        auto* preview = new TImage(&window, "ImageBoard");
        Writer writer(folder);
        writer.addControls(writingOrder({preview, empty, jpeg}));
        // The lines are inspected without finish(), as the sections and the PNG files already
        // exist after addControls(). ImageBoard gets no section, and the sizes are Qt's defaults
        // for a child widget that was never laid out.
        QCOMPARE(writer.lines(),
                 (QStringList{"[ImageStart]", "Left=0", "Top=0", "Width=100", "Height=30",
                              "Hint=", "Image=ImageStart.png", "[ImagePhoto]", "Left=0", "Top=0", "Width=100",
                              "Height=30", "Hint=", "Image=ImagePhoto.png"}));
        // An empty picture still gets its Image= line, but no file is made for it.
        QVERIFY(!QFile::exists(folder + "ImageStart.png"));
        PngImage back;
        QVERIFY(back.loadFromFile(folder + "ImagePhoto.png"));
    }

    void unwritableFolder() {
        QWidget window;
        auto* b = new TQVPngButton(&window);
        b->setObjectName("BtnNext");
        b->setGlyphUp(new PngImage(Filled(Qt::green)));
        Writer writer(QStringLiteral("/nonexistent-folder/"));
        // The message names the file and says why.
        try {
            // The glyph is saved while the control is being added, so the error comes from this
            // call and finish() is not needed to provoke it.
            writer.addControls({b});
            QFAIL("no error");
        } catch (const EFileError& e) {
            QCOMPARE(e.Message(), QStringLiteral("Cannot create file \"/nonexistent-folder/BtnNext_GlyphUp.png\". "
                                                 "No such file or directory"));
        }
    }
};

// QTEST_MAIN sets up the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestSkinFormat)
#include "test_skinformat.moc"
