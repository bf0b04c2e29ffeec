#pragma once

#include "editor/FormEdytor.h"
#include "platform/core/Paths.h"
#include "platform/gui/widgets/ListBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

/// The editor's window over a program folder of the test's own.
class EditorTest : public QObject {
protected:
    QTemporaryDir m_programFolder;

    /// Writes a file of the program folder (a path relative to it).
    void writeFile(const QString& relative, const QByteArray& bytes = {}) {
        const QString path = m_programFolder.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }

    /// Empties the program folder.
    void clearProgramFolder() {
        QDir(m_programFolder.path()).removeRecursively();
        QDir().mkpath(m_programFolder.path());
    }

    /// Starts the window over a program folder holding the (empty) files given, besides those
    /// written before with keep set.
    template <typename Form = TFormEdytor>
    Form* start(const QStringList& files = {"Skins/Alpha/skin.all"}, bool keep = false) {
        if (!keep) clearProgramFolder();
        for (const QString& file : files)
            writeFile(file);
        Paths::setProgramFolderForTests(m_programFolder.path());
        Form* form = nullptr;
        CreateForm(form);
        FormEdytor = form;
        form->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(form)); }();
        return form;
    }

    void chooseSkin(int row) {
        QListWidget* list = FormEdytor->ListSkin;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    void chooseSkin(const QString& name) {
        const QList<QListWidgetItem*> found = FormEdytor->ListSkin->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        chooseSkin(FormEdytor->ListSkin->row(found.first()));
    }

    template <typename T = QWidget> T* mockup(const char* name) {
        return FormEdytor->findChild<T*>(QLatin1String(name));
    }
};
