#pragma once
// The note folder beside a note file: it holds the category list and the attachment folders.

#include <QString>

namespace kavrix {

// The note folder's name for a note file named `fileName`: the name without its final ".kvx"
// (letter case counts: "X.KVX" keeps it), then " Library". "work.kvx.kvx" gives
// "work.kvx Library", so two files never share a folder.
QString noteFolderNameFor(const QString& fileName);
// The name folders were once given: every ".kvx" removed. Files made then still find theirs.
QString earlierNoteFolderNameFor(const QString& fileName);
// The folder (ending with '/') a note file at `dir` + `fileName` uses: the folder by today's
// rule, or the one made under the earlier rule when only that one exists.
QString noteFolderFor(const QString& dir, const QString& fileName);

}  // namespace kavrix
