#pragma once

#include <QString>

#include <functional>

namespace Skin {

/// A lock file held with flock() while open; the system lets it go when the program dies.
struct LockFile {
    int fd = -1;
    LockFile() = default;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();
};

/// A skin folder that a save replaces whole or not at all. The writer writes into a temporary
/// folder ".~drubbo-saving-…" in the skins folder; commit() gives the new folder the old one's files
/// that the save did not write (a font, the author's notes) and then puts it in the old one's
/// place in one step. A save stopped at any moment, even killed, leaves the old skin or the new
/// one whole; what it leaves in the skins folder goes at the next save or the next start of
/// either program (removeLeftovers()).
class StagedFolder {
public:
    /// `skinsFolder` exists and ends in '/'; `name` is the skin's folder in it (see
    /// isFolderName()). Removes the leftovers of saves cut off before. Raises EFileError when
    /// the temporary folder cannot be made.
    StagedFolder(const QString& skinsFolder, const QString& name);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    /// Where the new files are written, ending in '/'.
    const QString& path() const { return m_new; }
    /// Puts the new skin in place. A write-protected file of the old folder that the save
    /// writes, a folder of the old one where the save writes a file, or a step that fails
    /// raises EFileError with the old skin in place.
    void commit();

    /// Test seams: called before each change commit() makes, so a test can stop the save
    /// there as a kill would; and whether commit() may swap two folders in one step where the
    /// file system can (else it moves the old folder aside and the new one in).
    static inline std::function<void()> beforeStep;
    static inline bool mayExchange = true;

private:
    void carryOldFiles(const QString& from, const QString& to);
    void replaceFolder();

    /// Held while the save runs, so that no other program takes the temporary folder for a
    /// leftover.
    LockFile m_lock;
    /// The temporary folder, ending in '/'.
    QString m_folder;
    /// Whether the temporary folder stays when this goes: it is gone, or holds the old skin.
    bool m_keep = false;
    QString m_name;
    /// The skin's folder, ending in '/'.
    QString m_target;
    /// The new files, ending in '/'.
    QString m_new;
    /// Where the old folder goes while the new one moves in, when the two cannot be swapped.
    QString m_old;
};

/// A skin name is one folder inside the skins folder: never the folder itself, its parent, a
/// path or a name with control characters.
bool isFolderName(const QString& name);

/// Removes what saves cut off left in `skinsFolder`, except those of saves still running in any
/// program. A leftover is a folder named exactly as a save names its temporary folder (or as the
/// editor's first versions did, ".saving-" and six letters or digits) that holds nothing but
/// what a save makes there: a regular lock file and the folders "new" and "old". A save makes
/// its lock, naming its skin, before "new" or "old"; so a leftover without a lock goes only when
/// it is empty, and one whose lock names no skin only when it holds neither folder. Any other
/// folder is never touched; one of that name holding anything else (a skin, a named pipe, a
/// link, "new" or "old" without a lock naming a skin) is left alone and logged. Nothing is made
/// in a leftover, and nothing there but its lock is opened, never waiting. A skin whose folder a
/// save had moved aside and not replaced is put back first. What cannot be removed is logged and
/// left.
void removeLeftovers(const QString& skinsFolder);

} // namespace Skin
