#include "tab_import.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "categories/category_file.h"
#include "store/durable_copy.h"
#include "store/note_folder.h"
#include "store/record_file.h"

namespace kavrix {

namespace {
ImportResult failure(ImportResult::Status status, QString error = {}) {
    ImportResult r;
    r.status = status;
    r.error = std::move(error);
    return r;
}

QByteArray freshNote(int record, const ImportedNote& note) {
    NoteRecord n;
    n.RecordNumber = qint16(record);
    n.Title = note.Title;
    n.Body = note.Body;
    return packNoteRecord(n);
}

// A name that is there in any form: a file, a folder or a symbolic link (even a dangling one).
bool nameTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
}  // namespace

ImportResult writeImportedNotes(const QString& path, const DelimitedNotes& notes) {
    if (notes.noData()) return failure(ImportResult::NoData);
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
        const ImportedNote& note = notes.notes[size_t(r - 2)];
        if (r > oldLast) {
            batch.write(r, freshNote(r, note));
            continue;
        }
        QByteArray raw;
        if (!f.readRecord(r, raw)) return failure(ImportResult::Failed, f.errorString());
        setTitleField(raw, note.Title);
        setBodyField(raw, note.Body);
        batch.write(r, raw);
    }
    if (!batch.commit()) return failure(ImportResult::Failed, batch.errorString());
    ImportResult done;
    done.status = ImportResult::Imported;
    done.LastRecord = last;
    return done;
}

ImportResult createImportedNoteFile(const QString& dirIn, const QString& libraryName,
                                    const DelimitedNotes& notes) {
    if (notes.noData()) return failure(ImportResult::NoData);
    QString dir = dirIn;
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    const QString fileName = libraryName + QStringLiteral(".kvx");
    const QString file = dir + fileName;
    const QString folder = dir + noteFolderNameFor(fileName);
    if (nameTaken(file)) return failure(ImportResult::FileExists);
    if (nameTaken(folder)) return failure(ImportResult::FolderExists);
    if (!QDir().mkpath(dir))
        return failure(ImportResult::Failed,
                       QStringLiteral("The folder %1 could not be made.").arg(dir));
    if (!QDir().mkdir(folder))
        return failure(ImportResult::Failed,
                       QStringLiteral("The folder %1 could not be made.").arg(folder));
    // The notes are written under a fresh name of their own (a short one, whatever the length of
    // the library name) and linked to the file's name once whole.
    QByteArray partialName = QFile::encodeName(dir + QStringLiteral(".kavrix-import-XXXXXX"));
    const int partialFd = ::mkostemp(partialName.data(), O_CLOEXEC);
    if (partialFd < 0) {
        QDir(folder).removeRecursively();
        return failure(ImportResult::Failed,
                       QStringLiteral("Could not create a file in %1: %2")
                           .arg(dir, QString::fromLocal8Bit(std::strerror(errno))));
    }
    ::close(partialFd);
    const QString partial = QFile::decodeName(partialName);
    auto fail = [&](const QString& error) {
        QFile::remove(partial);
        QDir(folder).removeRecursively();
        return failure(ImportResult::Failed, error);
    };
    qint16 count = 0;
    QString error;
    if (!appendCategory(folder + QStringLiteral("/category.log"), QByteArray(AllRecordsName), count,
                        &error))
        return fail(error);
    const auto last = qint16(notes.notes.size() + 1);
    {
        RecordFile f(partial, RecordLength);
        if (!f.open()) return fail(f.errorString());
        NoteRecord header;
        header.RecordNumber = last;
        if (!f.writeNoSync(1, packNoteRecord(header))) return fail(f.errorString());
        for (int r = 2; r <= last; ++r)
            if (!f.writeNoSync(r, freshNote(r, notes.notes[size_t(r - 2)])))
                return fail(f.errorString());
        if (!f.sync()) return fail(f.errorString());
    }
    // link() never replaces: a note file made meanwhile under the name is kept.
    if (::link(QFile::encodeName(partial).constData(), QFile::encodeName(file).constData()) != 0) {
        const bool taken = errno == EEXIST;
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(partial);
        QDir(folder).removeRecursively();
        return taken ? failure(ImportResult::FileExists)
                     : failure(ImportResult::Failed,
                               QStringLiteral("Could not write %1: %2").arg(file, why));
    }
    QFile::remove(partial);
    syncFolder(dir);
    ImportResult done;
    done.status = ImportResult::Imported;
    done.LastRecord = last;
    return done;
}

}  // namespace kavrix
