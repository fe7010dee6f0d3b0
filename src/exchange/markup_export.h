#pragma once
// Exporting the notes of a note file as a folder of Markdown or HTML pages: one page per note
// (its title as heading, its body with its line breaks, its category, its links and its
// attached files, copied beside it), and an index page listing the notes by category. The
// folder is new: it is made whole under a scratch name beside it and renamed into place, so
// a failed or stopped export leaves nothing.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "attachments/link_list.h"
#include "store/note_table.h"

namespace kavrix {

class WorkControl;

enum class MarkupFormat { Markdown, Html };

// ".md" or ".html".
QString markupExtension(MarkupFormat format);

// ---- File names ----------------------------------------------------------------------------

// The longest base name, in UTF-8 bytes: with a " (n)" suffix and the " files" of its folder
// it stays well within the 255 bytes a file name may have.
constexpr int MaxExportNameBytes = 200;

// A file name (without extension) for a note titled `title`: separators, NUL, control
// characters and the characters other systems forbid (\ : * ? " < > |) become '_'; blanks and
// dots at both ends go (no hidden file, no "." or ".."); a name a Windows system reserves
// (CON, NUL, COM1, ...) gets a '_' before its first dot; the name is cut to MaxExportNameBytes
// without splitting a character. A title that leaves nothing gives "Note `record`".
QString safeNoteFileName(const QString& title, int record);

// Hands out names that differ from every name handed out before, letter case ignored: a name
// taken already gets " (2)", " (3)", ...
class UniqueFileNames {
  public:
    // Makes `name` unavailable (the index page's name).
    void reserve(const QString& name) { taken_.insert(name.toCaseFolded()); }
    QString take(const QString& base);

  private:
    QSet<QString> taken_;
};

// ---- Page texts ----------------------------------------------------------------------------

// One note as the pages show it.
struct ExportedNote {
    QString title;      // the note's title (the file's base name when the title is empty)
    QString body;       // line breaks as '\n'
    QString category;   // empty: none
    QString fileName;   // the page's file name in the export folder
    QString folder;     // the folder of its attached files beside the page (may not exist)
    QStringList files;  // the attached files copied into `folder`
    std::vector<LinkEntry> links;
};

// A text line of a note as Markdown that shows it as it is: characters Markdown would take as
// markup are escaped with a backslash, and leading blanks become non-breaking spaces (so no
// line turns into a heading, quote, list, code block or table by accident).
QString markdownText(const QString& line);
// The body as Markdown paragraphs: lines joined by hard line breaks (a backslash at the end),
// blank lines between paragraphs.
QString markdownBody(const QString& body);
// Text for HTML: & < > " ' escaped, and characters HTML does not allow replaced by U+FFFD.
QString htmlText(const QString& text);
// A relative link to `name` in the folder `folder` (or beside the page when empty), each part
// percent-encoded.
QString relativeLink(const QString& folder, const QString& name);
// Whether a file is shown inline as a picture (png, jpg, jpeg, gif, svg, webp, bmp).
bool isWebPicture(const QString& fileName);

QByteArray notePage(MarkupFormat format, const ExportedNote& note);
// The index page: `heading`, then the notes grouped by category (by name, letter case
// ignored; notes without one last, under "No category"), each linking its page.
QByteArray indexPage(MarkupFormat format, const QString& heading,
                     const std::vector<ExportedNote>& notes);

// ---- The export ----------------------------------------------------------------------------

struct MarkupExportResult {
    enum Status {
        Exported,
        Exists,     // something has the folder's name already: nothing was written
        Failed,     // `error` says why; nothing was left
        Cancelled,  // stopped by the caller's control; nothing was left
    };
    Status status = Failed;
    int notes = 0;  // the notes exported
    QString error;
    bool ok() const { return status == Exported; }
};

// Exports rows 1..count of `table` (in the table's order) into the new folder `target`, whose
// parent must exist. `noteFolder` is the note file's note folder (with or without a closing
// '/'), where the notes' attachment folders are found; `heading` heads the index page. The
// folder is written under a scratch name beside `target` and renamed to it at the end, never
// over anything that has the name meanwhile. `control` is told the notes written (of
// `count`); a stop it asks for before the rename leaves nothing.
MarkupExportResult exportMarkupFolder(MarkupFormat format, const QString& target,
                                      const NoteRows& table, int count, const QString& noteFolder,
                                      const QString& heading, WorkControl* control = nullptr);

// Reads the notes of the note file at `path` (records 2..lastRecord) and exports them in title
// order, with the attachments of its note folder; the index is headed by the file's name.
MarkupExportResult exportNoteFileMarkup(MarkupFormat format, const QString& path, int lastRecord,
                                        const QString& target);

}  // namespace kavrix
