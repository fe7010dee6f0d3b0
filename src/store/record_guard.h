#pragma once
// Small record files (the category list, a link list) written under the caller's guard: the
// identity of the list as the caller last read it. Their writers open the file, bind it, stage
// a batch and commit it; nothing is written when the list changed outside meanwhile.

#include <QString>

#include "file_identity.h"
#include "record_file.h"

namespace kavrix {

// Binds the open file `f` to `guard` (none: nothing is checked): false, with nothing written and
// `changedOutside` set, when the file is no longer that. A caller that saw no file may only
// start one where there still is none. Checked again under the lock when the batch commits.
bool bindToGuard(RecordFile& f, const FileIdentity* guard, bool* changedOutside, QString* error);
// Commits `batch` of `f`: on success `guard` takes the file's new identity; on failure
// `changedOutside` says whether the file had changed outside.
bool commitGuarded(RecordFile& f, RecordBatch& batch, FileIdentity* guard, bool* changedOutside,
                   QString* error);

}  // namespace kavrix
