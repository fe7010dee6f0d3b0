#include "merge_staging.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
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
#include "store/note_record.h"
#include "store/record_file.h"
// The numbered disk steps a crash test stops at: the merge's own steps are counted with the
// record files' steps, so one test walks the whole operation.
#include "store/record_io.h"

namespace kavrix {

namespace {

const QString ListName = QStringLiteral("folders");
const QByteArray ListTag = "kavrix-merge 1";

// Who made a staging folder: the machine's id, or its host name when it has none.
QByteArray thisMachine() {
    const QByteArray id = QSysInfo::machineUniqueId();
    if (!id.isEmpty()) return id.toHex();
    return "host:" + QSysInfo::machineHostName().toUtf8().toHex();
}

QString reasonText(const QString& what, const QString& path) {
    return QStringLiteral("%1 %2: %3")
        .arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

bool isStagingName(const QString& name) {
    return name.startsWith(QLatin1String(MergeStagingPrefix));
}

// Writes the list file: its tag, the machine, the note file, then one folder name a line.
bool writeList(const QString& path, const QString& noteFileName, const QList<QByteArray>& names,
               QString* error) {
    QByteArray text =
        ListTag + '\n' + "machine " + thisMachine() + '\n' + "file " + noteFileName.toUtf8() + '\n';
    for (const QByteArray& n : names) text += "folder " + n + '\n';
    detail::step();
    const QByteArray name = QFile::encodeName(path);
    detail::Fd fd(
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        *error = reasonText(QStringLiteral("Could not create"), path);
        return false;
    }
    if (!detail::pwriteAll(fd.get(), text.constData(), text.size(), 0) || ::fsync(fd.get()) != 0) {
        *error = reasonText(QStringLiteral("Could not write"), path);
        return false;
    }
    return true;
}

struct StagingList {
    bool valid = false;
    QByteArray machine;
    QList<QByteArray> names;
};

StagingList readList(const QString& path) {
    StagingList list;
    const QFileInfo fi(path);
    if (fi.isSymLink() || !fi.isFile() || fi.size() > (1 << 24)) return list;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return list;
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != ListTag) return list;
    for (const QByteArray& line : lines) {
        if (line.startsWith("machine ")) list.machine = line.mid(8);
        if (line.startsWith("folder ")) list.names << line.mid(7);
    }
    list.valid = !list.machine.isEmpty();
    return list;
}

}  // namespace

bool attachFolderNamesIn(RecordFile& f, QSet<QByteArray>& names, QString* error) {
    constexpr int Window = 256;
    const int records = qMin(f.recordsPresent(), int(MaxLastRecord));
    QByteArray buf;
    for (int first = 2; first <= records; first += Window) {
        const int count = qMin(Window, records - first + 1);
        if (!f.readFieldOfEach(first, count, noteoff::AttachFolder, AttachFolderWidth, buf)) {
            if (error) *error = f.errorString();
            return false;
        }
        for (int k = 0; k < count; ++k) {
            const QByteArray name =
                readPlainField(buf.constData() + qint64(k) * AttachFolderWidth, AttachFolderWidth);
            if (!name.isEmpty()) names.insert(name);
        }
    }
    return true;
}

bool MergeStaging::begin(const QString& noteFolder, const QString& noteFileName,
                         const QList<QByteArray>& names, QString* error) {
    noteFolder_ =
        noteFolder.endsWith(QLatin1Char('/')) ? noteFolder : noteFolder + QLatin1Char('/');
    names_ = names;
    QByteArray pattern = QFile::encodeName(noteFolder_ + QLatin1String(MergeStagingPrefix));
    pattern += "XXXXXX";
    detail::step();
    if (!::mkdtemp(pattern.data())) {
        *error = reasonText(QStringLiteral("Could not make a folder in"), noteFolder_);
        return false;
    }
    path_ = QFile::decodeName(pattern);
    if (!writeList(path_ + QLatin1Char('/') + ListName, noteFileName, names, error) ||
        !syncFolder(path_) || !syncFolder(noteFolder_)) {
        if (error->isEmpty()) *error = reasonText(QStringLiteral("Could not write"), path_);
        abandon();
        return false;
    }
    return true;
}

QString MergeStaging::stagedPath(const QByteArray& name) const {
    return path_ + QLatin1Char('/') + QString::fromUtf8(name);
}

void MergeStaging::drop(const QByteArray& name) {
    names_.removeAll(name);
    QDir(stagedPath(name)).removeRecursively();
}

bool MergeStaging::moveIn(QString* error) {
    for (const QByteArray& name : names_) {
        const QString to = noteFolder_ + QString::fromUtf8(name);
        detail::step();
        // Never over an entry that appeared meanwhile (an empty folder would be replaced).
        if (::renameat2(AT_FDCWD, QFile::encodeName(stagedPath(name)).constData(), AT_FDCWD,
                        QFile::encodeName(to).constData(), RENAME_NOREPLACE) != 0) {
            *error = reasonText(QStringLiteral("Could not move the copied folder into"), to);
            abandon();
            return false;
        }
        moved_ << name;
    }
    detail::step();
    if (!syncFolder(noteFolder_) || !syncFolder(path_)) {
        *error = reasonText(QStringLiteral("Could not write"), noteFolder_);
        abandon();
        return false;
    }
    return true;
}

void MergeStaging::abandon() {
    for (const QByteArray& name : std::as_const(moved_))
        QDir(noteFolder_ + QString::fromUtf8(name)).removeRecursively();
    moved_.clear();
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
    path_.clear();
    syncFolder(noteFolder_);
}

void MergeStaging::finish() {
    detail::step();
    QDir(path_).removeRecursively();
    syncFolder(noteFolder_);
    path_.clear();
    moved_.clear();
}

bool hasMergeStaging(const QString& noteFolder) {
    const QStringList entries =
        QDir(noteFolder)
            .entryList({QLatin1String(MergeStagingPrefix) + QLatin1Char('*')},
                       QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    return !entries.isEmpty();
}

void cleanUpMergeStaging(const QString& noteFolderIn, const QSet<QByteArray>& named) {
    const QString noteFolder =
        noteFolderIn.endsWith(QLatin1Char('/')) ? noteFolderIn : noteFolderIn + QLatin1Char('/');
    const QFileInfoList entries =
        QDir(noteFolder)
            .entryInfoList({QLatin1String(MergeStagingPrefix) + QLatin1Char('*')},
                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    bool changed = false;
    for (const QFileInfo& e : entries) {
        if (e.isSymLink() || !isStagingName(e.fileName())) continue;
        // A note that names the folder makes it an attachment folder, whatever its name.
        if (named.contains(e.fileName().toUtf8())) continue;
        const StagingList list = readList(e.absoluteFilePath() + QLatin1Char('/') + ListName);
        if (list.valid && list.machine != thisMachine()) continue;
        for (const QByteArray& name : list.names) {
            if (!isSafeAttachFolderName(name) || named.contains(name)) continue;
            const QString path = noteFolder + QString::fromUtf8(name);
            const QFileInfo fi(path);
            if (fi.isSymLink() || !fi.isDir()) continue;
            QDir(path).removeRecursively();
        }
        QDir(e.absoluteFilePath()).removeRecursively();
        changed = true;
    }
    if (changed) syncFolder(noteFolder);
}

}  // namespace kavrix
