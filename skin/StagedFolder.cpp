#include "skin/StagedFolder.h"

#include "platform/core/FileError.h"
#include "platform/core/WholeFile.h"
#include "skin/SkinLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Skin {
namespace {

const QString kLockFile = QStringLiteral("lock");
const QString kNew = QStringLiteral("new");
const QString kOld = QStringLiteral("old");
/// A save's temporary folder: hidden and marked, as the programs' temporary files are.
const QString kPrefix = QStringLiteral(".~drubbo-saving-");
/// The temporary folders of the editor's first versions; still put right when they hold
/// nothing but what such a save made.
const QString kFirstPrefix = QStringLiteral(".saving-");

QByteArray native(const QString& path) {
    return QFile::encodeName(QDir::cleanPath(path));
}

QString systemError() {
    return qt_error_string(errno);
}

EFileError fileError(const QString& path, const QString& why) {
    return EFileError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), why));
}

/// Whether anything, a dangling link included, has that name.
bool present(const QString& path) {
    struct stat st;
    return ::lstat(native(path).constData(), &st) == 0;
}

/// Renames without replacing anything that took the name meanwhile.
bool renameNoReplace(const QString& from, const QString& to) {
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (present(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(native(from).constData(), native(to).constData()) == 0;
}

/// Takes the lock of a temporary folder: false when a running save holds it.
bool takeLock(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

/// A new temporary folder in the skins folder, once those that saves cut off left are gone;
/// empty, with errno set, when none can be made.
QString makeTemporaryFolder(const QString& skinsFolder) {
    removeLeftovers(skinsFolder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString folder = temporaryName(skinsFolder + kPrefix);
        if (::mkdir(native(folder).constData(), 0700) == 0) return folder + u'/';
        if (errno != EEXIST) break;
    }
    return {};
}

/// What in a leftover folder is not what a save makes there (a regular lock file, the folders
/// "new" and "old"); empty when nothing is. Looked at, never opened: a named pipe or a device
/// there is not ours, and the folder with it is left alone.
QString strangeEntry(const QString& folder) {
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder).entryList(all, QDir::Unsorted)) {
        struct stat st;
        if (::lstat(native(folder + name).constData(), &st) != 0) return name;
        const bool expected =
            name == kLockFile ? S_ISREG(st.st_mode) : (name == kNew || name == kOld) && S_ISDIR(st.st_mode);
        if (!expected) return name;
    }
    return {};
}

/// Takes the lock of a leftover folder that has one: the open descriptor, or -1 when a running
/// save holds it, the lock is no regular file, or it went meanwhile (its save is ending).
int lockLeftover(const QString& folder) {
    // Never waits: whatever stands there by now, opening it must not block the start.
    const int fd =
        ::open(native(folder + kLockFile).constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            qCWarning(lcSkin) << "leaves" << folder << "alone: its lock cannot be opened:" << systemError();
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        qCWarning(lcSkin) << "leaves" << folder << "alone: its lock is no regular file";
        ::close(fd);
        return -1;
    }
    if (!takeLock(fd)) { // a save still running
        ::close(fd);
        return -1;
    }
    return fd;
}

/// Removes a leftover folder without a lock. A save makes its lock before anything else there,
/// so such a folder is one of ours only while it is empty; rmdir() takes nothing else. A save
/// that has just made the folder then fails to make its lock, and stops.
void removeLocklessLeftover(const QString& folder) {
    if (::rmdir(native(folder).constData()) == 0 || errno == ENOENT) return;
    if (errno != ENOTEMPTY && errno != EEXIST) {
        const QString why = systemError();
        qCWarning(lcSkin) << "cannot remove" << folder << why;
    } else if (!present(folder + kLockFile)) { // else a save has made its lock meanwhile
        qCWarning(lcSkin) << "leaves" << folder << "alone: it holds files but no lock";
    }
}

void step() {
    if (StagedFolder::beforeStep) StagedFolder::beforeStep();
}

} // namespace

bool isFolderName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
    return true;
}

LockFile::~LockFile() {
    if (fd >= 0) ::close(fd);
}

StagedFolder::StagedFolder(const QString& skinsFolder, const QString& name)
    : m_folder(makeTemporaryFolder(skinsFolder)), m_name(name), m_target(skinsFolder + name + u'/') {
    const auto folderError = [&](const QString& why) {
        return EFileError(QStringLiteral("Cannot create Directory %1. %2").arg(name, why));
    };
    if (m_folder.isEmpty()) throw folderError(systemError());
    // Made only here, first: another program that finds the folder empty removes it, and one that
    // finds the lock unheld takes it; this save then fails here.
    m_lock.fd = ::open(native(m_folder + kLockFile).constData(),
                       O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock.fd < 0 || !takeLock(m_lock.fd)) throw folderError(systemError());
    // The lock file names the skin, so that a skin this save moved aside can be put back.
    const QByteArray skin = name.toUtf8();
    if (::write(m_lock.fd, skin.constData(), size_t(skin.size())) != skin.size())
        throw folderError(systemError());
    // The temporary folder itself never holds "skin.all", so no program lists it as a skin.
    m_new = m_folder + kNew + u'/';
    m_old = m_folder + kOld;
    if (!QDir().mkdir(m_new)) throw folderError(QStringLiteral("No temporary folder."));
}

