// Deletes one note of a note file; the journal test kills this process part way through.
// Usage: store_crash_child FILE LASTRECORD RECORD

#include <cstdio>
#include <cstdlib>

#include "store/note_file.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const auto r = kavrix::deleteNoteRecord(QString::fromLocal8Bit(argv[1]),
                                            qint16(std::atoi(argv[2])), qint16(std::atoi(argv[3])));
    if (!r) std::fprintf(stderr, "%s\n", qPrintable(r.error));
    return r ? 0 : 1;
}
