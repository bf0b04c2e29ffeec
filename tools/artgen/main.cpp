#include "tools/artgen/AboutArt.h"
#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BallArt.h"
#include "tools/artgen/BoardArt.h"
#include "tools/artgen/ButtonArt.h"
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/PlayerArt.h"
#include "tools/artgen/SettingsArt.h"
#include "tools/artgen/SkinArt.h"
#include "tools/artgen/SoundArt.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

/// drubbo_artgen <resources folder> [--only family,...] [--sheets <folder>]
/// Draws every picture and synthesises every sound of the game into the resources folder.
int main(int argc, char** argv) {
    // Pictures are drawn into images, never on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Makes the game's pictures and sounds.");
    parser.addHelpOption();
    parser.addPositionalArgument("resources", "The resources folder to write into.");
    QCommandLineOption only(
        "only",
        "Make only these families: balls, board, backgrounds, buttons, player, settings, about, sounds, "
        "skins.",
        "families");
    QCommandLineOption sheets("sheets", "Also render preview contact sheets into this folder.", "folder");
    parser.addOption(only);
    parser.addOption(sheets);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    const QString resources = parser.positionalArguments().constFirst();
    const QStringList families = parser.isSet(only)
                                     ? parser.value(only).split(',', Qt::SkipEmptyParts)
                                     : QStringList{"balls",    "board", "backgrounds", "buttons", "player",
                                                   "settings", "about", "sounds",      "skins"};
    ArtWriter out(resources);
    // Balls first: other pictures are checked against the built-in strip.
    if (families.contains("balls")) BallArt::make(out);
    if (families.contains("board")) BoardArt::make(out);
    if (families.contains("backgrounds")) BackgroundArt::make(out);
    if (families.contains("buttons")) ButtonArt::make(out);
    if (families.contains("player")) PlayerArt::make(out);
    if (families.contains("settings")) SettingsArt::make(out);
    if (families.contains("about")) AboutArt::make(out);
    if (families.contains("sounds")) SoundArt::make(out);
    if (families.contains("skins")) SkinArt::make(out);
    std::printf("%lld files, %d changed\n", static_cast<long long>(out.written().size()), out.changedCount());

    if (parser.isSet(sheets) && !ContactSheet::make(resources, parser.value(sheets))) return 1;
    return out.ok() ? 0 : 1;
}
