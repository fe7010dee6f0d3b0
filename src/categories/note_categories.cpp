#include "note_categories.h"

#include <QFileInfo>
#include <map>

#include "categories/category_file.h"
#include "store/codec.h"
#include "store/file_messages.h"
#include "store/note_fields.h"
#include "store/record_batch_group.h"
#include "store/record_file.h"

namespace kavrix {

namespace {

// Records whose fields are read at a time.
constexpr int FieldChunk = 4096;

NoteFileResult failed(const QString& e) {
    return NoteFileResult::failure(e);
}

// A commit refused because the note file changed since the caller's guard saw it.
NoteFileResult failed(const RecordFile& f, const QString& e) {
    NoteFileResult r = NoteFileResult::failure(e);
    r.changedOutside = f.changedOutside();
    return r;
}

// Opens the note file for a write bound to `guard`.
bool openGuarded(RecordFile& f, const FileIdentity* guard) {
    if (!f.open()) return false;
    if (guard) f.expectIdentity(*guard);
    return true;
}

QString notHeldText(const QString& missing) {
    return FileMessages::tr("The note file stores single-byte text, which can not hold: %1")
        .arg(missing);
}

// Records 2..lastRecord that the file holds at least in part.
int lastNoteRecord(const RecordFile& f, qint16 lastRecord) {
    return qMin<int>(lastRecord, f.recordsPresent());
}

// Whether a note of category `category` belongs to the category `name`: the same text, or,
// for a note category longer than the list holds (left so by an older rename or merge), the
// list's shortened form of it, so that the notes follow their list entry.
bool ofListEntry(const QByteArray& category, const QByteArray& name) {
    if (category == name) return true;
    return category.size() > CategoryNameWidth && name.size() <= CategoryNameWidth &&
           !name.isEmpty() && categoryListName(category) == name;
}

}  // namespace

QByteArray categoryOf(const QByteArray& raw, TextEncoding encoding) {
    return trimBlanks(noteFieldText(raw, NoteField::Category, encoding));
}

NoteFileResult assignNoteCategories(const QString& path, qint16 lastRecord,
                                    const QList<CategoryAssignment>& assignments,
                                    QList<qint16>* written, FileIdentity* guard,
                                    TextEncoding encoding) {
    if (written) written->clear();
    if (assignments.isEmpty()) return {};
    // A category the note file's encoding can not hold is refused, never changed.
    QString missing;
    for (const CategoryAssignment& a : assignments)
        addCharactersNotHeld(missing, charactersNotHeld(a.Category, encoding));
    if (!missing.isEmpty()) return failed(notHeldText(missing));
    if (!QFileInfo(path).isFile()) return failed(FileMessages::tr("%1 does not exist").arg(path));
    RecordFile f(path, RecordLength);
    if (!openGuarded(f, guard)) return failed(f.errorString());
    const int last = lastNoteRecord(f, lastRecord);
    // Of each note queued, only the title and the Category field are read (once), and only
    // the field is written.
    struct Note {
        QByteArray title;
        QByteArray stored;  // the Category field as stored
        QByteArray field;   // and as it will be written
    };
    std::map<int, Note> notes;
    for (const CategoryAssignment& a : assignments)
        if (a.Record >= 2 && a.Record <= last) notes.try_emplace(a.Record);
    NoteFieldRun titles(NoteField::Title), categories(NoteField::Category);
    for (auto it = notes.begin(); it != notes.end();) {
        // A run of consecutive records, read field by field.
        const int first = it->first;
        int count = 0;
        auto stop = it;
        for (; stop != notes.end() && stop->first == first + count && count < FieldChunk; ++stop)
            ++count;
        if (!titles.read(f, first, count) || !categories.read(f, first, count))
            return failed(f.errorString());
        for (int k = 0; it != stop; ++it, ++k) {
            it->second.title = trimBlanks(titles.text(k, encoding));
            it->second.stored = categories.stored(k);
            it->second.field = it->second.stored;
        }
    }
    for (const CategoryAssignment& a : assignments) {
        if (a.Record < 2 || a.Record > last) continue;
        Note& note = notes[a.Record];
        if (note.title != trimBlanks(a.Title)) continue;
        note.field = storedNoteField(NoteField::Category, a.Category, encoding);
    }
    RecordBatch batch(f);
    QList<qint16> done;
    for (const auto& [n, note] : notes) {
        if (note.field == note.stored) continue;
        patchNoteField(batch, n, NoteField::Category, note.field);
        done << qint16(n);
    }
    if (!batch.commit()) return failed(f, batch.errorString());
    if (guard && !done.isEmpty()) *guard = f.identity();
    if (written) *written = done;
    return {};
}

bool stageNoteCategory(RecordFile& f, RecordBatch& batch, qint16 lastRecord,
                       const QByteArray& oldName, const QByteArray& newName, QList<qint16>* changed,
                       QString* error, TextEncoding encoding) {
    if (changed) changed->clear();
    const QByteArray from = trimBlanks(oldName);
    const QByteArray to = cutToField(trimBlanks(newName), CategoryWidth, encoding);
    if (from == to || lastRecord < 2) return true;
    if (const QString missing = charactersNotHeld(to, encoding); !missing.isEmpty()) {
        if (error) *error = notHeldText(missing);
        return false;
    }
    const QByteArray field = storedNoteField(NoteField::Category, to, encoding);
    // Only the Category field of each note is read, and only that field written.
    const int last = lastNoteRecord(f, lastRecord);
    NoteFieldRun fields(NoteField::Category);
    for (int n = 2; n <= last; n += FieldChunk) {
        const int count = qMin(FieldChunk, last - n + 1);
        if (!fields.read(f, n, count)) {
            if (error) *error = f.errorString();
            return false;
        }
        for (int k = 0; k < count; ++k) {
            if (!ofListEntry(trimBlanks(fields.text(k, encoding)), from)) continue;
            patchNoteField(batch, n + k, NoteField::Category, field);
            if (changed) *changed << qint16(n + k);
        }
    }
    return true;
}

NoteFileResult replaceNoteCategory(const QString& path, qint16 lastRecord,
                                   const QByteArray& oldName, const QByteArray& newName,
                                   QList<qint16>* changed, FileIdentity* guard,
                                   TextEncoding encoding) {
    if (changed) changed->clear();
    if (lastRecord < 2) return {};
    if (!QFileInfo(path).isFile()) return failed(FileMessages::tr("%1 does not exist").arg(path));
    RecordFile f(path, RecordLength);
    if (!openGuarded(f, guard)) return failed(f.errorString());
    RecordBatch batch(f);
    QList<qint16> done;
    QString error;
    if (!stageNoteCategory(f, batch, lastRecord, oldName, newName, &done, &error, encoding))
        return failed(error);
    if (!batch.commit()) return failed(f, batch.errorString());
    if (guard && !done.isEmpty()) *guard = f.identity();
    if (changed) *changed = done;
    return {};
}

CategoryChange changeCategory(const QString& listPath, int k, const QByteArray& oldName,
                              const QByteArray* newName, const QString& notePath, qint16 lastRecord,
                              FileIdentity* listGuard, FileIdentity* noteGuard,
                              TextEncoding encoding) {
    CategoryChange out;
    auto fail = [&out](const QString& why) {
        out.error = why;
        return out;
    };
    if (listPath.isEmpty() || !QFileInfo(listPath).isFile())
        return fail(FileMessages::tr("There is no category list."));
    if (!QFileInfo(notePath).isFile())
        return fail(FileMessages::tr("%1 does not exist").arg(notePath));
    RecordFile list(listPath, CategoryRecordLength), notes(notePath, RecordLength);
    RecordBatch listBatch(list), noteBatch(notes);
    QString error;
    // The notes get the name exactly as the list holds it.
    const QByteArray listed = newName ? categoryListName(*newName) : QByteArray();
    if (newName) newName = &listed;
    const bool staged =
        newName ? stageMoveCategoryToEnd(list, listBatch, k, oldName, *newName, &out.Count, &error,
                                         listGuard, &out.ListChangedOutside)
                : stageRemoveCategory(list, listBatch, k, &oldName, &out.Count, &error, listGuard,
                                      &out.ListChangedOutside);
    if (!staged) {
        out.ListChanged = error == QLatin1String("The category list has changed.");
        return fail(error);
    }
    if (!openGuarded(notes, noteGuard)) return fail(notes.errorString());
    if (!stageNoteCategory(notes, noteBatch, lastRecord, oldName, newName ? *newName : QByteArray(),
                           &out.Notes, &error, encoding))
        return fail(error);
    RecordBatchGroup group{&listBatch, &noteBatch};
    if (!group.commit()) {
        out.Notes.clear();
        out.ListChangedOutside = list.changedOutside();
        out.NotesChangedOutside = notes.changedOutside();
        return fail(group.errorString());
    }
    if (listGuard) *listGuard = list.identity();
    if (noteGuard && !out.Notes.isEmpty()) *noteGuard = notes.identity();
    out.Done = true;
    return out;
}

}  // namespace kavrix
