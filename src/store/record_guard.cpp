/*
 * Ties a record file to the identity a caller last saw, then commits a batch under that guard and
 * hands back the file's new identity.
 */
#include "record_guard.h"
#include "file_messages.h"

namespace kavrix {

namespace {
bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}
}  // namespace

// A guard whose file did not exist accepts only an empty file, such as the one open() has just
// created, so a caller that saw no list cannot overwrite one that appeared meanwhile.
bool bindToGuard(RecordFile& f, const FileIdentity* guard, bool* changedOutside, QString* error) {
    if (changedOutside) *changedOutside = false;
    if (!guard) return true;
    const FileIdentity now = f.identity();
    const bool same = guard->exists() ? now == *guard : now.size == 0;
    if (!same) {
        if (changedOutside) *changedOutside = true;
        return fail(
            error,
            FileMessages::tr("%1 was changed outside Kavrix. Nothing was written.").arg(f.path()));
    }
    f.expectIdentity(now);
    return true;
}

bool commitGuarded(RecordFile& f, RecordBatch& batch, FileIdentity* guard, bool* changedOutside,
                   QString* error) {
    if (!batch.commit()) {
        if (changedOutside) *changedOutside = f.changedOutside();
        return fail(error, batch.errorString());
    }
    // The updated guard lets the caller's next bindToGuard accept the file as this commit left it.
    if (guard) *guard = f.identity();
    return true;
}

}  // namespace kavrix
