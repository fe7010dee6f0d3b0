#pragma once
// kavrix-cli search: the notes of a note file that hold a key, found as the program's search
// finds them.

#include <QByteArray>
#include <QString>

namespace kavrix::cli {

struct Session;

// Exit status of a search that found no note.
constexpr int ExitNotFound = 5;

// One line per note that holds `key` (record number, TAB, title), in title order, searched
// in its record number, title, body, category, attached file names and link texts, letter case
// ignored. The file, its note folder and its attachment folders are only read. An empty key
// is refused as a usage error.
int searchNotes(const Session& session, const QString& path, const QString& key, QByteArray& out,
                QByteArray& err);

}  // namespace kavrix::cli
