/*
 * Stages copied attachment folders for a merge inside a scratch folder of the note folder, and
 * moves them in just before the notes that name them are committed. A MergeStaging is used in
 * order: begin makes the folder and writes its list, the caller copies into stagedPath for each
 * name and calls drop for any that failed, then moveIn renames them in, and finish or abandon ends
 * it. cleanUpMergeStaging reads the lists a crash left to remove copies no note names, with
 * attachFolderNamesIn giving the names the records hold. Each detail::step call is a disk step a
 * crash test can stop at.
 */
#include "merge_staging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstring>

#include "attachments/attachment_folder.h"
#include "store/codec.h"
#include "store/durable_copy.h"
#include "store/note_fields.h"
#include "store/record_file.h"
#include "store/scratch_files.h"
// The numbered disk steps a crash test stops at: the merge's own steps are counted with the
// record files' steps, so one test walks the whole operation.
#include "store/file_messages.h"
#include "store/record_io.h"

namespace kavrix {

namespace {

// The list file's name inside a staging folder, and the tag its first line must equal for the rest
// of it to be used.
const QString ListName = QStringLiteral("folders");
const QByteArray ListTag = "kavrix-merge 1";

// Who made a staging folder: the machine's id, or its host name when it has none.
QByteArray thisMachine() {
    // Hex keeps the value to plain characters on one line; the "host:" prefix keeps a host name
    // from ever matching a machine id.
    const QByteArray id = QSysInfo::machineUniqueId();
    if (!id.isEmpty()) return id.toHex();
    return "host:" + QSysInfo::machineHostName().toUtf8().toHex();
}

// Writes the list file: its tag, the machine, the note file, then one folder name a line.
bool writeList(const QString& path, const QString& noteFileName, const QList<QByteArray>& names,
               QString* error) {
    // The text is the tag line, a "machine" line, a "file" line, then one "folder" line for each
    // name, each ending in a newline.
    QByteArray text =
        ListTag + '\n' + "machine " + thisMachine() + '\n' + "file " + noteFileName.toUtf8() + '\n';
    for (const QByteArray& n : names) text += "folder " + n + '\n';
    detail::step();
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL with O_NOFOLLOW makes an existing file or link at the name fail the open rather than
    // be written.
    detail::Fd fd(
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        *error = systemFailure(FileMessages::tr("Could not create %1"), path);
        return false;
    }
    // The list is synced before returning, so it is on disk before any folder is copied.
    if (!detail::pwriteAll(fd.get(), text.constData(), text.size(), 0) || ::fsync(fd.get()) != 0) {
        *error = systemFailure(FileMessages::tr("Could not write %1"), path);
        return false;
    }
    return true;
}

struct StagingList {
    // True only when a machine line was read.
    bool valid = false;
    QByteArray machine;
    QList<QByteArray> names;
};

StagingList readList(const QString& path) {
    StagingList list;
    const QFileInfo fi(path);
    // A link, a non-file or a file over 16 MiB (1 << 24 bytes) gives an invalid list with no
    // names.
    if (fi.isSymLink() || !fi.isFile() || fi.size() > (1 << 24)) return list;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return list;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Only a first line equal to the tag is accepted; lines without a known prefix, such as the
    // empty one after the last newline, are ignored, and a later machine line replaces an earlier
    // one.
    if (lines.isEmpty() || lines.first() != ListTag) return list;
    for (const QByteArray& line : lines) {
        if (line.startsWith("machine ")) list.machine = line.mid(8);
        if (line.startsWith("folder ")) list.names << line.mid(7);
    }
    list.valid = !list.machine.isEmpty();
    return list;
}

}  // namespace

bool looksLikeMergeStaging(const QByteArray& name) {
    // A match of either the prefix or the suffix is enough.
    return name.startsWith(".kavrix-merge-") || name.endsWith(".kavrix-tmp");
}

bool attachFolderNamesIn(RecordFile& f, QSet<QByteArray>& names, QString* error) {
    constexpr int Window = 256;
    // Records past the header's count are read too, up to MaxLastRecord.
    const int records = qMin(f.recordsPresent(), int(MaxLastRecord));
    NoteFieldRun folders(NoteField::AttachFolder);
    // The folder field is read in windows of 256 records: with 600 records present, windows start
    // at 2, 258 and 514 and hold 256, 256 and 87 records.
    for (int first = 2; first <= records; first += Window) {
        const int count = qMin(Window, records - first + 1);
        if (!folders.read(f, first, count)) {
            if (error) *error = f.errorString();
            return false;
        }
        for (int k = 0; k < count; ++k) {
            const QByteArray name = folders.text(k);
            // Names are added to what `names` already holds; an empty field means no folder.
            if (!name.isEmpty()) names.insert(name);
        }
    }
    return true;
}

MergeStaging::~MergeStaging() {
    release();
}

void MergeStaging::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool MergeStaging::begin(const QString& noteFolder, const QString& noteFileName,
                         const QList<QByteArray>& names, QString* error) {
    // With the slash ensured, the note folder followed by a name forms each moved folder's path.
    noteFolder_ =
        noteFolder.endsWith(QLatin1Char('/')) ? noteFolder : noteFolder + QLatin1Char('/');
    names_ = names;
    QString path;
    // Up to eight fresh names are tried; EEXIST means the name is taken and another is drawn,
    // while any other error stops at once.
    for (int attempt = 0; attempt < 8 && path_.isEmpty(); ++attempt) {
        path = scratchPath(noteFolder_.chopped(1), MergeStagingKind);
        detail::step();
        // Mode 0700 gives the staging folder to its owner alone.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
            path_ = path;
        else if (errno != EEXIST)
            break;
    }
    if (path_.isEmpty()) {
        *error = systemFailure(FileMessages::tr("Could not make a folder in %1"), noteFolder_);
        return false;
    }
    fd_ = ::open(QFile::encodeName(path_).constData(),
                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The folder is opened and marked in use through that descriptor, then its list is written and
    // both the staging folder and the note folder are synced, so the folder's entry and its list
    // are durable before any copy starts.
    if (fd_ < 0 || !markInUse(fd_) ||
        !writeList(path_ + QLatin1Char('/') + ListName, noteFileName, names, error) ||
        !syncFolder(path_) || !syncFolder(noteFolder_)) {
        // writeList sets its own reason; this generic one covers the other steps.
        if (error->isEmpty()) *error = systemFailure(FileMessages::tr("Could not write %1"), path_);
        // Removes the half-made staging folder and closes the descriptor, which leaves started()
        // false.
        abandon();
        return false;
    }
    return true;
}

QString MergeStaging::stagedPath(const QByteArray& name) const {
    return path_ + QLatin1Char('/') + QString::fromUtf8(name);
}

void MergeStaging::drop(const QByteArray& name) {
    // Taken out of names_ so that moveIn skips it.
    names_.removeAll(name);
    QDir(stagedPath(name)).removeRecursively();
}

bool MergeStaging::moveIn(QString* error) {
    // Folders move in the order given to begin; each success goes into moved_ so that a later
    // failure can take it back out.
    for (const QByteArray& name : names_) {
        const QString to = noteFolder_ + QString::fromUtf8(name);
        detail::step();
        // Never over an entry that appeared meanwhile (an empty folder would be replaced).
        if (renameNoReplace(stagedPath(name), to) != 0) {
            *error =
                systemFailure(FileMessages::tr("Could not move the copied folder into %1"), to);
            abandon();
            return false;
        }
        moved_ << name;
    }
    detail::step();
    // The note folder is synced for the new entries and the staging folder for the ones renamed
    // out of it.
    if (!syncFolder(noteFolder_) || !syncFolder(path_)) {
        *error = systemFailure(FileMessages::tr("Could not write %1"), noteFolder_);
        abandon();
        return false;
    }
    return true;
}

void MergeStaging::abandon() {
    // Only folders this merge moved in are removed, never one the note folder already had.
    for (const QByteArray& name : std::as_const(moved_))
        QDir(noteFolder_ + QString::fromUtf8(name)).removeRecursively();
    moved_.clear();
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
    path_.clear();
    release();
    syncFolder(noteFolder_);
}

void MergeStaging::finish() {
    detail::step();
    // After moveIn only the list remains; moved_ is cleared without removing anything, so the
    // moved folders stay as attachment folders.
    QDir(path_).removeRecursively();
    syncFolder(noteFolder_);
    path_.clear();
    moved_.clear();
    release();
}

bool hasMergeStaging(const QString& noteFolder) {
    const QStringList entries =
        QDir(noteFolder)
            .entryList({QStringLiteral(".kavrix-merge-*")},
                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    // The pattern only narrows the listing; isScratchName decides which entries count.
    for (const QString& e : entries)
        if (isScratchName(e, MergeStagingKind)) return true;
    return false;
}

void cleanUpMergeStaging(const QString& noteFolderIn, const QSet<QByteArray>& named) {
    const QString noteFolder =
        noteFolderIn.endsWith(QLatin1Char('/')) ? noteFolderIn : noteFolderIn + QLatin1Char('/');
    bool changed = false;
    forEachLeftover(noteFolder.chopped(1), MergeStagingKind, [&](const QString& staging) {
        const QFileInfo e(staging);
        // A note that names the folder makes it an attachment folder, whatever its name.
        if (!e.isDir() || e.isSymLink() || named.contains(e.fileName().toUtf8())) return;
        // A missing or unreadable list is invalid and has no names, so only the staging folder
        // itself goes.
        const StagingList list = readList(staging + QLatin1Char('/') + ListName);
        // A valid list from another machine is left alone, staging folder and all.
        if (list.valid && list.machine != thisMachine()) return;
        for (const QByteArray& name : list.names) {
            // A listed name is removed only when it is a safe plain name that no note records and
            // it stands in the note folder as a real folder, not a link.
            if (!isSafeAttachFolderName(name) || named.contains(name)) continue;
            const QString path = noteFolder + QString::fromUtf8(name);
            const QFileInfo fi(path);
            if (fi.isSymLink() || !fi.isDir()) continue;
            QDir(path).removeRecursively();
        }
        QDir(staging).removeRecursively();
        changed = true;
    });
    // The note folder is synced once, and only when something was removed.
    if (changed) syncFolder(noteFolder);
}

}  // namespace kavrix
