// Recovery from the journals of interrupted batches: where journals are, which one may be
// applied, setting aside those that may not, and the earlier format beside the file.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <mutex>
#include <utility>

#include "durable_copy.h"
#include "file_messages.h"
#include "journal_file.h"
#include "journal_format.h"
#include "journal_writer.h"
#include "note_file_lock.h"
#include "record_io.h"
#include "record_journal.h"
#include "store_paths.h"

namespace kavrix {

using namespace detail;

namespace {

// Cap on the process-wide list of set-aside journals; once more than this many gather between
// calls to takeUnappliedJournals, the oldest are dropped first.
constexpr int MaxUnapplied = 100;

// Guards the list returned by processUnapplied: setJournalAside appends to it and
// takeUnappliedJournals empties it.
std::mutex unappliedMutex;
// A function-local static, built on first use; every access holds unappliedMutex.
QList<UnappliedJournal>& processUnapplied() {
    static QList<UnappliedJournal> list;
    return list;
}

// lstat does not follow a symbolic link, so a link or folder under a journal's name counts as no
// journal at all.
bool isRegular(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The unlink result is not checked; syncing the folder makes a removal that did happen last across
// a crash.
void removeJournal(const QString& jpath) {
    step();
    ::unlink(QFile::encodeName(jpath).constData());
    syncDirOf(jpath);
}

// ---- The earlier format ----------------------------------------------------------------------
//
// Header (64 bytes): magic "KVXJRNL1", record length (u32), run count (u32), size before (u64),
// bytes after the header (u64), their checksum (u64), group token (16 bytes), checksum of the
// first 56 bytes (u64). With a token, the body begins with the way to the group journal: folders
// up (u32), the length of its name (u32), the name. Only enough of it is read to tell a finished
// journal from a harmless leftover, and to find its group journal.

constexpr char LegacyMagic[8] = {'K', 'V', 'X', 'J', 'R', 'N', 'L', '1'};
constexpr char LegacyGroupMagic[8] = {'K', 'V', 'X', 'G', 'R', 'O', 'U', 'P'};
constexpr int LegacyHeaderSize = 64;

// A group journal name read from a legacy journal must be one plain component, so it can only name
// an entry in the folder reached by climbing `up` levels.
bool plainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\0');
}

}  // namespace

namespace detail {

// Classifies a legacy journal by reading its header and, when grouped, the reference to its group
// journal; it never reads the runs themselves, since such a journal is never applied.
LegacyJournal inspectLegacyJournal(const QString& jpath, const QString& filePath,
                                   QString* groupPath) {
    groupPath->clear();
    bool notRegular = false;
    Fd jfd = openRegular(jpath, O_RDONLY, 0, &notRegular);
    if (jfd.get() < 0)
        return errno == ENOENT || notRegular ? LegacyJournal::NotOurs : LegacyJournal::Unreadable;
    const qint64 size = sizeOf(jfd.get());
    if (size < 0) return LegacyJournal::Unreadable;
    // At most the 64-byte header is read; a shorter file is read whole so that a header cut short
    // can still be classified.
    QByteArray head(int(std::min<qint64>(size, LegacyHeaderSize)), '\0');
    if (!preadAll(jfd.get(), head.data(), head.size(), 0)) return LegacyJournal::Unreadable;
    // An empty file gives a zero-length head with zero NULs, so it too counts as harmless.
    if (head.count('\0') == head.size()) return LegacyJournal::Harmless;  // empty or retired
    // Comparing against the magic's prefix lets a file cut inside the magic, such as the three
    // bytes "KVX", count as ours and then as harmless below.
    if (!QByteArray(LegacyMagic, 8).startsWith(head.left(8))) return LegacyJournal::NotOurs;
    if (size < LegacyHeaderSize) return LegacyJournal::Harmless;
    const char* p = head.constData();
    Checksum c;
    c.add(p, 56);
    // The bytes-after-header count sits at offset 24, after the magic (8), record length (4), run
    // count (4) and size before (8).
    const qint64 dataBytes = qint64(getU64(p + 24));
    // A bad header checksum or a body shorter than the header claims marks a journal never
    // finished, so harmless; a count with its top bit set turns negative here and is caught the
    // same way.
    if (c.value() != getU64(p + 56) || dataBytes < 0 || size - LegacyHeaderSize < dataBytes)
        return LegacyJournal::Harmless;
    Checksum data;
    QByteArray buf;
    // The body is checksummed in pieces of at most 1 MiB so a large journal is never held in
    // memory whole; Checksum gives the same value however its input is split.
    for (qint64 done = 0; done < dataBytes; done += buf.size()) {
        buf.resize(int(std::min<qint64>(1 << 20, dataBytes - done)));
        if (!preadAll(jfd.get(), buf.data(), buf.size(), LegacyHeaderSize + done))
            return LegacyJournal::Unreadable;
        data.add(buf.constData(), buf.size());
    }
    if (data.value() != getU64(p + 32)) return LegacyJournal::Harmless;
    // A token that is not all zero marks a grouped journal, whose body starts with the 8-byte
    // reference (folders up, name length).
    if (QByteArray(p + 40, 16).count('\0') != 16 && dataBytes >= 8) {
        char ref[8];
        if (!preadAll(jfd.get(), ref, 8, LegacyHeaderSize)) return LegacyJournal::Unreadable;
        const quint32 up = getU32(ref), nameBytes = getU32(ref + 4);
        // The buffer is capped at 255 bytes before nameBytes is checked, so a huge length never
        // allocates; such a length fails the test below anyway.
        QByteArray name(int(std::min<quint32>(nameBytes, 255)), '\0');
        // Any failed check leaves groupPath empty but the journal still counts as complete, so it
        // is set aside alone.
        if (up <= 64 && nameBytes <= 255 && 8 + qint64(nameBytes) <= dataBytes &&
            preadAll(jfd.get(), name.data(), name.size(), LegacyHeaderSize + 8) &&
            plainName(name)) {
            // Example: for /a/b/notes with up 1 and name "g", the folder becomes "/a/b/.." and
            // cleanPath turns the result into "/a/g".
            QString folder = QFileInfo(filePath).absolutePath();
            for (quint32 i = 0; i < up; ++i) folder += QStringLiteral("/..");
            *groupPath = QDir::cleanPath(folder + QLatin1Char('/') + QFile::decodeName(name));
        }
    }
    return LegacyJournal::Complete;
}

// Moves a journal out of the way under a timestamped name so it is never applied, and records it
// both in the caller's list and in the process-wide one.
bool setJournalAside(const QString& jpath, const QString& filePath, const QString& why,
                     Unapplied* unapplied, QString* error) {
    const QByteArray from = QFile::encodeName(jpath);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = QStringLiteral(".not-applied-") + stamp;
    // Appends "-2", "-3" and so on until neither a file nor a dangling link holds the name, so
    // nothing is overwritten.
    auto freeName = [](const QString& base) {
        QString name = base;
        for (int i = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++i)
            name = base + QLatin1Char('-') + QString::number(i);
        return name;
    };
    // Into the journal folder (those of the earlier format come out of the library); beside
    // the journal itself when that can not be.
    QString target;
    if (makePrivateFolder(journalFolder(), nullptr)) {
        target =
            freeName(journalFolder() + QLatin1Char('/') + QFileInfo(jpath).fileName() + suffix);
        step();
        // A rename across file systems fails with EXDEV; then the journal is copied synced and the
        // original removed, and any failure there drops the partial copy and falls back to a
        // rename beside the journal.
        if (::rename(from.constData(), QFile::encodeName(target).constData()) != 0) {
            const bool otherDisk = errno == EXDEV;
            QString ignored;
            if (!otherDisk || !copyFileSynced(jpath, target, &ignored) ||
                ::unlink(from.constData()) != 0) {
                if (otherDisk) ::unlink(QFile::encodeName(target).constData());
                target.clear();
            }
        }
    }
    if (target.isEmpty()) {
        target = freeName(jpath + suffix);
        step();
        if (::rename(from.constData(), QFile::encodeName(target).constData()) != 0) {
            if (error)
                *error =
                    errnoText(FileMessages::tr("Could not set aside the unfinished change %1 of %2")
                                  .arg(jpath, filePath));
            return false;
        }
    }
    // Both folders are synced: one holds the new name, the other lost the old one.
    syncDirOf(target);
    syncDirOf(jpath);
    const UnappliedJournal u{filePath, target, why};
    if (unapplied) unapplied->append(u);
    std::lock_guard<std::mutex> guard(unappliedMutex);
    QList<UnappliedJournal>& list = processUnapplied();
    list.append(u);
    while (list.size() > MaxUnapplied) list.removeFirst();
    return true;
}

// A journal of the earlier format beside the file: a finished one is set aside (with the group
// journal it names), never applied; a harmless one is removed.
bool settleLegacyJournal(const QString& path, QString* error, Unapplied* unapplied) {
    const QString legacy = legacyJournalPathFor(path);
    // A link or folder under the legacy journal's name is left alone.
    if (!isRegular(legacy)) return true;
    QString group;
    switch (inspectLegacyJournal(legacy, path, &group)) {
        case LegacyJournal::NotOurs:
            return true;
        case LegacyJournal::Unreadable:
            if (error)
                *error = errnoText(FileMessages::tr("Could not read the journal %1").arg(legacy));
            return false;
        case LegacyJournal::Harmless:
            removeJournal(legacy);
            return true;
        case LegacyJournal::Complete:
            break;
    }
    const QString earlier = FileMessages::tr(
        "it was written by an earlier version, which did not record the file's "
        "state");
    // The journal is set aside before its group journal; if that fails, the group journal is not
    // touched.
    if (!setJournalAside(legacy, path, earlier, unapplied, error)) return false;
    // The group journal is set aside only when it begins with the legacy group magic, so an
    // unrelated file at the computed path stays; a failure here is not reported.
    if (!group.isEmpty() && isRegular(group)) {
        QFile g(group);
        if (g.open(QIODevice::ReadOnly) && g.read(8) == QByteArray(LegacyGroupMagic, 8)) {
            g.close();
            setJournalAside(group, path, earlier, unapplied, nullptr);
        }
    }
    return true;
}

// The journals of a file that is gone: never applied to a new file of the same name.
bool settleJournalsOfMissingFile(const QString& path, QString* error, Unapplied* unapplied) {
    // Legacy journals are settled first; a failure there stops before the journal folder is looked
    // at.
    if (!settleLegacyJournal(path, error, unapplied)) return false;
    const QString jpath = journalPathFor(path);
    // A journal that can not be opened is treated as absent here.
    Fd jfd = openRegular(jpath, O_RDONLY, 0);
    if (jfd.get() < 0) return true;
    ParsedJournal j;
    // Anything but a complete journal, unreadable ones included, is removed: it can undo nothing
    // in a file that is gone.
    if (inspectJournal(jfd.get(), j) != JournalState::Complete) {
        removeJournal(jpath);
        return true;
    }
    // The journal is closed before it is renamed away.
    jfd = Fd();
    return setJournalAside(jpath, path, FileMessages::tr("the file it was written for is gone"),
                           unapplied, error);
}

namespace {
// The reason given when a journal records a path other than the file it was found for.
QString anotherPath(const ParsedJournal& j) {
    return FileMessages::tr("it was written for %1").arg(QFile::decodeName(j.filePath));
}
}  // namespace

// True when a journal exists in either format, the new one in the journal folder or the legacy one
// beside the file.
bool journalExists(const QString& path) {
    return isRegular(journalPathFor(path)) || isRegular(legacyJournalPathFor(path));
}

// Settles the journal of the open file `fd`: removes a harmless one, rolls back a matching
// solitary one, sets aside one that does not fit, and hands a pending group to recoverGroup.
bool recoverWith(int fd, const QString& path, QString* error, Unapplied* unapplied) {
    const QString jpath = journalPathFor(path);
    const QByteArray canonical = QFile::encodeName(canonicalFilePath(path));
    // A group member may take two rounds: the group is rolled back under the locks of all its
    // members, taken in their order, so this file's lock is let go meanwhile.
    for (int round = 0; round < 3; ++round) {
        // Taken afresh each round because it is released before recoverGroup, which locks every
        // member in path order.
        ExclusiveLock lock(fd);
        if (!lock.acquire(error)) return false;
        if (!settleLegacyJournal(path, error, unapplied)) return false;
        bool notRegular = false;
        Fd jfd = openRegular(jpath, O_RDONLY, 0, &notRegular);
        if (jfd.get() < 0) {
            if (errno == ENOENT || notRegular) return true;  // none, or not one of ours
            if (error)
                *error = errnoText(FileMessages::tr("Could not read the journal %1").arg(jpath));
            return false;
        }
        ParsedJournal j;
        switch (inspectJournal(jfd.get(), j)) {
            case JournalState::Incomplete:
                removeJournal(jpath);
                return true;
            case JournalState::Unreadable:
                if (error)
                    *error =
                        errnoText(FileMessages::tr("Could not read the journal %1").arg(jpath));
                return false;
            case JournalState::Complete:
                break;
        }
        // The journal's name is derived from the canonical path, so it must also record that path;
        // one recording another is set aside.
        if (j.filePath != canonical)
            return setJournalAside(jpath, path, anotherPath(j), unapplied, error);
        // A solitary journal is applied only when the file is still in a state its batch could
        // have left; otherwise it is set aside with the reason journalMatches gives.
        if (j.token.isEmpty()) {
            QString why;
            if (journalMatches(fd, jfd.get(), j, &why))
                return rollBackJournal(fd, jfd.get(), jpath, j, error, false);
            return setJournalAside(jpath, path, why, unapplied, error);
        }
        const QString gpath = groupPathFor(j.token);
        // Pending only when the group journal is valid, carries this token and lists this file.
        switch (groupState(gpath, j.token, QFile::decodeName(canonical))) {
            case GroupState::Gone:
                removeJournal(jpath);  // left over from a finished commit
                return true;
            case GroupState::Unreadable:
                if (error)
                    *error =
                        errnoText(FileMessages::tr("Could not read the journal %1").arg(gpath));
                return false;
            case GroupState::Pending:
                break;
        }
        // Both the lock and the journal are let go so that recoverGroup can take all members'
        // locks in order without this process blocking itself.
        lock.release();
        jfd = Fd();
        if (!recoverGroup(gpath, j.token, error, unapplied)) return false;
        if (isRegular(gpath)) return true;  // left for the holder of a member's writer lock
    }
    // Reached only when every round found the group pending and recoverGroup left no group journal
    // behind to wait on.
    if (error) *error = FileMessages::tr("Could not undo the unfinished change of %1").arg(path);
    return false;
}

// Called by recoverGroup with the member open and locked; `ours` turns true only when this
// member's journal was rolled back, and that journal is kept until the group journal is removed.
bool recoverGroupMember(int fd, const QString& path, const QByteArray& token, bool& ours,
                        QString* error, Unapplied* unapplied) {
    ours = false;
    const QString jpath = journalPathFor(path);
    Fd jfd = openRegular(jpath, O_RDONLY, 0);
    if (jfd.get() < 0) return true;
    ParsedJournal j;
    switch (inspectJournal(jfd.get(), j)) {
        case JournalState::Incomplete:
            removeJournal(jpath);
            return true;
        case JournalState::Unreadable:
            if (error)
                *error = errnoText(FileMessages::tr("Could not read the journal %1").arg(jpath));
            return false;
        case JournalState::Complete:
            break;
    }
    // A journal of another group is left untouched, with `ours` still false.
    if (j.token != token) return true;  // not this group's
    if (j.filePath != QFile::encodeName(canonicalFilePath(path)))
        return setJournalAside(jpath, path, anotherPath(j), unapplied, error);
    QString why;
    if (!journalMatches(fd, jfd.get(), j, &why))
        return setJournalAside(jpath, path, why, unapplied, error);
    ours = true;
    return rollBackJournal(fd, jfd.get(), jpath, j, error, true);
}

}  // namespace detail

// ---- Names ----------------------------------------------------------------------------------

QString journalPathFor(const QString& path) {
    // The journal's name is the first 32 hex digits of the SHA-256 of the canonical path's bytes,
    // so it depends only on the canonical path.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(canonicalFilePath(path)),
                                                     QCryptographicHash::Sha256)
                                .toHex()
                                .left(32);
    return journalFolder() + QLatin1Char('/') + QString::fromLatin1(hash) +
           QStringLiteral(".journal");
}

