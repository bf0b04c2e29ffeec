// Saving the mock-ups and the message texts as a skin folder.

#include "editor/FormEdytor.h"

#include "platform/gui/Dialogs.h"
#include "platform/core/FileError.h"
#include "editor/JvBevel.h"
#include "skin/SkinFormat.h"
#include "skin/SkinSections.h"
#include "skin/SkinWriter.h"
#include "skin/StagedFolder.h"
#include "platform/gui/widgets/Edit.h"
#include "platform/gui/widgets/Memo.h"
#include "platform/gui/widgets/Panel.h"

#include <QDir>
#include <QFileInfo>

#include <span>

namespace {

/// A mock-up's controls, those that get a section first, in the order skins list them.
QList<QWidget*> controlsOf(const QWidget* panel, std::span<const char* const> order) {
    QList<QWidget*> controls;
    for (const char* name : order)
        if (auto* w = panel->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
            controls << w;
    for (QObject* child : panel->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !controls.contains(w)) controls << w;
    return controls;
}

} // namespace

void TFormEdytor::ButtonSaveClick(QObject*) {
    const QString name = EDSkinSelect->text();
    const QString caption = windowTitle();
    const QString quoted = QStringLiteral("Skin \"") + name + u'"';
    if (!Skin::isFolderName(name)) throw EFileError(QStringLiteral("Cannot create Directory ") + name);
    if (Skin::isHiddenName(name))
        throw EFileError(quoted +
                         QStringLiteral(" cannot be saved: a name that begins with \".\" makes a hidden "
                                        "folder, which is no skin. Choose a name without the dot."));
    const QString folder = SkinsFolder + name + u'/';
    // Any folder of that name may hold the author's own files: the save asks before it replaces them.
    const QString question =
        QFileInfo::exists(folder + Skin::kFileName)
            ? quoted + QStringLiteral(" allready exists, Overwrite?")
        : QFileInfo(folder).isDir()
            ? QStringLiteral("The folder \"%1\" exists already. Save the skin into it, replacing its "
                             "files of the same names?")
                  .arg(QDir::toNativeSeparators(folder))
            : QString();
    if (!question.isEmpty() &&
        Dialogs::MessageBox(this, question, caption, Dialogs::YesNo, Dialogs::Question) != Dialogs::Yes)
        return;
    if (!QFileInfo(SkinsFolder).isDir() && !QDir().mkdir(SkinsFolder))
        throw EFileError(QStringLiteral("Cannot create Directory SKINS"));

    // The skin goes into a folder of its own first, and takes the old one's place only whole.
    Skin::StagedFolder staged(SkinsFolder, name);
    Skin::Writer writer(staged.path());
    writer.addHeader(EDEditAutor->text(), Board->geometry());
    writer.addControls(Skin::writingOrder(controlsOf(PanelMain, SkinSections::kMain)));
    writer.addControls(Skin::writingOrder(controlsOf(PanelUser, SkinSections::kPlayer)));
    writer.addControls(Skin::writingOrder(controlsOf(PanelSetting, SkinSections::kSettings)));
    writer.addMessages(MemoKom->Lines());
    // What the editor does not show of the skin it read is kept, not dropped.
    writer.carry(m_loadedLines, m_loadedFolder);
    writer.finish();
    staged.commit();
    Dialogs::MessageBox(this, quoted + QStringLiteral(" Saved."), caption, Dialogs::OkOnly, Dialogs::NoIcon);
}
