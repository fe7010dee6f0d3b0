#include "tab_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "categories/category_file.h"
#include "store/durable_copy.h"
#include "store/file_messages.h"
#include "store/note_fields.h"
#include "store/note_folder.h"
#include "store/record_file.h"
#include "store/scratch_files.h"
#include "store/work_control.h"

namespace kavrix {

namespace {
ImportResult failure(ImportResult::Status status, QString error = {}) {
    ImportResult r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

// A note the file did not hold: a new note, with a fresh trailer.
QByteArray freshNote(int record, const ImportedNote& note, TextEncoding encoding) {
    NoteRecord n = newNoteRecord();
    n.RecordNumber = qint16(record);
    n.Title = note.Title;
    n.Body = note.Body;
    return packNoteRecord(n, encoding);
}

// A name that is there in any form: a file, a folder or a symbolic link (even a dangling one).
bool nameTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
}  // namespace

ImportResult writeImportedNotes(const QString& path, const DelimitedNotes& notes,
                                WorkControl* control, TextEncoding encoding) {
    if (notes.noData()) return failure(ImportResult::NoData);
    QString missing;
    for (const ImportedNote& note : notes.notes) {
        addCharactersNotHeld(missing, charactersNotHeld(note.Title, encoding));
        addCharactersNotHeld(missing, charactersNotHeld(note.Body, encoding));
    }
    if (!missing.isEmpty())
        return failure(ImportResult::Failed,
                       FileMessages::tr("The note file stores single-byte text, which can not "
                                        "hold: %1")
                           .arg(missing));
    RecordFile f(path, RecordLength);
    QByteArray header;
    if (!f.open() || !f.readRecord(1, header))
        return failure(ImportResult::Failed, f.errorString());
    const int oldLast = recordNumberOf(header);
    const auto last = qint16(notes.notes.size() + 1);
    RecordBatch batch(f);
    setRecordNumber(header, last);
    batch.write(1, header);
    for (int r = 2; r <= last; ++r) {
        if (control && r % 1024 == 0 && !control->progress(r, last))
            return failure(ImportResult::Cancelled);
        const ImportedNote& note = notes.notes[size_t(r - 2)];
        if (r > oldLast) {
            batch.write(r, freshNote(r, note, encoding));
            continue;
        }
        QByteArray raw;
        if (!f.readRecord(r, raw)) return failure(ImportResult::Failed, f.errorString());
        setTitleField(raw, note.Title, encoding);
        setBodyField(raw, note.Body, encoding);
        batch.write(r, raw);
    }
    // The last moment a stop leaves the file as it was: the batch commits next.
    if (stopRequested(control)) return failure(ImportResult::Cancelled);
    if (!batch.commit()) return failure(ImportResult::Failed, batch.errorString());
    ImportResult done;
    done.status = ImportResult::Imported;
    done.LastRecord = last;
    return done;
}

namespace {
constexpr const char* ImportKind = "import";

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::lstat(QFile::encodeName(b).constData(), &sb) == 0 && S_ISREG(sa.st_mode) &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

struct ScopedFd {
    int fd = -1;
    ~ScopedFd() {
        if (fd >= 0) ::close(fd);
    }
};

// Writes the header and the notes as a new note file at `path` and syncs it. Made with 0644
// less the umask, as every new note file. `shown` is the name the messages give it.
bool writeNewNoteFile(const QString& path, const QString& shown, const DelimitedNotes& notes,
                      QString* error, WorkControl* control) {
    ScopedFd f;
    f.fd = ::open(QFile::encodeName(path).constData(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (f.fd < 0) {
        *error = systemFailure(FileMessages::tr("Could not create %1"), shown);
        return false;
    }
    const auto writeAll = [&](const QByteArray& bytes) {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t w = ::write(f.fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                if (w == 0) errno = EIO;
                *error = systemFailure(FileMessages::tr("Could not write %1"), shown);
                return false;
            }
            done += w;
        }
        return true;
    };
    const auto last = qint16(notes.notes.size() + 1);
    NoteRecord header;
    header.RecordNumber = last;
    constexpr qsizetype Chunk = 1 << 20;
    QByteArray buffer;
    buffer.reserve(Chunk + RecordLength);
    buffer += packNoteRecord(header);
    for (int r = 2; r <= last; ++r) {
        const ImportedNote& note = notes.notes[size_t(r - 2)];
        appendNewNoteRecord(buffer, qint16(r), note.Title, note.Body);
        if (buffer.size() >= Chunk) {
            if (control && !control->progress(r, last)) return false;
            if (!writeAll(buffer)) return false;
            buffer.resize(0);  // keeps the capacity, unlike clear()
        }
    }
    if (!writeAll(buffer)) return false;
    if (::fsync(f.fd) != 0) {
        *error = systemFailure(FileMessages::tr("Could not write %1"), shown);
        return false;
    }
    return true;
}
}  // namespace

int finishUnfinishedImports(const QString& dirIn) {
    const QString dir =
        dirIn.endsWith(QLatin1Char('/')) && dirIn.size() > 1 ? dirIn.chopped(1) : dirIn;
    int finished = 0;
    forEachLeftover(dir, ImportKind, [&](const QString& scratch) {
        if (!QFileInfo(scratch).isDir()) {
            QFile::remove(scratch);
            return;
        }
        // A note file that has its name already is the import's commit: its note folder is
        // moved into place (unless that name was taken meanwhile).
        const QStringList files =
            QDir(scratch).entryList({QStringLiteral("*.kvx")}, QDir::Files | QDir::Hidden);
        for (const QString& file : files) {
            const QString folderName = noteFolderNameFor(file);
            const QString from = scratch + QLatin1Char('/') + folderName;
            if (sameFile(scratch + QLatin1Char('/') + file, dir + QLatin1Char('/') + file) &&
                QFileInfo(from).isDir() && !QFileInfo(from).isSymLink() &&
                renameNoReplace(from, dir + QLatin1Char('/') + folderName) == 0)
                ++finished;
        }
        QDir(scratch).removeRecursively();
    });
    // The earlier form of the import's scratch file, which no lock marks: a whole note file at
    // most, which is either garbage or a second name of an imported note file.
    const QStringList earlier = QDir(dir).entryList({QStringLiteral(".kavrix-import-??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : earlier) {
        const QString path = dir + QLatin1Char('/') + name;
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid())
            QFile::remove(path);
    }
    if (finished > 0) syncFolder(dir);
    return finished;
}

ImportResult createImportedNoteFile(const QString& dirIn, const QString& libraryName,
                                    const DelimitedNotes& notes, WorkControl* control) {
    if (notes.noData()) return failure(ImportResult::NoData);
    QString dir = dirIn;
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    const QString bare = dir.size() > 1 ? dir.chopped(1) : dir;
    const QString fileName = libraryName + QStringLiteral(".kvx");
    const QString folderName = noteFolderNameFor(fileName);
    const QString file = dir + fileName;
    const QString folder = dir + folderName;
    // An import cut short here before (a killed process) leaves nothing in the way.
    if (QFileInfo(bare).isDir()) finishUnfinishedImports(bare);
    if (nameTaken(file)) return failure(ImportResult::FileExists);
    if (nameTaken(folder)) return failure(ImportResult::FolderExists);
    if (!QDir().mkpath(dir))
        return failure(ImportResult::Failed,
                       systemFailure(FileMessages::tr("Could not make the folder %1"), dir));

    // Everything is made in a scratch folder beside: the note file and its note folder under
    // their own names. The note file taking its name is the commit; the folder follows it. A
    // kill before the commit leaves only the scratch folder, which the next import or open
    // here clears; a kill after it leaves the whole note file, whose folder the next import or
    // open here moves into place.
    ScopedFd lock;
    QString scratch;
    for (int attempt = 0; attempt < 8 && scratch.isEmpty(); ++attempt) {
        const QString name = scratchPath(bare, ImportKind);
        if (::mkdir(QFile::encodeName(name).constData(), 0700) == 0)
            scratch = name;
        else if (errno != EEXIST)
            break;
    }
    if (scratch.isEmpty())
        return failure(ImportResult::Failed,
                       systemFailure(FileMessages::tr("Could not write in %1"), dir));
    lock.fd = ::open(QFile::encodeName(scratch).constData(),
                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (lock.fd >= 0) markInUse(lock.fd);
    const QString scratchFile = scratch + QLatin1Char('/') + fileName;
    const QString scratchFolder = scratch + QLatin1Char('/') + folderName;
    auto fail = [&](QString error) {
        QDir(scratch).removeRecursively();
        // Messages name the files the user will look for, not their scratch copies.
        return failure(ImportResult::Failed, error.replace(scratch + QLatin1Char('/'), dir));
    };
    if (::mkdir(QFile::encodeName(scratchFolder).constData(), 0777) != 0)
        return fail(systemFailure(FileMessages::tr("Could not make the folder %1"), folder));
    qint16 count = 0;
    QString error;
    if (!appendCategory(scratchFolder + QStringLiteral("/category.log"), QByteArray(AllRecordsName),
                        count, &error))
        return fail(error);
    if (!writeNewNoteFile(scratchFile, file, notes, &error, control)) {
        if (!stopRequested(control)) return fail(error);
        QDir(scratch).removeRecursively();
        return failure(ImportResult::Cancelled);
    }
    if (!syncFolder(scratchFolder) || !syncFolder(scratch))
        return fail(systemFailure(FileMessages::tr("Could not write %1"), folder));
    // The last moment a stop leaves nothing: the note file takes its name next.
    if (stopRequested(control)) {
        QDir(scratch).removeRecursively();
        return failure(ImportResult::Cancelled);
    }

    // link() never replaces: a note file made meanwhile under the name is kept.
    if (::link(QFile::encodeName(scratchFile).constData(), QFile::encodeName(file).constData()) !=
        0) {
        if (errno == EEXIST) {
            QDir(scratch).removeRecursively();
            return failure(ImportResult::FileExists);
        }
        return fail(systemFailure(FileMessages::tr("Could not write %1"), file));
    }
    syncFolder(bare);
    if (renameNoReplace(scratchFolder, folder) != 0) {
        const int why = errno;
        // The note file goes again: nothing of the import stays.
        if (sameFile(file, scratchFile)) ::unlink(QFile::encodeName(file).constData());
        syncFolder(bare);
        if (why == EEXIST || why == ENOTEMPTY) {
            QDir(scratch).removeRecursively();
            return failure(ImportResult::FolderExists);
        }
        errno = why;
        return fail(systemFailure(FileMessages::tr("Could not make the folder %1"), folder));
    }
    syncFolder(bare);
    QDir(scratch).removeRecursively();
    ImportResult done;
    done.status = ImportResult::Imported;
    done.LastRecord = qint16(notes.notes.size() + 1);
    return done;
}

}  // namespace kavrix
