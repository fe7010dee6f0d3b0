#pragma once
// kavrix-cli merge: every note of a second note file that FILE lacks is added to FILE, with its
// category, attachment folder and links, as the window's "Merge Conflict Copy…" does.

#include <QByteArray>
#include <QString>

namespace kavrix::cli {

struct Session;

// Merges the note file `other` (only read) into the note file `path`, holding FILE's writer
// lock meanwhile: refused (ExitLocked) while a window or another program has FILE open for
// changes. A guarded FILE or OTHER asks for its password (one password file serves both).
// Prints "Added N notes (M already present)." and what came with them.
int mergeNotes(const Session& session, const QString& path, const QString& other, QByteArray& out,
               QByteArray& err);

}  // namespace kavrix::cli
