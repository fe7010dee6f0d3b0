#pragma once
// Reading a rollback journal, checking it against its file and rolling the file back from it.
// Internal to the store; the format is described in record_journal.cpp.

#include <QByteArray>
#include <QString>
#include <vector>

namespace kavrix::detail {

// A byte range of the file whose original bytes the journal keeps.
struct JournalRun {
    qint64 start = 0;       // its first byte in the file
    qint64 bytes = 0;       // its length
    qint64 dataOffset = 0;  // where its bytes start in the journal
};

// A byte range of the file the batch writes, with the checksums of its pieces as the batch
// leaves them (pieces[firstPiece] onwards).
struct JournalCheck {
    qint64 start = 0;
    qint64 end = 0;
    size_t firstPiece = 0;
};

struct ParsedJournal {
    quint32 recordLength = 0;
    qint64 originalSize = 0;  // the file's size before the batch
    qint64 newSize = 0;       // and after it
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray token;  // empty when not in a group
    QByteArray filePath;
    std::vector<JournalRun> runs;
    std::vector<JournalCheck> checks;
    std::vector<quint64> pieces;
};

enum class JournalState { Incomplete, Complete, Unreadable };

// Checks a journal through: header, path, run layout, check table and checksum. A journal
// whose header does not check out was never finished (or was retired).
JournalState inspectJournal(int jfd, ParsedJournal& j);

// Whether the file open as `fd` is exactly as the journal's batch, or an undo of it, may have
// left it: the same inode, a size between the sizes before and after the batch, and each piece
// the batch writes either as it was before or as the batch leaves it. `why` says what differs.
bool journalMatches(int fd, int jfd, const ParsedJournal& j, QString* why = nullptr);

// Puts the journal's records back into the file and cuts it to its former length, then removes
// the journal at `jpath` unless `keepJournal`. Only bytes that the file had before the batch
// are written: a rollback never makes the file longer. The caller holds the exclusive lock.
bool rollBackJournal(int fd, int jfd, const QString& jpath, const ParsedJournal& j, QString* error,
                     bool keepJournal);

// The pieces a byte range [start, end) is checked in: cut at every multiple of PieceBytes (a
// disk writes whole sectors, so a crash never leaves less of one), at every record boundary
// (each record is written by one write, so no piece gets part of two) and at `split`, the size
// before the batch.
inline constexpr qint64 PieceBytes = 512;
qint64 pieceCount(qint64 start, qint64 end, qint64 split, qint64 recordLength);

// A journal of the earlier format (beside the file, no binding to a file state).
enum class LegacyJournal {
    NotOurs,     // not a journal at all: left alone
    Harmless,    // never finished, or retired: it undoes nothing
    Complete,    // a finished journal: never applied, set aside
    Unreadable,  // could not be read
};
// `groupPath` receives the group journal a complete one names (empty when alone).
LegacyJournal inspectLegacyJournal(const QString& jpath, const QString& filePath,
                                   QString* groupPath);

}  // namespace kavrix::detail
