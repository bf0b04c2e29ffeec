#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

/// A player's own files in the players' folder and skins folder, named as the programs' temporary
/// files and folders are named, or were, or nearly: none of them is the programs' to remove, nor
/// a whole skin where a save keeps one in a folder of its name that has no lock naming a skin.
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
            m_own.insert(usersFolder + ".Save2.drb.~drubbo-Folder", {});
            // A link of a temporary file's name: the link stays, and so does what it names.
            add(usersFolder + "mine.txt");
            const QString link = usersFolder + ".Save3.drb.~drubbo-LinkTo";
            [&] { QVERIFY(QFile::link(usersFolder + "mine.txt", link)); }();
            m_own.insert(link, {});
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
        m_own.insert(skinsFolder + ".~drubbo-saving-Ab12Cd/new", {});
        m_leftAlone << ".~drubbo-saving-Ab12Cd";
        // A save makes its lock, naming the skin, before "new" or "old": whole skins in folders of
        // a save's name without such a lock are no save's.
        const struct {
            const char* folder;
            const char* lock; // none when null
            QStringList skins;
        } notSaves[] = {{".saving-Qw12Er", nullptr, {"old"}},
                        {".~drubbo-saving-Qw12Er", nullptr, {"old"}},
                        {".~drubbo-saving-Ty34Ui", nullptr, {"new"}},
                        {".saving-Ty34Ui", "", {"old"}},
                        {".~drubbo-saving-Op56As", "", {"new", "old"}}};
        for (const auto& shape : notSaves) {
            const QString folder = skinsFolder + QLatin1String(shape.folder) + u'/';
            if (shape.lock) {
                write(folder + "lock", shape.lock);
                m_own.insert(folder + "lock", shape.lock);
            }
            for (const QString& skin : shape.skins)
                for (const char* file : {"skin.all", "ImageBgn.png", "BtnRestart_GlyphUp.png", "MyFont.TTF",
                                         "notes.txt", "sounds/click.wav"})
                    add(folder + skin + u'/' + QLatin1String(file));
            m_leftAlone << QLatin1String(shape.folder);
        }
        write(skinsFolder + ".~drubbo-saving-Left01/lock", "Left");
        write(skinsFolder + ".~drubbo-saving-Left01/new/skin.all", "half written");
        m_leftovers << skinsFolder + ".~drubbo-saving-Left01";
        for (const QString& path : m_own.keys() + m_leftovers)
            age(path);
    }

    /// The start or save to come logs that it leaves each folder of a save's name that is the
    /// player's alone.
    void expectLeftAlone() const {
        for (const QString& folder : m_leftAlone)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression("leaves \".*/" + QRegularExpression::escape(folder) + "/\" alone"));
    }

    /// Every one of the player's files is where it was, with its bytes; a link is still a link.
    void verifyKept() const {
        for (auto it = m_own.begin(); it != m_own.end(); ++it) {
            struct stat st;
            QVERIFY2(::lstat(QFile::encodeName(it.key()).constData(), &st) == 0, qPrintable(it.key()));
            if (S_ISREG(st.st_mode)) QCOMPARE(read(it.key()), it.value());
        }
    }
    /// Each real leftover is gone, or each is still there.
    void verifyLeftovers(bool gone) const {
        for (const QString& path : m_leftovers)
            QVERIFY2(QFileInfo::exists(path) != gone, qPrintable(path));
    }

private:
    void add(const QString& path) {
        const QByteArray bytes = QFileInfo(path).fileName().toUtf8();
        write(path, bytes);
        m_own.insert(path, bytes);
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

    /// Each of the player's files with its bytes (none for folders and links).
    QMap<QString, QByteArray> m_own;
    QStringList m_leftovers;
    /// Folders in the skins folder named as a save names its own, which a clean-up leaves alone.
    QStringList m_leftAlone;
};
