#include "note_categories.h"

#include <QFileInfo>
#include <map>

#include "categories/category_file.h"
#include "store/codec.h"
#include "store/note_record.h"
#include "store/record_batch_group.h"
#include "store/record_file.h"

namespace kavrix {

namespace {

QByteArray fullRecord(const QByteArray& raw) {
    if (raw.size() >= RecordLength) return raw;
    QByteArray r = raw;
    r.append(RecordLength - raw.size(), '\0');
    return r;
}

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

// Records 2..lastRecord that the file holds at least in part.
int lastNoteRecord(const RecordFile& f, qint16 lastRecord) {
    return qMin<int>(lastRecord, f.recordsPresent());
}

}  // namespace

void setCategoryField(QByteArray& raw, const QByteArray& plain) {
    raw = fullRecord(raw);
    writeTextField(raw.data() + noteoff::Category, CategoryWidth, plain);
}

QByteArray categoryOf(const QByteArray& raw) {
    const QByteArray r = fullRecord(raw);
    return trimBlanks(readTextField(r.constData() + noteoff::Category, CategoryWidth));
}

NoteFileResult assignNoteCategories(const QString& path, qint16 lastRecord,
                                    const QList<CategoryAssignment>& assignments,
                                    QList<qint16>* written, FileIdentity* guard) {
    if (written) written->clear();
    if (assignments.isEmpty()) return {};
    if (!QFileInfo(path).isFile()) return failed(QStringLiteral("%1 does not exist").arg(path));
    RecordFile f(path, RecordLength);
    if (!openGuarded(f, guard)) return failed(f.errorString());
    const int last = lastNoteRecord(f, lastRecord);
    // Each record read once: as stored, and as it will be written.
    std::map<int, std::pair<QByteArray, QByteArray>> records;
    for (const CategoryAssignment& a : assignments) {
        if (a.Record < 2 || a.Record > last) continue;
        auto it = records.find(a.Record);
        if (it == records.end()) {
            QByteArray raw;
            if (!f.readRecord(a.Record, raw)) return failed(f.errorString());
            raw = fullRecord(raw);
            it = records.emplace(a.Record, std::make_pair(raw, raw)).first;
        }
        QByteArray& rec = it->second.second;
        const QByteArray title =
            trimBlanks(readTextField(rec.constData() + noteoff::Title, TitleWidth));
        if (title != trimBlanks(a.Title)) continue;
        setCategoryField(rec, a.Category);
    }
    RecordBatch batch(f);
    QList<qint16> done;
    for (const auto& [n, rec] : records) {
        if (rec.first == rec.second) continue;
        batch.write(n, rec.second);
        done << qint16(n);
    }
    if (!batch.commit()) return failed(f, batch.errorString());
    if (guard && !done.isEmpty()) *guard = f.identity();
    if (written) *written = done;
    return {};
}

bool stageNoteCategory(RecordFile& f, RecordBatch& batch, qint16 lastRecord,
                       const QByteArray& oldName, const QByteArray& newName, QList<qint16>* changed,
                       QString* error) {
    if (changed) changed->clear();
    const QByteArray from = trimBlanks(oldName);
    const QByteArray to = cutUtf8(trimBlanks(newName), CategoryWidth);
    if (from == to || lastRecord < 2) return true;
    const int last = lastNoteRecord(f, lastRecord);
    for (int n = 2; n <= last; ++n) {
        QByteArray raw;
        if (!f.readRecord(n, raw)) {
            if (error) *error = f.errorString();
            return false;
        }
        if (categoryOf(raw) != from) continue;
        setCategoryField(raw, to);
        batch.write(n, raw);
        if (changed) *changed << qint16(n);
    }
    return true;
}

NoteFileResult replaceNoteCategory(const QString& path, qint16 lastRecord,
                                   const QByteArray& oldName, const QByteArray& newName,
                                   QList<qint16>* changed, FileIdentity* guard) {
    if (changed) changed->clear();
    if (lastRecord < 2) return {};
    if (!QFileInfo(path).isFile()) return failed(QStringLiteral("%1 does not exist").arg(path));
    RecordFile f(path, RecordLength);
    if (!openGuarded(f, guard)) return failed(f.errorString());
    RecordBatch batch(f);
    QList<qint16> done;
    QString error;
    if (!stageNoteCategory(f, batch, lastRecord, oldName, newName, &done, &error))
        return failed(error);
    if (!batch.commit()) return failed(f, batch.errorString());
    if (guard && !done.isEmpty()) *guard = f.identity();
    if (changed) *changed = done;
    return {};
}

CategoryChange changeCategory(const QString& listPath, int k, const QByteArray& oldName,
                              const QByteArray* newName, const QString& notePath, qint16 lastRecord,
                              FileIdentity* listGuard, FileIdentity* noteGuard) {
    CategoryChange out;
    auto fail = [&out](const QString& why) {
        out.error = why;
        return out;
    };
    if (listPath.isEmpty() || !QFileInfo(listPath).isFile())
        return fail(QStringLiteral("There is no category list."));
    if (!QFileInfo(notePath).isFile())
        return fail(QStringLiteral("%1 does not exist").arg(notePath));
    RecordFile list(listPath, CategoryRecordLength), notes(notePath, RecordLength);
    RecordBatch listBatch(list), noteBatch(notes);
    QString error;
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
                           &out.Notes, &error))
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