StagedFolder::~StagedFolder() {
    // The folder goes before the lock is let go, so no other program takes it meanwhile.
    if (!m_folder.isEmpty() && !m_keep) QDir(m_folder).removeRecursively();
}

void StagedFolder::commit() {
    if (present(m_target)) {
        if (!QFileInfo(m_target).isDir())
            throw fileError(QDir::cleanPath(m_target), QStringLiteral("A file of that name is in the way."));
        carryOldFiles(m_target, m_new);
        replaceFolder();
    } else {
        // A new skin: its folder comes into place whole.
        step();
        if (!renameNoReplace(m_new, m_target))
            throw EFileError(QStringLiteral("Cannot create Directory %1. %2").arg(m_name, systemError()));
    }
    // The old files go before the author is told that the skin is saved.
    step();
    QDir(m_folder).removeRecursively();
    m_keep = true; // nothing left to remove
}

void StagedFolder::carryOldFiles(const QString& from, const QString& to) {
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& old : QDir(from).entryInfoList(all, QDir::Name)) {
        const QString name = old.fileName();
        const QString source = from + name;
        const QString copy = to + name;
        const bool folder = old.isDir() && !old.isSymLink();
        if (present(copy)) {
            const QFileInfo written(copy);
            if (folder && written.isDir()) {
                carryOldFiles(source + u'/', copy + u'/');
                continue;
            }
            if (folder || written.isDir())
                throw fileError(source, QStringLiteral("A folder of that name is in the way."));
            // The author's protection holds, whoever saves.
            if (old.isFile() && !(old.isWritable() && old.permissions().testFlag(QFileDevice::WriteOwner)))
                throw fileError(source, QStringLiteral("The file is write-protected."));
            continue; // the save's own file
        }
        step();
        if (folder) {
            if (::mkdir(native(copy).constData(), 0700) != 0) throw fileError(copy, systemError());
            carryOldFiles(source + u'/', copy + u'/');
            struct stat st;
            if (::stat(native(source).constData(), &st) == 0)
                ::chmod(native(copy).constData(), st.st_mode & 07777);
            continue;
        }
        // The same file under a second name costs nothing, and the old folder stays whole until
        // the new one takes its place; a file system without such names gets a copy.
        if (::link(native(source).constData(), native(copy).constData()) == 0) continue;
        const QString why = systemError();
        if (!(old.isFile() && !old.isSymLink() && QFile::copy(source, copy))) throw fileError(copy, why);
    }
}

void StagedFolder::replaceFolder() {
    step();
    if (mayExchange && ::renameat2(AT_FDCWD, native(m_new).constData(), AT_FDCWD,
                                   native(m_target).constData(), RENAME_EXCHANGE) == 0)
        return; // the old folder is now the temporary one's "new"
    if (mayExchange && errno != EINVAL && errno != ENOSYS) throw fileError(m_target, systemError());

    // No swap on this file system: the old folder goes aside and the new one in. A save cut off
    // between the two has its old skin put back by the next program that starts or saves.
    if (!renameNoReplace(m_target, m_old)) throw fileError(m_target, systemError());
    step();
    if (renameNoReplace(m_new, m_target)) return;
    QString why = systemError();
    if (!renameNoReplace(m_old, m_target)) {
        // Nothing stored is lost: the old skin stays where it went.
        m_keep = true;
        why += QStringLiteral(" The old skin is kept in \"%1\".").arg(QDir::toNativeSeparators(m_old));
    }
    throw fileError(m_target, why);
}

void removeLeftovers(const QString& skinsFolder) {
    const QStringList found =
        QDir(skinsFolder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& entry : found) {
        if (!isTemporaryName(entry, kPrefix) && !isTemporaryName(entry, kFirstPrefix)) continue;
        const QString folder = skinsFolder + entry + u'/';
        if (const QString strange = strangeEntry(folder); !strange.isEmpty()) {
            qCWarning(lcSkin) << "leaves" << folder << "alone:" << strange
                              << "is not what a save makes there";
            continue;
        }
        if (!present(folder + kLockFile)) {
            removeLocklessLeftover(folder);
            continue;
        }
        LockFile lock;
        lock.fd = lockLeftover(folder);
        if (lock.fd < 0) continue;
        // A lock that fills the buffer is longer than any skin's name.
        char buffer[1024];
        const ssize_t read = ::read(lock.fd, buffer, sizeof buffer);
        const QString name = QString::fromUtf8(buffer, read > 0 && read < ssize_t(sizeof buffer) ? read : 0);
        const QString aside = folder + kOld;
        // A save names its skin in the lock before it makes "new" or "old".
        if (!isFolderName(name) && (present(folder + kNew) || present(aside))) {
            qCWarning(lcSkin) << "leaves" << folder << "alone: its lock names no skin";
            continue;
        }
        if (isFolderName(name) && present(aside) && !present(skinsFolder + name)) {
            if (renameNoReplace(aside, skinsFolder + name)) {
                qCInfo(lcSkin) << "put back the skin" << name << "that a cut-off save had moved aside";
            } else {
                qCWarning(lcSkin) << "cannot put back the skin" << name << "from" << aside << systemError();
                continue;
            }
        }
        if (!QDir(folder).removeRecursively()) qCWarning(lcSkin) << "cannot remove" << folder;
    }
}

} // namespace Skin
