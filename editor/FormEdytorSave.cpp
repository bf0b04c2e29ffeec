// Saving the mock-ups and the message texts as a skin folder.

#include "FormEdytor.h"

#include "Dialogs.h"
#include "FileError.h"
#include "JvBevel.h"
#include "SkinFormat.h"
#include "SkinWriter.h"
#include "widgets/Edit.h"
#include "widgets/Memo.h"
#include "widgets/Panel.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// A skin name is one folder inside the skins folder: never the folder itself, its parent,
/// a path or a name with control characters.
bool isFolderName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
    return true;
}

QList<QWidget*> controlsOf(const QWidget* panel) {
    QList<QWidget*> controls;
    for (QObject* child : panel->children())
        if (auto* w = qobject_cast<QWidget*>(child)) controls << w;
    return controls;
}

} // namespace

void TFormEdytor::ButtonSaveClick(QObject*) {
    const QString name = EDSkinSelect->text();
    const QString caption = windowTitle();
    const QString quoted = QStringLiteral("Skin \"") + name + u'"';
    if (!isFolderName(name)) throw EFileError(QStringLiteral("Cannot create Directory ") + name);
    const QString folder = SkinsFolder + name + u'/';
    if (QFileInfo::exists(folder + Skin::kFileName) &&
        Dialogs::MessageBox(this, quoted + QStringLiteral(" allready exists, Overwrite?"), caption,
                            Dialogs::YesNo, Dialogs::Question) != Dialogs::Yes)
        return;
    if (!QFileInfo(SkinsFolder).isDir() && !QDir().mkdir(SkinsFolder))
        throw EFileError(QStringLiteral("Cannot create Directory SKINS"));
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder))
        throw EFileError(QStringLiteral("Cannot create Directory ") + name);

    Skin::Writer writer(folder);
    writer.addHeader(EDEditAutor->text(), Board->geometry());
    for (const QWidget* panel : {PanelMain, PanelUser, PanelSetting})
        writer.addControls(Skin::writingOrder(controlsOf(panel)));
    writer.addMessages(MemoKom->Lines());
    writer.finish();
    Dialogs::MessageBox(this, quoted + QStringLiteral(" Saved."), caption, Dialogs::OkOnly, Dialogs::NoIcon);
}
