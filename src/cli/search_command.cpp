#include "search_command.h"

#include <QFileInfo>

#include "commands.h"
#include "note_file_check.h"
#include "search/attachment_texts.h"
#include "search/fold_tables.h"
#include "search/note_search.h"
#include "search/search_matcher.h"
#include "store/note_folder.h"
#include "store/note_table.h"

namespace kavrix::cli {

namespace {
// The note folder beside the file.
QString noteFolderOf(const QString& path) {
    const QFileInfo file(path);
    return noteFolderFor(file.absolutePath() + QLatin1Char('/'), file.fileName());
}
}  // namespace

int searchNotes(const Session& session, const QString& path, const QString& key, QByteArray& out,
                QByteArray& err) {
    if (key.isEmpty()) {
        err += message(QStringLiteral("the search key is empty."));
        return ExitUsage;
    }
    // The folding tables are built on the other processor while the file is read.
    fold::prepareTablesInBackground();
    CheckedNoteFile file;
    if (const int status = checkFile(session, path, file, err)) return status;
    NoteRows table;
    QString error;
    if (!readNoteRows(path, file.lastRecord, table, &error)) {
        err += message(error);
        return ExitUnreadable;
    }
    SortNoteTable(table, 1, table.count());
    // Read-only: a link list's unfinished change is left for the program to undo.
    AttachmentFolderTexts attachments(noteFolderOf(path), LinkJournal::Ignore);
    const FilterRows found =
        searchNoteTable(table, table.count(), SearchMatcher(key), &attachments);
    if (session.format != OutputFormat::Text) {
        std::vector<NoteFields> notes;
        for (const FilterRow& f : found.rows) notes.push_back(rowFields(table.row(f.NoteRow)));
        out += formatNotes(session, notes);
    } else {
        for (const FilterRow& f : found.rows)
            out += QByteArray::number(table.row(f.NoteRow).Record) + '\t' +
                   oneLine(session, f.Title) + '\n';
    }
    return found.count() > 0 ? ExitOk : ExitNotFound;
}

}  // namespace kavrix::cli
