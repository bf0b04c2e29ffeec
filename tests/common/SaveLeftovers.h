#pragma once

#include "tests/common/UnusualFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

/// What the editor's cut-off saves leave in a skins folder, as a program finds it at start: the
/// folder of a killed save, the empty one of a save killed before it made its lock file, one of
/// a save of the editor's first versions killed after it moved the skin "Moved" aside, and one
/// of a save still running, whose lock this object holds as that save would.
class SaveLeftovers {
public:
    explicit SaveLeftovers(const QString& skinsFolder) : m_skins(skinsFolder) {
        write(".~drubbo-saving-Killed/lock", "Old");
        write(".~drubbo-saving-Killed/new/skin.all", "[BtnRestart]\r\n");
        QVERIFY(QDir().mkpath(m_skins + ".~drubbo-saving-NoLock")); // nothing but its folder yet
        write(".saving-Aside1/lock", "Moved");
        write(".saving-Aside1/old/skin.all", kMovedSkin);
        write(".saving-Aside1/old/notes.txt", "the author's notes");
        write(".saving-Aside1/new/skin.all", "half written");
        write(".~drubbo-saving-Runnin/lock", "Running");
        write(".~drubbo-saving-Runnin/new/skin.all", "[BtnRestart]\r\n");
        m_held = ::open(QFile::encodeName(m_skins + ".~drubbo-saving-Runnin/lock").constData(),
                        O_RDWR | O_CLOEXEC);
        ::flock(m_held, LOCK_EX);
    }
    ~SaveLeftovers() { ::close(m_held); }

    /// Only the running save's folder is left, and the skin moved aside is back whole.
    void verifyCleared() const {
        QCOMPARE(QDir(m_skins).entryList({".~drubbo-saving-*", ".saving-*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList{".~drubbo-saving-Runnin"});
        QCOMPARE(read("Moved/skin.all"), kMovedSkin);
        QCOMPARE(read("Moved/notes.txt"), QByteArray("the author's notes"));
    }

    static inline const QByteArray kMovedSkin = "Version=1\r\n[BtnRestart]\r\nCaption=moved\r\n";

private:
    void write(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(m_skins + relative).path());
        QFile f(m_skins + relative);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& relative) const {
        QFile f(m_skins + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString m_skins;
    int m_held = -1;
};

/// A killed save's folder whose lock, "new" or "old" is an unusual file of some kind: the rows
/// `entry`, `kind` and whether a start leaves the folder alone (all but those where the entry
/// is what a save makes there anyway).
inline void AddOddLeftoverRows() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("kept");
    for (const char* entry : {"lock", "new", "old"})
        for (const char* kind : kUnusualFileKinds) {
            // A lock of 32 MB names no skin.
            const bool ours = qstrcmp(entry, "lock") != 0 && qstrcmp(kind, "folder") == 0;
            QTest::addRow("%s: %s", entry, kind)
                << QString::fromLatin1(entry) << QString::fromLatin1(kind) << !ours;
        }
}

/// Makes that folder in `skinsFolder`: a lock naming the skin "Odd", whose folder is in place, and
/// an empty "new", with `entry` an unusual file of `kind`. Named as the editor's first versions
/// named theirs, which every start takes in as the new ones. Returns the folder, ending in '/'.
inline QString MakeOddLeftover(const QString& skinsFolder, const QString& entry, const QString& kind,
                               const QString& outside) {
    const QString folder = skinsFolder + QStringLiteral(".saving-Odd001/");
    QDir(folder).removeRecursively();
    QFile::remove(outside);
    [&] {
        QVERIFY(QDir().mkpath(folder));
        if (entry != u"new") QVERIFY(QDir().mkpath(folder + QStringLiteral("new")));
        QVERIFY(QDir().mkpath(skinsFolder + QStringLiteral("Odd")));
        if (entry != u"lock") {
            QFile lock(folder + QStringLiteral("lock"));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("Odd");
        }
        MakeUnusualFile(folder + entry, kind, outside);
    }();
    return folder;
}

/// The folder made above is left alone, its odd entry as it was, or gone, as the row says.
inline void VerifyOddLeftover(const QString& folder, const QString& entry, bool kept) {
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st) == 0, kept);
    if (kept) QCOMPARE(::lstat(QFile::encodeName(folder + entry).constData(), &st), 0);
}
