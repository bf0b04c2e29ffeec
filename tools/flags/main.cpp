// Turns flag renderings into the game's small GIF flags.
//
//   drubbo_flagconv [--transparent CODE]... OUT_DIR PNG...
//
// Each PNG (a rendering at a whole multiple of 18 by 12 pixels, named by its country code) becomes
// OUT_DIR/<code>.gif, 18 by 12 pixels. Only the codes named with --transparent keep see-through pixels;
// every other flag is made fully opaque. The make-flags script renders the pictures and calls this.

#include "tools/flags/FlagRaster.h"
#include "tools/flags/GifWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTextStream>

namespace {

constexpr int kFlagWidth = 18;
constexpr int kFlagHeight = 12;

bool convert(const QString& png, const QString& outDir, bool keepTransparency, QTextStream& err) {
    const QString code = QFileInfo(png).completeBaseName().toLower();
    QImage rendering(png);
    if (rendering.isNull()) {
        err << png << ": cannot read\n";
        return false;
    }
    const IndexedFlag flag = ShrinkFlag(rendering, kFlagWidth, kFlagHeight, keepTransparency);
    if (flag.width == 0) {
        err << png << ": not a whole multiple of " << kFlagWidth << "x" << kFlagHeight
            << ", or more than 256 colours\n";
        return false;
    }
    if (keepTransparency && flag.transparentIndex < 0) {
        err << png << ": asked to keep see-through pixels, but it has none\n";
        return false;
    }
    const QString message = WriteGif(flag, QDir(outDir).filePath(code + QStringLiteral(".gif")));
    if (!message.isEmpty()) {
        err << png << ": " << message << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    QSet<QString> transparent;
    while (args.size() >= 2 && args.first() == QLatin1String("--transparent")) {
        transparent.insert(args.at(1).toLower());
        args = args.mid(2);
    }
    if (args.size() < 2) {
        err << "usage: drubbo_flagconv [--transparent CODE]... OUT_DIR PNG...\n";
        return 2;
    }
    const QString outDir = args.takeFirst();
    if (!QDir().mkpath(outDir)) {
        err << outDir << ": cannot create\n";
        return 1;
    }
    int failures = 0;
    for (const QString& png : args) {
        const QString code = QFileInfo(png).completeBaseName().toLower();
        if (!convert(png, outDir, transparent.contains(code), err)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
