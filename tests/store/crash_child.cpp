// The process the crash tests kill part way through a change.
// Usage: store_crash_child FILE LASTRECORD RECORD
//            deletes one note of a note file
//        store_crash_child --pair NOTES CATEGORIES STEP
//            commits the two-file change of pair_commit.h, and dies (SIGKILL) at disk step
//            STEP of it when it gets that far

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pair_commit.h"
#include "store/note_file.h"

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--pair") == 0) {
        const int killAt = std::atoi(argv[4]);
        kavrix::testing::setRecordFileStepHook([killAt](int s) {
            if (s == killAt) ::raise(SIGKILL);
        });
        QString error;
        const bool ok = kavrix::test::commitPair(QString::fromLocal8Bit(argv[2]),
                                                 QString::fromLocal8Bit(argv[3]), &error);
        if (!ok) std::fprintf(stderr, "%s\n", qPrintable(error));
        return ok ? 0 : 1;
    }
    if (argc != 4) return 2;
    const auto r = kavrix::deleteNoteRecord(QString::fromLocal8Bit(argv[1]),
                                            qint16(std::atoi(argv[2])), qint16(std::atoi(argv[3])));
    if (!r) std::fprintf(stderr, "%s\n", qPrintable(r.error));
    return r ? 0 : 1;
}
