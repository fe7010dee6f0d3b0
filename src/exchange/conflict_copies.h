#pragma once
// Conflict copies: when a note file was changed on two machines before a file-sync program
// could carry either change, the program keeps one version under the file's name and the other
// beside it under a name of its own. Those names are recognised here, so that the window can
// offer to merge the copy back.

#include <QString>
#include <QStringList>

namespace kavrix {

// Whether `candidate` is the name a file-sync program gives a conflict copy of the file named
// `fileName` (both names without their folder). With X the name without its extension and
// .kvx its extension:
//   X.sync-conflict-*.kvx                 Syncthing
//   X (*conflicted copy*).kvx             Dropbox, Nextcloud ("X (Ann's conflicted copy …)")
//   X_conflict-*.kvx                      ownCloud and older Nextcloud desktop clients
//   X (SFConflict *).kvx                  Seafile
// The marker words are matched ignoring letter case; X and the extension exactly. Looser forms
// ("X (1).kvx", "X-laptop.kvx") are left out: a note file of its own may well be named so.
bool isConflictCopyName(const QString& fileName, const QString& candidate);

// The conflict copies that lie beside the note file at `noteFilePath`: regular files only (a
// symbolic link is never taken), as paths sorted by name. Empty when there are none or the
// folder can not be read.
QStringList conflictCopiesOf(const QString& noteFilePath);

}  // namespace kavrix
