#pragma once
// Making, using and retiring the rollback journal of one batch, and the group journal that
// ties the journals of several files into one commit. Internal to the store; the formats are
// described in record_journal.cpp and group_journal.cpp.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "record_io.h"
#include "record_journal.h"

namespace kavrix::detail {

// Byte ranges [start, end) of a file.
using ByteRanges = std::vector<std::pair<qint64, qint64>>;

// What a batch makes of its file, for the journal to record what recovery may expect to find.
struct BatchImage {
    // Every byte range the batch writes, also past the end of the file: whole records, or
    // only the fields it changes. The journal keeps what the file has of them.
    ByteRanges written;
    qint64 newSize = 0;  // the file's size once the batch is applied
    // Bytes [start, end) as the batch leaves them (zeros past the end).
    std::function<bool(qint64 start, qint64 end, QByteArray& out)> newBytes;
};

// The journal of a file in a group names the group by its random token, which both carry.
struct GroupRef {
    QByteArray token;  // empty: the journal is not part of a group
};

// Where recovery reports the journals it set aside.
using Unapplied = QList<UnappliedJournal>;

// Recovery with the file open for writing: takes the exclusive lock, then rolls back a complete
// journal that matches the file, sets aside one that does not, or drops an incomplete one. The
// journal of a group member is rolled back with the whole group, or dropped when the group's
// commit was finished. Journals of the earlier format (beside the file) are set aside.
bool recoverWith(int fd, const QString& path, QString* error, Unapplied* unapplied);

// Whether a journal of the file at `path` is there (a plain file), in either place.
bool journalExists(const QString& path);

// Sets the journal at `jpath`, written for the file at `filePath`, aside in journalFolder()
// under "<name>.not-applied-<yyyyMMdd-HHmmss>", and notes it (with `why` it does not belong) in
// `unapplied` and in the process's list. False, with the reason, when it could not be moved.
bool setJournalAside(const QString& jpath, const QString& filePath, const QString& why,
                     Unapplied* unapplied, QString* error);

// A journal of the earlier format beside the file at `path`: a finished one is set aside (with
// the group journal it names), never applied; one that was never finished is removed.
bool settleLegacyJournal(const QString& path, QString* error, Unapplied* unapplied);
// The journals of a file that is gone are set aside (or removed when never finished): they are
// never applied to a new file of the same name.
bool settleJournalsOfMissingFile(const QString& path, QString* error, Unapplied* unapplied);

// For the recovery of a group, with the member's exclusive lock held: rolls the member back
// from its journal when that is complete, carries `token` and matches the file (`ours`; the
// journal is kept until the whole group is back), sets aside one that carries the token and
// does not match, drops a journal that was never finished, and leaves any other alone.
bool recoverGroupMember(int fd, const QString& path, const QByteArray& token, bool& ours,
                        QString* error, Unapplied* unapplied);

class JournalWriter {
  public:
    explicit JournalWriter(const QString& filePath);
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    const QString& path() const { return path_; }

    // Copies what the open file `fd` (records of `recordLength`, the file `originalSize` bytes
    // long) holds of the ranges `image.written` into a new journal, with what the batch will
    // leave in the file, synced, its header written last; `group` when the journal is part of
    // one. The caller holds the file's exclusive lock. On failure no journal is left.
    bool write(int fd, int recordLength, qint64 originalSize, const BatchImage& image,
               QString* error, const GroupRef& group = {});
    // After a failed apply: puts the kept records back at once, and removes the journal unless
    // `keepJournal`. False when that failed; the journal is then left for the next open.
    bool rollBack(int fd, QString* error, bool keepJournal = false);
    // The batch is done: the journal is made harmless, then removed. False only when the
    // change may still be undone at the next open.
    bool retire(QString* error);
    // Removes the journal of a group member whose group was retired or never began.
    void discard();

  private:
    bool failed(const QString& what, QString* error);
    QString filePath_;
    QString path_;
    QByteArray name_;
    Fd fd_;
};

// ---- Group journals (group_journal.cpp) ------------------------------------------------------

// The group journal of the group with this token: in journalFolder(), named by the token.
QString groupPathFor(const QByteArray& token);

enum class GroupState { Gone, Pending, Unreadable };
// Gone when the group journal at `path` is missing, unfinished or retired, carries another
// token, or does not list `member` (a canonical path): then the member's journal is left over
// from a finished commit. Pending when the group must still be rolled back.
GroupState groupState(const QString& path, const QByteArray& token, const QString& member);

// Rolls back every member of the group whose journal is at `path` (each under its exclusive
// lock, taken in the order of their paths), then removes the group journal. Left pending (true,
// nothing done) while another process holds the writer lock of a member.
bool recoverGroup(const QString& path, const QByteArray& token, QString* error,
                  Unapplied* unapplied);

// The group journal of one commit: where it goes, and its members' canonical paths.
struct GroupPlan {
    QString path;
    QStringList members;
};
// Plans the group of the files at `paths` (canonical, sorted).
GroupPlan planGroup(const QStringList& paths, const QByteArray& token);

class GroupJournal {
  public:
    explicit GroupJournal(const GroupPlan& plan, QByteArray token)
        : plan_(plan), token_(std::move(token)) {}
    // Writes and syncs the group journal, which appears under its name whole (a leftover of
    // the name is replaced, never followed). Its members' journals must be complete by then.
    bool write(QString* error);
    // The commit point: the group journal is removed, and its members' journals are left over
    // from a finished commit from then on. False (nothing changed) when it could not be.
    bool retire(QString* error);
    // Removes it after its members were rolled back.
    void discard();

  private:
    const GroupPlan& plan_;
    QByteArray token_;
    Fd fd_;
    bool named_ = false;
};

}  // namespace kavrix::detail
