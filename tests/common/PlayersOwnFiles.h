#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

/// A player's own files in the players' folder and skins folder, named as the programs' temporary
/// files and folders are named, or were, or nearly: none of them is the programs' to remove.
/// Beside them, one real leftover of each kind, which is. Everything was last written two
/// minutes ago. An empty folder name leaves that folder out.
class PlayersOwnFiles {
public:
    PlayersOwnFiles(const QString& usersFolder, const QString& skinsFolder) {
        if (!usersFolder.isEmpty()) {
            for (const char* name :
                 {"Save1.drb.backup", "Save1.drb.old123", "1.jpg.backup", "Save2.drb.MyCopy",
                  "Save1.drb.Ab12Cd", "3.jpg.QwErTy", ".Save1.drb.~drubbo-Ab12C",
                  ".Save1.drb.~drubbo-Ab12Cd.bak", ".Save6.drb.~drubbo-Ab12Cd", ".notes.txt.~drubbo-Ab12Cd",
                  ".Save2.drb.~drubbo-Folder/inside.txt"})
                add(usersFolder + QLatin1String(name));
            m_own << usersFolder + ".Save2.drb.~drubbo-Folder";
            // A link of a temporary file's name: the link stays, and so does what it names.
            add(usersFolder + "mine.txt");
            const QString link = usersFolder + ".Save3.drb.~drubbo-LinkTo";
            [&] { QVERIFY(QFile::link(usersFolder + "mine.txt", link)); }();
            m_own << link;
            for (const char* name : {".Save1.drb.~drubbo-Ab12Cd", ".3.jpg.~drubbo-QwErTy"}) {
                write(usersFolder + QLatin1String(name), "left");
                m_leftovers << usersFolder + QLatin1String(name);
            }
        }
        for (const char* name :
             {".saving-mine/skin.all", ".saving-abc123/skin.all", ".saving-abc123/lock", ".mine/skin.all",
              ".~drubbo-saving-Ab12Cd/skin.all", ".~drubbo-saving-Ab12Cd/lock"})
            add(skinsFolder + QLatin1String(name));
        [&] { QVERIFY(QDir().mkpath(skinsFolder + ".~drubbo-saving-Ab12Cd/new")); }();
        m_own << skinsFolder + ".~drubbo-saving-Ab12Cd/new";
        write(skinsFolder + ".~drubbo-saving-Left01/lock", {});
        write(skinsFolder + ".~drubbo-saving-Left01/new/skin.all", "half written");
        m_leftovers << skinsFolder + ".~drubbo-saving-Left01";
        for (const QString& path : m_own + m_leftovers)
            age(path);
    }

    /// Every one of the player's files is where it was, with its bytes; a link is still a link.
    void verifyKept() const {
        for (const QString& path : m_own) {
            struct stat st;
            QVERIFY2(::lstat(QFile::encodeName(path).constData(), &st) == 0, qPrintable(path));
            if (S_ISREG(st.st_mode)) QCOMPARE(read(path), QFileInfo(path).fileName().toUtf8());
        }
    }
    /// Each real leftover is gone, or each is still there.
    void verifyLeftovers(bool gone) const {
        for (const QString& path : m_leftovers)
            QVERIFY2(QFileInfo::exists(path) != gone, qPrintable(path));
    }

private:
    void add(const QString& path) {
        write(path, QFileInfo(path).fileName().toUtf8());
        m_own << path;
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
        f.write(bytes);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void age(const QString& path) {
        const timespec then{QDateTime::currentSecsSinceEpoch() - 120, 0};
        const timespec times[2] = {then, then};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    }

    QStringList m_own;
    QStringList m_leftovers;
};
