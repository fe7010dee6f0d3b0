// The process the category crash test kills part way through a rename or a deletion.
// Usage: category_crash_child LIST NOTES INDEX OLDNAME NEWNAME|--delete LASTRECORD STEP
//        renames (or deletes) category INDEX with its notes, and dies (SIGKILL) at disk step
//        STEP when it gets that far.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "categories/note_categories.h"
#include "store/record_journal.h"

int main(int argc, char** argv) {
    if (argc != 8) return 2;
    const int killAt = std::atoi(argv[7]);
    kavrix::testing::setRecordFileStepHook([killAt](int s) {
        if (s == killAt) ::raise(SIGKILL);
    });
    const QByteArray newName = argv[5];
    const bool deleting = std::strcmp(argv[5], "--delete") == 0;
    const auto change = kavrix::changeCategory(
        QString::fromLocal8Bit(argv[1]), std::atoi(argv[3]), QByteArray(argv[4]),
        deleting ? nullptr : &newName, QString::fromLocal8Bit(argv[2]), qint16(std::atoi(argv[6])));
    if (!change.Done) std::fprintf(stderr, "%s\n", qPrintable(change.error));
    return change.Done ? 0 : 1;
}
