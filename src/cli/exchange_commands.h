#pragma once
// kavrix-cli export and import: the tab-delimited text of the program's File menu, and the
// export as Markdown or HTML pages.

#include <QByteArray>
#include <QString>

namespace kavrix::cli {

struct Session;

// Writes every note of the note file FILE, in title order, as tab-delimited text into OUT by
// the output rule of exchange/output_file.h (a regular file replaced whole once written, never
// left half written; "-", a pipe or a device written through; a note file or a symbolic link
// to a file refused). A guarded file asks for its password.
// With `format` "markdown" or "html", makes the new folder OUT instead, with a page per note and
// an index (exchange/markup_export.h); anything else is the text.
int exportNotes(const Session& session, const QString& path, const QString& target,
                const QString& format, QByteArray& out, QByteArray& err);
// Makes the note file NEWFILE (".kvx" added when missing) with its note folder and category
// list from the tab-delimited text in TEXT ("-": standard input). Refuses a note file or note
// folder that exists.
int importNotes(const QString& textPath, const QString& newFile, QByteArray& out, QByteArray& err);

}  // namespace kavrix::cli
