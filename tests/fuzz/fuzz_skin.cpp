// Feeds arbitrary bytes to the skin reader, as the game reads a skin into a window holding a
// control of every class it knows. A bad file may stop the reading with its error; it must
// never crash, hang or leave a message entry outside the table.
#include "platform/core/ConvertError.h"
#include "platform/core/FileError.h"
#include "controls/QVPngButton.h"
#include "skin/SkinFormat.h"
#include "skin/SkinReader.h"
#include "platform/gui/widgets/Bevel.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/JvComboBox.h"
#include "platform/gui/widgets/JvImageComboBox.h"
#include "platform/gui/widgets/JvLabel.h"
#include "platform/gui/widgets/Label.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

struct World {
    QTemporaryDir folder;
    QWidget window;
    std::array<QString, 21> messages;

    World() {
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(Qt::green);
        img.save(folder.filePath("a.png"), "PNG");
        new TImage(&window, "ImageBgn");
        new TImage(&window, "ImageScore");
        auto* b = new TQVPngButton(&window);
        b->setObjectName("BtnRestart");
        new TLabel(&window, "LGameName");
        new TJvLabel(&window, "Punkty");
        new TEdit(&window, "EUserName");
        new TJvComboBox(&window, "SkinList");
        new TJvImageComboBox(&window, "BallsList");
        new TComboBoxEx(&window, "ECountry");
        new TBevel(&window, "Board");
    }
};

World* g_world = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Damaged inputs are the normal case here; their log lines would only slow the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Kept to the end of the process, never destroyed: the run ends with exit().
    static QApplication* app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    g_world = new World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = Skin::decodeLines(bytes);
    for (const QString& line : lines)
        if (line.contains(u'\r') || line.contains(u'\n')) std::abort();

    for (Skin::Reader::Program program : {Skin::Reader::Game, Skin::Reader::Editor}) {
        Skin::Reader reader(program, g_world->folder.path() + u'/');
        reader.findControl = [](const QString& name) { return Skin::findByName(&g_world->window, name); };
        reader.setMessage = [](int entry, const QString& text) {
            if (entry >= 1 && entry <= 20) g_world->messages[size_t(entry)] = text;
        };
        reader.setBoard = [](const QString& key, int) {
            if (key != u"Left" && key != u"Top" && key != u"Width" && key != u"Height") std::abort();
        };
        reader.setAuthor = [](const QString& author) {
            if (author.size() > Skin::kMaxValue) std::abort();
        };
        try {
            reader.read(lines);
        } catch (const EConvertError&) {
        } catch (const EFileError&) {
        }
    }
    return 0;
}
