// The mock-ups of the game's three big windows, built from the game's own design tables.
// A mock-up holds the controls that skins carry, under the game's names and classes;
// the game's other controls (its drawing surface, the hidden board editor, the move log,
// the board's coordinate labels...) are not built, so a skin written here names only what
// both programs know.

#include "editor/FormEdytor.h"

#include "game/designs/DesignFactory.h"
#include "editor/EditorLog.h"
#include "editor/JvBevel.h"
#include "skin/SkinSections.h"
#include "platform/gui/widgets/ComboBoxEx.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/Panel.h"
#include "platform/gui/widgets/StringGrid.h"

#include <QSet>

#include <vector>

namespace {

/// The controls a mock-up takes from each design, beside the board frame, which the
/// editor builds itself: those the skins carry, and `shownOnly`, which it shows but never writes.
template <size_t N>
QSet<QString> mockupControls(const std::array<const char*, N>& skinned,
                             std::initializer_list<const char*> shownOnly = {}) {
    QSet<QString> names;
    for (const char* name : skinned)
        names.insert(QString::fromLatin1(name));
    for (const char* name : shownOnly)
        names.insert(QString::fromLatin1(name));
    return names;
}

const QSet<QString> kMainWindowControls = mockupControls(SkinSections::kMain, {"Lista"});
const QSet<QString> kPlayerWindowControls = mockupControls(SkinSections::kPlayer, {"ECountry"});
const QSet<QString> kSettingsWindowControls = mockupControls(SkinSections::kSettings);
const char* const kBoardFrame = "Board";

/// Builds the rows of `design` named in `keep` onto `panel`, in the design's order.
void buildMockup(const Designs::WindowDesign& design, const QSet<QString>& keep, TPanel* panel) {
    std::vector<Designs::ControlDesign> rows;
    for (const Designs::ControlDesign& row : design.controls)
        if (keep.contains(QString::fromLatin1(row.name))) rows.push_back(row);
    if (rows.size() != size_t(keep.size()))
        qCWarning(lcEditor) << "The design of" << design.name << "lacks controls of its mock-up";
    Designs::WindowDesign mockup = design;
    mockup.controls = rows;
    Designs::applyWindowLook(mockup, panel);
    Designs::buildControls(mockup, panel);
}

const Designs::ControlDesign* rowNamed(const Designs::WindowDesign& design, const char* name) {
    for (const Designs::ControlDesign& row : design.controls)
        if (qstrcmp(row.name, name) == 0) return &row;
    return nullptr;
}

} // namespace

void TFormEdytor::CreateMockups() {
    buildMockup(Designs::playerWindow(), kPlayerWindowControls, PanelUser);
    buildMockup(Designs::settingsWindow(), kSettingsWindowControls, PanelSetting);
    BuildMainMockup();
    ECountry = Designs::control<TComboBoxEx>(PanelUser, "ECountry");
}

void TFormEdytor::BuildMainMockup() {
    const Designs::WindowDesign& design = Designs::mainWindow();
    buildMockup(design, kMainWindowControls, PanelMain);
    ImageBgn = Designs::control<TImage>(PanelMain, "ImageBgn");
    ImageQuad = Designs::control<TImage>(PanelMain, "ImageQuad");
    // Painted by PaintBoardBackground.
    ImageBgn->installEventFilter(this);
    ImageScore = Designs::control<TImage>(PanelMain, "ImageScore");
    Lista = Designs::control<TStringGrid>(PanelMain, "Lista");

    // The board frame is the editor's own bevel, which reports its moves, at the design's
    // place and in its place in the stacking order; the preview picture lies just under it.
    const Designs::ControlDesign* frame = rowNamed(design, kBoardFrame);
    if (!frame) qFatal("The main window's design has no board frame");
    Board = new TJvBevel(PanelMain, QString::fromLatin1(kBoardFrame));
    ImageBoard = new TImage(PanelMain, QStringLiteral("ImageBoard"));
    Board->setGeometry(frame->bounds);
    ImageBoard->setGeometry(frame->bounds);
    for (auto row = frame + 1; row != design.controls.data() + design.controls.size(); ++row) {
        if (QWidget* above = PanelMain->findChild<QWidget*>(QString::fromLatin1(row->name))) {
            Board->stackUnder(above);
            break;
        }
    }
    ImageBoard->stackUnder(Board);
    Board->OnResize = [this](QObject* s) { BoardResize(s); };

    // The score picture shows the sample list drawn by the grid lying at its place; in the
    // editor both are 190 by 231, ten rows of 22 with room below.
    ImageScore->resize(190, 231);
    Lista->setGeometry(ImageScore->geometry());
    Lista->setEnabled(false);
}
