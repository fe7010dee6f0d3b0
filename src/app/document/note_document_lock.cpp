// The open file's writer lock kept while the file is open: a lock file removed from outside (a
// cleaner of the runtime folder, a user tidying up) would let a second window open the file
// for changes, and this window's next save would be refused without a word before.

#include "note_document.h"
#include "store/store_paths.h"

namespace kavrix {

void NoteDocument::watchLock() {
    if (!lockWatch_.directories().isEmpty()) lockWatch_.removePaths(lockWatch_.directories());
    if (!lock_) {
        lockCheck_.stop();
        return;
    }
    lockWatch_.addPath(lockFolder());
    lockCheck_.start();
}

void NoteDocument::keepLock() {
    if (!lock_ || lock_->lockFileNamed()) return;
    QString error;
    if (lock_->retakeLockFile(&error)) return;
    // Another window or program was quicker: the file is theirs to change now.
    lock_.reset();
    readOnly_ = true;
    whyReadOnly_ = error;
    watchLock();
    emit readOnlyChanged();
    emit statusText(error);
}

}  // namespace kavrix