// The earlier format kept the journal beside the file itself.
QString legacyJournalPathFor(const QString& path) {
    return path + QStringLiteral("-journal");
}

QString replacementPathFor(const QString& path) {
    return companionPathFor(path, QStringLiteral("new"));
}

QString legacyReplacementPathFor(const QString& path) {
    return path + QStringLiteral("-new");
}

// For the user: which file, where the journal was moved, and that the file was not changed.
QString UnappliedJournal::message() const {
    return FileMessages::tr(
               "An unfinished change of %1 was found that does not belong to the "
               "file as it is now; it was set aside as %2. The file was left as it is.")
        .arg(file, setAsideAs);
}

// ---- Recovery -------------------------------------------------------------------------------

bool recoverRecordFile(const QString& path, QString* error) {
    // Checks for a journal first, so a file without one is not opened at all.
    if (!journalExists(path)) return true;
    bool notRegular = false;
    Fd fd = openRegular(path, O_RDWR, 0644, &notRegular);
    if (fd.get() >= 0) {
        // When mayWrite says no, the lock holder settles the journal, so this returns true and
        // leaves it.
        if (!mayWrite(fd.get(), path, nullptr)) return true;  // the holder's to settle
        return recoverWith(fd.get(), path, error, nullptr);
    }
    if (notRegular) {
        if (error) *error = openFailureText(FileMessages::tr("Could not open %1"), path, true);
        return false;
    }
    // Saved because errnoText reads errno and the comparisons and calls in between must not be
    // allowed to change it.
    const int openErrno = errno;
    // A missing file still has its journals settled, so they are never applied to a later file of
    // the same name.
    if (openErrno == ENOENT) return settleJournalsOfMissingFile(path, error, nullptr);
    errno = openErrno;
    if (error)
        *error = errnoText(
            FileMessages::tr("%1 holds an unfinished change that can not be undone").arg(path));
    return false;
}

// A complete journal counts when it is alone or its group journal still exists; a grouped one
// without its group journal is left over from a finished commit and returns false without looking
// at the legacy journal.
bool unfinishedChangePending(const QString& path) {
    const QString jpath = journalPathFor(path);
    Fd jfd = openRegular(jpath, O_RDONLY, 0);
    if (jfd.get() >= 0) {
        ParsedJournal j;
        if (inspectJournal(jfd.get(), j) == JournalState::Complete)
            return j.token.isEmpty() || isRegular(groupPathFor(j.token));
    }
    QString group;
    return isRegular(legacyJournalPathFor(path)) &&
           inspectLegacyJournal(legacyJournalPathFor(path), path, &group) ==
               LegacyJournal::Complete;
}

// Hands the list to the caller and leaves it empty, both under the lock.
QList<UnappliedJournal> takeUnappliedJournals() {
    std::lock_guard<std::mutex> guard(unappliedMutex);
    return std::exchange(processUnapplied(), {});
}

}  // namespace kavrix
