#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

/// What the editor's cut-off saves leave in a skins folder, as a program finds it at start: the
/// folder of a killed save, one of a save killed before it made its lock file, one of a save
/// killed after it moved the skin "Moved" aside, and one of a save still running, whose lock
/// this object holds as that save would.
class SaveLeftovers {
public:
    explicit SaveLeftovers(const QString& skinsFolder) : m_skins(skinsFolder) {
        write(".saving-killed/lock", "Old");
        write(".saving-killed/new/skin.all", "[BtnRestart]\r\n");
        write(".saving-nolock/new/BtnRestart_GlyphUp.png", "x");
        write(".saving-aside/lock", "Moved");
        write(".saving-aside/old/skin.all", kMovedSkin);
        write(".saving-aside/old/notes.txt", "the author's notes");
        write(".saving-aside/new/skin.all", "half written");
        write(".saving-running/lock", "Running");
        write(".saving-running/new/skin.all", "[BtnRestart]\r\n");
        m_held = ::open(QFile::encodeName(m_skins + ".saving-running/lock").constData(), O_RDWR | O_CLOEXEC);
        ::flock(m_held, LOCK_EX);
    }
    ~SaveLeftovers() { ::close(m_held); }

    /// Only the running save's folder is left, and the skin moved aside is back whole.
    void verifyCleared() const {
        QCOMPARE(QDir(m_skins).entryList({".saving-*"}, QDir::AllEntries | QDir::Hidden),
                 QStringList{".saving-running"});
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
