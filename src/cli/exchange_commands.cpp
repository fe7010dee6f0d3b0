/*
 * Runs the export and import commands. exportNotes checks the note file, then either hands it to
 * the Markdown or HTML page export or writes the tab-delimited text once the output rule has
 * accepted the target. importNotes turns the given name into NAME.kvx, reads the text whole,
 * parses it and makes the new file with its folder. Each status from the exchange layer maps to
 * one exit code and one message in err, and each success adds a line to out. Notes about what the
 * import left out go to err even when the status is ExitOk.
 */
#include "exchange_commands.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

#include "cli_texts.h"
#include "commands.h"
#include "exchange/markup_export.h"
#include "exchange/output_file.h"
#include "exchange/rich_text.h"
#include "exchange/tab_export.h"
#include "exchange/tab_import.h"
#include "input_file.h"
#include "note_file_check.h"
#include "store/note_folder.h"

namespace kavrix::cli {

namespace {
// counted picks the singular text for one; tr with n lets a translation choose its own plural form
// for the rest.
QString notesText(int n) {
    return counted(n, Texts::tr("1 note"), Texts::tr("%n notes", nullptr, n));
}

// "Exported 3 notes to NAME."
QByteArray exportedText(int notes, const QString& target) {
    return Texts::tr("Exported %1 to %2.").arg(notesText(notes), target).toLocal8Bit() + '\n';
}

// Maps the page export's status to an exit code: Exported and Exists return at once, while Failed
// and Cancelled leave the switch and share the closing message, which carries r.error.
int exportPages(MarkupFormat format, const QString& path, int lastRecord, const QString& target,
                QByteArray& out, QByteArray& err) {
    const MarkupExportResult r = exportNoteFileMarkup(format, path, lastRecord, target);
    switch (r.status) {
        case MarkupExportResult::Exported:
            out += exportedText(r.notes, target);
            return ExitOk;
        case MarkupExportResult::Exists:
            err += message(Texts::tr("%1 exists: the export makes a new folder and never "
                                     "writes into one. Please give another name.")
                               .arg(target));
            return ExitExists;
        case MarkupExportResult::Failed:
        case MarkupExportResult::Cancelled:  // never here: nothing asks it to stop
            break;
    }
    err += message(Texts::tr("the notes could not be exported to %1: %2 Nothing was "
                             "written.")
                       .arg(target, r.error));
    return ExitNotWritten;
}
}  // namespace

int exportNotes(const Session& session, const QString& path, const QString& target,
                const QString& format, QByteArray& out, QByteArray& err) {
    // Only an exact "markdown" or "html" selects pages; any other format, empty included, leaves
    // pages unset and gives the text export.
    std::optional<MarkupFormat> pages;
    if (format == QLatin1String("markdown")) pages = MarkupFormat::Markdown;
    if (format == QLatin1String("html")) pages = MarkupFormat::Html;
    CheckedNoteFile file;
    // A nonzero status from checkFile ends the command on either path, before anything is written.
    if (const int status = checkFile(session, path, file, err)) return status;
    // The page path skips outputRefusal: an existing target comes back from the page export itself
    // as Exists.
    if (pages) return exportPages(*pages, path, file.lastRecord, target, out, err);
    // A note file is never replaced by its text, whatever it is called.
    if (const OutputRefusal refused = outputRefusal(target, path); refused != OutputRefusal::None) {
        err += message(Texts::tr("%1: the export never writes there. Please give the name "
                                 "of a text file (or - for standard output).")
                           .arg(outputRefusalText(refused, target)));
        return ExitUsage;
    }
    QString error;
    if (!ExportNoteFile(path, file.lastRecord, target, &error)) {
        err += message(Texts::tr("the notes could not be exported to %1: %2").arg(target, error));
        return ExitNotWritten;
    }
    // Written to standard output, the text stands alone.
    if (!isStandardOutput(target)) out += exportedText(qMax(0, file.lastRecord - 1), target);
    return ExitOk;
}

int importNotes(const QString& textPath, const QString& newFile, QByteArray& out, QByteArray& err) {
    QFileInfo info(newFile);
    QString fileName = info.fileName();
    // "notes" becomes "notes.kvx", and "notes.kvx" stays as it is; only the file name part is
    // used, joined later to the given folder.
    if (!fileName.endsWith(QLatin1String(".kvx"))) fileName += QStringLiteral(".kvx");
    // Drops the four characters of ".kvx": "notes.kvx" gives "notes".
    const QString libraryName = fileName.chopped(4);
    // A bare ".kvx", or a path ending in a slash (file name empty, so ".kvx" is added), gives an
    // empty name; a name such as ".hidden" is refused too.
    if (libraryName.isEmpty() || libraryName.startsWith(QLatin1Char('.'))) {
        err += message(Texts::tr("%1 is not a note file name: give NAME.kvx.").arg(newFile));
        return ExitUsage;
    }
    // The folder must exist already: the import makes only the file and its note folder.
    const QString dir = info.absolutePath() + QLatin1Char('/');
    if (!QFileInfo(dir).isDir()) {
        err += message(Texts::tr("the folder %1 does not exist.").arg(dir));
        return ExitUnreadable;
    }
    QByteArray text;
    QString error;
    // -1 reads without a size limit, whatever the text's length.
    if (!readInputFile(textPath, -1, text, error)) {
        err += message(Texts::tr("%1 could not be read: %2.").arg(inputName(textPath), error));
        return ExitUnreadable;
    }
    const DelimitedNotes notes = parseDelimitedText(importFileText(text));
    const ImportResult r = createImportedNoteFile(dir, libraryName, notes);
    // Only Imported goes on to the report; every other status returns here with its own exit code.
    switch (r.status) {
        case ImportResult::Imported:
            break;
        case ImportResult::NoData:
            err += message(
                Texts::tr("No data found in %1: nothing was made.").arg(inputName(textPath)));
            return ExitNoData;
        case ImportResult::FileExists:
            err += message(Texts::tr("%1 exists: kavrix-cli import makes a new note file and "
                                     "never overwrites one. Please give another name.")
                               .arg(dir + fileName));
            return ExitExists;
        case ImportResult::FolderExists:
            err += message(Texts::tr("the note folder %1 exists: kavrix-cli import makes a new "
                                     "note file and never takes over another file's folder. "
                                     "Please give another name.")
                               .arg(dir + noteFolderNameFor(fileName)));
            return ExitExists;
        case ImportResult::Failed:
        case ImportResult::Cancelled:  // never here: nothing asks it to stop
            err += message(Texts::tr("%1 could not be made: %2").arg(dir + fileName, r.error));
            return ExitNotWritten;
    }
    // The note count follows the same convention: r.LastRecord minus one.
    out += Texts::tr("Imported %1 into %2.")
               .arg(notesText(r.LastRecord - 1), dir + fileName)
               .toLocal8Bit() +
           '\n';
    // The warnings below leave the status at ExitOk: the file was made, with what fitted.
    if (notes.linesLeftOut > 0)
        err += message(Texts::tr("%1 lines past the first %2 were left out: a note file holds "
                                 "at most %2 notes.")
                           .arg(notes.linesLeftOut)
                           .arg(MaxImportedLines));
    if (notes.titlesCut > 0)
        err += message(Texts::tr("%1 had a title longer than a note holds (%2 bytes of UTF-8): "
                                 "the text that did not fit was left out.")
                           .arg(notesText(notes.titlesCut))
                           .arg(TitleWidth));
    if (notes.bodiesCut > 0)
        err += message(Texts::tr("%1 had a body longer than a note holds (%2 bytes of UTF-8): "
                                 "the text that did not fit was left out.")
                           .arg(notesText(notes.bodiesCut))
                           .arg(BodyWidth));
    return ExitOk;
}

}  // namespace kavrix::cli
