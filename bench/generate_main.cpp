// kavrix-bench-gen FILE: writes the benchmark's note file (32,766 notes, about 406 MB).

#include <cstdio>

#include "note_generator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: kavrix-bench-gen FILE\n");
        return 1;
    }
    QString error;
    if (!kavrix::bench::generateNoteFile(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "kavrix-bench-gen: %s\n", qPrintable(error));
        return 2;
    }
    return 0;
}
