// Start-up of the window and the choice of a skin.

#include "editor/FormEdytor.h"

#include "editor/EditorLog.h"
#include "editor/JvBevel.h"
#include "editor/MouseHook.h"
#include "platform/core/Paths.h"
#include "skin/SkinFormat.h"
#include "skin/SkinReader.h"
#include "skin/StagedFolder.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Image.h"
#include "platform/gui/widgets/ListBox.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/Panel.h"

#include <QComboBox>
#include <QDir>
#include <QScopeGuard>

namespace {

/// What the work area does with a control of a mock-up, by its class.
struct Registration {
    const char* className;
    /// Selected and dragged with the mouse; the others are selected when entered.
    bool mouse;
};
constexpr Registration kRegistrations[] = {
    {"TQVPngButton", true}, {"TLabel", true},   {"TJvLabel", true},     {"TImage", true},
    {"TEdit", true},        {"TJvBevel", true}, {"TJvComboBox", false}, {"TJvImageComboBox", false},
};

const Registration* registrationOf(const QObject* control) {
    const char* className = control->metaObject()->className();
    for (const Registration& r : kRegistrations)
        if (qstrcmp(r.className, className) == 0) return &r;
    return nullptr;
}

/// Adds a name to a list kept in order, letter case aside.
void addSorted(QComboBox* list, const QString& name) {
    int at = 0;
    while (at < list->count() && QString::compare(list->itemText(at), name, Qt::CaseInsensitive) <= 0)
        ++at;
    list->insertItem(at, name);
}

} // namespace

void TFormEdytor::FormCreate() {
    SkinsFolder = Paths::programFolder() + QStringLiteral("Skins/");
    // What saves cut off left goes first; a skin such a save had moved aside comes back.
    Skin::removeLeftovers(SkinsFolder);
    ListSkin->clear();
    // In the game's order, which the players' stored choices follow.
    ListSkin->addItems(Skin::skinNames(SkinsFolder));
    FillSampleList();
}

QList<QWidget*> TFormEdytor::MockupPanels() const {
    return {PanelMain, PanelUser, PanelSetting};
}

void TFormEdytor::ListSkinClick(QObject*) {
    const int row = ListSkin->currentRow();
    if (row < 0) return;
    EDSkinSelect->setText(ListSkin->item(row)->text());
    // The grid shows what the skin made of its control, also when reading stops on an error.
    const auto showChanges = qScopeGuard([this] { JInsp->Refresh(); });
    // An error while reading ends the choice here: the list and the work area stay as they were.
    WczytajSkorke();
    ComboComp->clear();
    for (QWidget* panel : MockupPanels())
        ListSkinClick2(panel);
    // The control the grid shows stays selected; before any, the list selects none.
    ComboComp->setCurrentIndex(m_inspected ? ComboComp->findText(m_inspected->objectName()) : -1);
    EDPanel->show();
    PokazListe();
}

void TFormEdytor::ListSkinClick2(QWidget* Panel) {
    for (QObject* child : Panel->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == ImageBoard) continue;
        const Registration* r = registrationOf(control);
        if (!r) continue;
        addSorted(ComboComp, control->objectName());
        // Also the controls the design disables, such as the main window's background picture.
        control->setEnabled(true);
        if (r->mouse) {
            m_compMouse->watch(control);
        } else if (!m_enterWatched.contains(control)) {
            m_enterWatched.insert(control);
            control->installEventFilter(this);
        }
    }
}

void TFormEdytor::WczytajSkorke() {
    const std::optional<QStringList> lines =
        Skin::openSkin(SkinsFolder, EDSkinSelect->text(), CurrentSkinFolder, true);
    if (!lines) return;

    Skin::Reader reader(Skin::Reader::Editor, CurrentSkinFolder);
    // The three mock-ups share one name space: every control name of the game occurs once. The
    // editor's own controls are none of a skin's business.
    reader.findControl = [this](const QString& name) -> QObject* {
        for (QWidget* panel : MockupPanels())
            if (QObject* found = Skin::findByName(panel, name)) return found;
        return nullptr;
    };
    reader.setAuthor = [this](const QString& author) { EDEditAutor->setText(author); };
    // A picture control's file that does not decode is skipped, as one that cannot be read is.
    reader.needsPixels = [](const QWidget*) { return true; };
    reader.setMessage = [this](int entry, const QString& text) {
        QStringList memo = MemoKom->Lines();
        if (entry < 1 || entry > memo.size()) return;
        memo[entry - 1] = text;
        MemoKom->setPlainText(memo.join(u'\n'));
    };
    // Each change of the frame snaps it at once, so a height that does not fit the width is replaced.
    reader.setBoard = [this](const QString& key, int value) { Skin::setBound(Board, key, value); };
    // A reading that stops on an error leaves nothing to carry: the mock-ups show part of it.
    m_loadedLines.clear();
    m_loadedFolder.clear();
    reader.read(*lines);
    m_loadedLines = *lines;
    m_loadedFolder = CurrentSkinFolder;
    try {
        BoardResize(Board);
    } catch (const std::exception& e) {
        qCWarning(lcEditor) << "board preview not rebuilt:" << e.what();
    }
}
