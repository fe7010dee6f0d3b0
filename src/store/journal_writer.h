#pragma once
// Making, using and retiring the rollback journal of one batch. Internal to the store; the
// format is described in record_journal.cpp.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "record_io.h"

namespace kavrix::detail {

// Whole-record ranges [first, last] (numbered from 1) whose bytes a journal keeps.
using RecordRuns = std::vector<std::pair<qint64, qint64>>;

// Recovery with the file open for writing: takes the exclusive lock, then rolls back a
// complete journal or drops an incomplete one.
bool recoverWith(int fd, const QString& path, QString* error);

// A journal is a plain file; anything else of that name is not one of ours.
bool journalExists(const QString& path);

class JournalWriter {
  public:
    explicit JournalWriter(const QString& filePath);
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    const QString& path() const { return path_; }

    // Copies the records `runs` of the open file `fd` (records of `recordLength`, the file
    // `originalSize` bytes long) into a new journal, synced, its header written last. The
    // caller holds the file's exclusive lock. On failure no journal is left.
    bool write(int fd, int recordLength, qint64 originalSize, const RecordRuns& runs,
               QString* error);
    // After a failed apply: puts the kept records back at once. False when that failed too;
    // the journal is then left for the next open.
    bool rollBack(int fd, QString* error);
    // The batch is done: the journal is made harmless, then removed. False only when the
    // change may still be undone at the next open.
    bool retire(QString* error);

  private:
    bool failed(const QString& what, QString* error);
    QString path_;
    QByteArray name_;
    Fd fd_;
};

}  // namespace kavrix::detail
