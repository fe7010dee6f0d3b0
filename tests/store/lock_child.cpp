// The other process of the writer-lock tests: takes the lock of a note file, or writes to it.
// Usage: store_lock_child hold FILE       takes the lock, says "held" (or "refused: why") on its
//                                         output and keeps the lock until its input ends
//        store_lock_child acquire FILE    exit 0 when it got the lock, 3 when refused
//        store_lock_child locked FILE     exit 0 when another process holds it, 1 when not
//        store_lock_child delete FILE LAST RECORD    a batch: exit 0, or 1 with the reason
//        store_lock_child write FILE      a single write (the header's count set to 2)

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/note_file.h"
#include "store/note_file_lock.h"

using namespace kavrix;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const char* what = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    QString error;
    if (std::strcmp(what, "hold") == 0) {
        const auto lock = NoteFileLock::acquireExclusive(path, &error);
        std::printf(lock ? "held\n" : "refused: %s\n", qPrintable(error));
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return lock ? 0 : 3;
    }
    if (std::strcmp(what, "acquire") == 0) {
        const auto lock = NoteFileLock::acquireExclusive(path, &error);
        if (!lock) std::fprintf(stderr, "%s\n", qPrintable(error));
        return lock ? 0 : 3;
    }
    if (std::strcmp(what, "locked") == 0) return NoteFileLock::isLockedByOther(path) ? 0 : 1;
    NoteFileResult r;
    if (std::strcmp(what, "delete") == 0 && argc == 5)
        r = deleteNoteRecord(path, qint16(std::atoi(argv[3])), qint16(std::atoi(argv[4])));
    else if (std::strcmp(what, "write") == 0)
        r = writeHeaderCount(path, 2);
    else
        return 2;
    if (!r) std::fprintf(stderr, "%s\n", qPrintable(r.error));
    return r ? 0 : 1;
}
