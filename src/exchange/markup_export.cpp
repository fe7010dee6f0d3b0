#include "markup_export.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "attachments/attachment_files.h"
#include "attachments/attachment_folder.h"
#include "store/durable_copy.h"
#include "store/file_messages.h"
#include "store/note_folder.h"
#include "store/scratch_files.h"
#include "store/work_control.h"

namespace kavrix {

namespace {
constexpr const char* ExportKind = "export";
// The attached files of page "x.md" go into the folder "x files": never the name of another
// page (those end in the extension) or of another note's folder (the base names differ).
const QLatin1String FilesFolderSuffix(" files");
const QLatin1String IndexName("index");

struct ScopedFd {
    int fd = -1;
    ~ScopedFd() {
        if (fd >= 0) ::close(fd);
    }
};

// Writes `bytes` into the new file `path`; the export syncs all its files at once at the end.
bool writeNewFile(const QString& path, const QByteArray& bytes, QString* error) {
    ScopedFd f;
    f.fd = ::open(QFile::encodeName(path).constData(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (f.fd < 0) {
        *error = systemFailure(FileMessages::tr("Could not create %1"), path);
        return false;
    }
    const char* p = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t n = ::write(f.fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            *error = systemFailure(FileMessages::tr("Could not write %1"), path);
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

MarkupExportResult outcome(MarkupExportResult::Status status, QString error = {}) {
    MarkupExportResult r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

// The scratch folder an export is written into, beside its target; removed with all its
// content unless it was renamed into place.
class ScratchFolder {
  public:
    ~ScratchFolder() {
        if (!path_.isEmpty()) QDir(path_).removeRecursively();
    }
    bool make(const QString& parent) {
        for (int attempt = 0; attempt < 8 && path_.isEmpty(); ++attempt) {
            const QString name = scratchPath(parent, ExportKind);
            if (::mkdir(QFile::encodeName(name).constData(), 0777) == 0)
                path_ = name;
            else if (errno != EEXIST)
                return false;
        }
        if (path_.isEmpty()) return false;
        // Marked in use, so that no other export clears it as a leftover meanwhile.
        lock_.fd = ::open(QFile::encodeName(path_).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (lock_.fd >= 0) markInUse(lock_.fd);
        return true;
    }
    // Puts everything written into the folder on the disk: one sync of its file system
    // instead of one per page (a note file may give tens of thousands).
    bool syncAll() const { return lock_.fd >= 0 ? ::syncfs(lock_.fd) == 0 : (::sync(), true); }
    const QString& path() const { return path_; }
    QString operator/(const QString& name) const { return path_ + QLatin1Char('/') + name; }
    void placed() { path_.clear(); }

  private:
    QString path_;
    ScopedFd lock_;
};

// Copies the attached files of the folder `attach` into `to` (made for the first one); their
// names go into `copied`.
bool copyAttachedFiles(const QString& attach, const QString& to, QStringList& copied,
                       WorkControl* control, QString* error) {
    for (const ListedFile& f : listAttachmentFiles(attach).files) {
        const QString from = attachedFilePath(attach, f.Name);
        if (from.isEmpty()) continue;  // not a plain regular file
        if (stopRequested(control)) return false;
        if (copied.isEmpty() && ::mkdir(QFile::encodeName(to).constData(), 0777) != 0) {
            *error = systemFailure(FileMessages::tr("Could not make the folder %1"), to);
            return false;
        }
        if (!copyFileSynced(from, to + QLatin1Char('/') + f.Name, error)) return false;
        copied << f.Name;
    }
    if (!copied.isEmpty() && !syncFolder(to)) {
        *error = systemFailure(FileMessages::tr("Could not write %1"), to);
        return false;
    }
    return true;
}
}  // namespace

MarkupExportResult exportMarkupFolder(MarkupFormat format, const QString& targetIn,
                                      const NoteRows& table, int count, const QString& noteFolder,
                                      const QString& heading, WorkControl* control) {
    const QString target = QDir::cleanPath(QFileInfo(targetIn).absoluteFilePath());
    const QString parent = QFileInfo(target).absolutePath();
    struct stat st {};
    // Anything at the name, a link that leads nowhere included: the export makes a new folder.
    if (::lstat(QFile::encodeName(target).constData(), &st) == 0)
        return outcome(MarkupExportResult::Exists);
    if (!QFileInfo(parent).isDir())
        return outcome(MarkupExportResult::Failed,
                       FileMessages::tr("The folder %1 does not exist.").arg(parent));
    // Exports cut short here before (a killed process) go first.
    forEachLeftover(parent, ExportKind, [](const QString& path) {
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    });
    ScratchFolder scratch;
    if (!scratch.make(parent))
        return outcome(MarkupExportResult::Failed,
                       systemFailure(FileMessages::tr("Could not write in %1"), parent));
    // Messages name the folder the user will look for, not its scratch name.
    const auto fail = [&](QString error) {
        return outcome(MarkupExportResult::Failed, error.replace(scratch.path(), target));
    };
    const auto stopped = [] { return outcome(MarkupExportResult::Cancelled); };

    const QString extension = markupExtension(format);
    UniqueFileNames names;
    names.reserve(IndexName);
    std::vector<ExportedNote> notes;
    const int rows = qMax(0, qMin(count, table.count()));
    notes.reserve(size_t(rows));
    QString error;
    for (int r = 1; r <= rows; ++r) {
        if (control && !control->progress(r - 1, rows)) return stopped();
        const NoteRow& row = table.row(r);
        ExportedNote n;
        const QString title = QString::fromUtf8(row.Title);
        const QString base = names.take(safeNoteFileName(title, row.Record));
        n.title = title.trimmed().isEmpty() ? base : title;
        n.body = QString::fromUtf8(row.Body);
        n.category = QString::fromUtf8(row.Category).trimmed();
        n.fileName = base + extension;
        n.folder = base + FilesFolderSuffix;
        const QString attach =
            attachmentFolderPath(noteFolder, row.HasAttachFolder, row.AttachFolder);
        if (!attach.isEmpty()) {
            n.links = readLinkList(attach + QLatin1Char('/') + QLatin1String(LinksLogName));
            if (!copyAttachedFiles(attach, scratch / n.folder, n.files, control, &error))
                return stopRequested(control) ? stopped() : fail(error);
        }
        if (!writeNewFile(scratch / n.fileName, notePage(format, n), &error)) return fail(error);
        // The index needs no more than the title, category and page.
        n.body.clear();
        n.links.clear();
        notes.push_back(std::move(n));
    }
    if (control && !control->progress(rows, rows)) return stopped();
    if (!writeNewFile(scratch / (IndexName + extension), indexPage(format, heading, notes), &error))
        return fail(error);
    if (!scratch.syncAll() || !syncFolder(scratch.path()))
        return fail(systemFailure(FileMessages::tr("Could not write %1"), target));
    // The last moment a stop leaves nothing: the folder takes its name next.
    if (stopRequested(control)) return stopped();
    if (renameNoReplace(scratch.path(), target) != 0) {
        if (errno == EEXIST) return outcome(MarkupExportResult::Exists);
        return fail(systemFailure(FileMessages::tr("Could not write %1"), target));
    }
    scratch.placed();
    syncFolder(parent);
    MarkupExportResult done = outcome(MarkupExportResult::Exported);
    done.notes = rows;
    return done;
}

MarkupExportResult exportNoteFileMarkup(MarkupFormat format, const QString& path, int lastRecord,
                                        const QString& target) {
    NoteRows table;
    QString error;
    if (!readNoteRows(path, lastRecord, table, &error))
        return outcome(MarkupExportResult::Failed, error);
    SortNoteTable(table, 1, table.count());
    const QFileInfo file(path);
    QString heading = file.fileName();
    if (heading.endsWith(QLatin1String(".kvx"))) heading.chop(4);
    return exportMarkupFolder(
        format, target, table, table.count(),
        noteFolderFor(file.absolutePath() + QLatin1Char('/'), file.fileName()), heading);
}

}  // namespace kavrix
