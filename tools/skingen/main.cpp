#include "controls/QVPngButton.h"
#include "game/designs/Design.h"
#include "platform/gui/Fonts.h"
#include "game/designs/DesignFactory.h"
#include "skin/SkinSections.h"
#include "tools/skinthemes/SkinThemes.h"
#include "skin/SkinWriter.h"
#include "tools/skingen/ThemeLook.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace {

/// Sections the shipped skins write beyond the editor's: the score ribbon, which lies where a
/// themed window may have no ground, so each shipped skin places and pictures it.
constexpr std::array kShippedOnlyMain = {"PunktyPanel"};

template <std::size_t N>
QList<const char*> names(const std::array<const char*, N>& list) {
    return {list.begin(), list.end()};
}

/// One window's controls built from its design on a plain parent.
struct BuiltWindow {
    std::unique_ptr<QWidget> parent;
    QList<QWidget*> controls;

    BuiltWindow(const Designs::WindowDesign& design, const QList<const char*>& written)
        : parent(std::make_unique<QWidget>()) {
        parent->setObjectName(QLatin1String(design.name));
        Designs::applyWindowLook(design, parent.get());
        const QList<QWidget*> all = Designs::buildControls(design, parent.get());
        for (const char* name : written) {
            auto found = std::find_if(all.begin(), all.end(), [&](const QWidget* w) {
                return w->objectName() == QLatin1String(name);
            });
            if (found == all.end()) qFatal("%s is not in the design of %s", name, design.name);
            controls.append(*found);
        }
    }
};

void writeSkin(const QString& folder, const SkinThemes::Theme* theme, const QDir& pictures) {
    if (!QDir().mkpath(folder)) qFatal("Cannot create %s", qPrintable(folder));
    BuiltWindow main(Designs::mainWindow(), names(SkinSections::kMain) + names(kShippedOnlyMain));
    BuiltWindow player(Designs::playerWindow(), names(SkinSections::kPlayer));
    BuiltWindow settings(Designs::settingsWindow(), names(SkinSections::kSettings));

    QStringList messages = Designs::defaultMessages();
    QRect board = Designs::control<QWidget>(main.parent.get(), "Board")->geometry();
    if (theme) {
        const ThemeLook look(*theme, pictures);
        look.apply(main.controls, theme->main);
        look.apply(player.controls, theme->player);
        look.apply(settings.controls, theme->settings);
        for (const SkinThemes::Message& m : theme->messages)
            messages[m.entry - 1] = QString::fromUtf8(m.text);
        board = SkinThemes::boardFrame(*theme);
    } else {
        // The round buttons of the player window are pictures with their own rim: no grey frame.
        for (const char* name : {"BtnUSetting", "BtnUPlay", "BtnUClose"})
            Designs::control<TQVPngButton>(player.parent.get(), name)->setBorder(false);
        for (const char* name : SkinThemes::kOwnLookBlackCaptions)
            for (const BuiltWindow* w : {&main, &player})
                if (auto* button = w->parent->findChild<TQVPngButton*>(QLatin1String(name)))
                    button->setFontColor(Qt::black);
        // Captions drawn in the stand-ins for the Windows fonts can be wider than the originals.
        for (const BuiltWindow* w : {&main, &player, &settings})
            for (QWidget* control : w->controls)
                // A caption drawn beside the picture finds no room: only those on the face count.
                if (auto* button = qobject_cast<TQVPngButton*>(control);
                    button && button->TextPosition() == TQVPngButton::tpOnGlyph)
                    fitCaption(button, button->font(), QFontInfo(button->font()).pixelSize());
                else if (control->objectName() == QLatin1String("BallsList"))
                    fitBallsList(control, control->font(), QFontInfo(control->font()).pixelSize());
    }

    Skin::Writer writer(folder);
    writer.addHeader(QStringLiteral("Drubbo"), board);
    for (const BuiltWindow* w : {&main, &player, &settings})
        writer.addControls(Skin::writingOrder(w->controls));
    writer.addMessages(messages);
    writer.finish();
}

} // namespace

/// DrubboSkinGen <themed pictures folder> <skins folder>
/// Writes the skins shipped with the game: the game's own look from the window designs, and each
/// themed skin from the designs dressed in its theme.
int main(int argc, char** argv) {
    // The controls are only built to be written, never shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Measured as the game draws them.
    Fonts::installSubstitutions();
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: DrubboSkinGen <themed pictures folder> <skins folder>\n");
        return 2;
    }
    const QDir pictures(args[1]);
    const QDir skins(args[2]);
    try {
        const QString own = QLatin1String(SkinThemes::kOwnLook);
        writeSkin(skins.filePath(own) + QLatin1Char('/'), nullptr, QDir(pictures.filePath(own)));
        for (const SkinThemes::Theme& theme : SkinThemes::themes()) {
            const QString name = QLatin1String(theme.name);
            writeSkin(skins.filePath(name) + QLatin1Char('/'), &theme, QDir(pictures.filePath(name)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "DrubboSkinGen: %s\n", e.what());
        return 1;
    }
    return 0;
}
