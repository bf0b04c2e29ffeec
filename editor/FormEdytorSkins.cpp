// Start-up of the window and the choice of a skin.

#include "FormEdytor.h"

#include "MouseHook.h"
#include "Paths.h"
#include "widgets/Edit.h"
#include "widgets/Image.h"
#include "widgets/ListBox.h"
#include "widgets/Panel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace {

/// The entries of the skins folder that hold "skin.all", in the order the file system gives
/// them: its sub-folders, and "." (or "..") when the folder itself (or its parent) holds one.
QStringList skinNames(const QString& skinsFolder) {
    const QDir dir(skinsFolder);
    if (!dir.exists()) return {};
    QStringList names;
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted))
        if (QFileInfo::exists(skinsFolder + name + QStringLiteral("/skin.all"))) names << name;
    return names;
}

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
    ListSkin->clear();
    ListSkin->addItems(skinNames(SkinsFolder));
    FillSampleList();
}

void TFormEdytor::ListSkinClick(QObject*) {
    const int row = ListSkin->currentRow();
    if (row < 0) return;
    EDSkinSelect->setText(ListSkin->item(row)->text());
    // An error while reading ends the choice here: the list and the work area stay as they were.
    WczytajSkorke();
    ComboComp->clear();
    for (QWidget* panel : {static_cast<QWidget*>(PanelMain), static_cast<QWidget*>(PanelUser),
                           static_cast<QWidget*>(PanelSetting)})
        ListSkinClick2(panel);
    // Adding to an empty list selects its first name; the list starts with none.
    ComboComp->setCurrentIndex(-1);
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
        if (r->mouse) m_compMouse->watch(control);
    }
}

void TFormEdytor::WczytajSkorke() {
    // reads the chosen skin
}
