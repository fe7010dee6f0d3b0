#pragma once
// Where the store keeps what belongs to this machine and not to a library: journals in the
// user's state folder, writer locks in the runtime folder, and the scratch names it makes
// beside a file, which all end in CompanionSuffix so that a file-sync engine can be told to
// leave them alone ("*.kavrix-tmp").
//
// The folders follow the XDG base directories: $XDG_STATE_HOME (default ~/.local/state) and
// $XDG_RUNTIME_DIR. A library folder kept in sync between machines therefore never carries a
// journal or a lock of one machine to another.

#include <QString>

namespace kavrix {

// The ending of every name the store makes beside a file (a new copy, a scratch file).
inline constexpr char CompanionSuffix[] = ".kavrix-tmp";

// Whether `fileName` (a name, not a path) is one the store makes beside a file for a while: a
// file-sync engine should ignore such names, and listings of a library may hide them.
bool isKavrixCompanion(const QString& fileName);

// The hidden scratch name `.<name>.<what>.kavrix-tmp` beside the file at `path` (a hash of the
// name stands in for a name too long to carry).
QString companionPathFor(const QString& path, const QString& what);

// $XDG_STATE_HOME/kavrix (default ~/.local/state/kavrix).
QString stateFolder();
// Where the rollback journals wait while a batch is applied: stateFolder()/journals.
QString journalFolder();
// Where the writer locks are: $XDG_RUNTIME_DIR/kavrix/locks when there is a runtime folder of
// this user, else stateFolder()/locks.
QString lockFolder();

// The absolute path of the file at `path` with every symbolic link of its folders resolved; the
// last component is kept as it is (the store never follows a link there). Two names of one
// folder give the same path.
QString canonicalFilePath(const QString& path);

namespace detail {
// Makes the folder `path` and those above it that are missing, private to this user (0700),
// each new name synced into its parent so that it outlasts a power cut. False, with the reason
// (and errno), when it can not.
bool makePrivateFolder(const QString& path, QString* error);
}  // namespace detail

}  // namespace kavrix
