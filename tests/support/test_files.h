#pragma once
// Whole files as bytes, and one note record read back from a note file, for checking what the
// program wrote.

#include <QByteArray>
#include <QString>

#include "store/note_record.h"

namespace kavrix::test {

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Replaces the file's content with `bytes`; false when it cannot be written whole.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

// Record n (from 1) of a note file, decoded (bytes past the end read as zeros).
NoteRecord noteRecordAt(const QString& path, int n);

// A character device that takes every write ("null") or none ("full": no space left) for a
// test to write to: a node of its own made in `dir` where this process may make one (as root),
// so that a fault under test replaces that node and never the system's; else /dev/null or
// /dev/full, which only root could replace.
QString deviceNode(const QString& dir, const QString& which);
// A FIFO made at `path` and held open at both ends for as long as this lives, so that a program
// can write to it (up to the pipe's 64 KiB) without a reader of its own, and the test reads
// afterwards what arrived: nothing when the program replaced the FIFO instead of writing to it.
class FifoCatch {
  public:
    explicit FifoCatch(const QString& path);
    ~FifoCatch();
    FifoCatch(const FifoCatch&) = delete;
    FifoCatch& operator=(const FifoCatch&) = delete;
    bool isValid() const { return fd_ >= 0; }
    // What was written to the FIFO so far.
    QByteArray arrived();

  private:
    int fd_ = -1;
};

// What stands at `path`, not following a link: 'f' a regular file, 'd' a folder, 'l' a
// symbolic link, 'p' a FIFO, 'c' a character device, '?' anything else, 0 nothing.
char fileKind(const QString& path);

}  // namespace kavrix::test
