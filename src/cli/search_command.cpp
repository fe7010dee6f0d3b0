#include "search_command.h"

#include <QFileInfo>
#include <charconv>
#include <thread>

#include "cli_texts.h"
#include "commands.h"
#include "note_file_check.h"
#include "search/attachment_texts.h"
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
        err += message(Texts::tr("the search key is empty."));
        return ExitUsage;
    }
    // A key beyond ASCII has every note folded; the folding tables are built a block of
    // characters at a time as the notes meet them (every processor is busy searching).
    const SearchMatcher matcher(key);
    CheckedNoteFile file;
    if (const int status = checkFile(session, path, file, err)) return status;
    // Read-only: a link list's unfinished change is left for the program to undo. One search
    // to a process: nothing is kept for another.
    const QString noteFolder = noteFolderOf(path);
    if (session.format != OutputFormat::Text) {
        AttachmentFolderTexts attachments(noteFolder, LinkJournal::Ignore, KeptTexts::None);
        // The formats carry each note's category and folder: whole rows are read.
        NoteRows rows;
        QString error;
        if (!readNoteRows(path, file.lastRecord, rows, &error)) {
            err += message(error);
            return ExitUnreadable;
        }
        SortNoteTable(rows, 1, rows.count());
        const FilterRows found = searchNoteTable(rows, rows.count(), matcher, &attachments);
        std::vector<NoteFields> notes;
        for (const FilterRow& f : found.rows) notes.push_back(rowFields(rows.row(f.NoteRow)));
        out += formatNotes(session, notes);
        return found.count() > 0 ? ExitOk : ExitNotFound;
    }
    NoteRows table;  // record numbers and titles
    std::vector<bool> holds;
    QString error;
    // The file is read and searched on every processor (two at least, so that one searches
    // while the other waits for the disk).
    const int threads = int(qBound(2u, std::thread::hardware_concurrency(), 8u));
    const auto folderTexts = [&noteFolder]() -> std::unique_ptr<AttachmentTextSource> {
        return std::make_unique<AttachmentFolderTexts>(noteFolder, LinkJournal::Ignore,
                                                       KeptTexts::None);
    };
    if (!searchNoteFile(path, file.lastRecord, matcher, folderTexts, threads, table, holds,
                        &error)) {
        err += message(error);
        return ExitUnreadable;
    }
    const std::vector<const NoteRow*> found = foundInTitleOrder(table, holds);
    out.reserve(out.size() + qsizetype(found.size()) * 48);
    for (const NoteRow* r : found) {
        char number[8];
        out.append(number, std::to_chars(number, number + sizeof number, r->Record).ptr - number);
        out += '\t';
        // Most titles are one line already, and are not meant for a terminal.
        const bool asIs = !session.toTerminal && !r->Title.contains('\t') &&
                          !r->Title.contains('\r') && !r->Title.contains('\n');
        out += asIs ? r->Title : oneLine(session, r->Title);
        out += '\n';
    }
    return found.empty() ? ExitNotFound : ExitOk;
}

}  // namespace kavrix::cli
