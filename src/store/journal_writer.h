#pragma once
// Making, using and retiring the rollback journal of one batch, and the group journal that
// ties the journals of several files into one commit. Internal to the store; the formats are
// described in record_journal.cpp and group_journal.cpp.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "record_io.h"

namespace kavrix::detail {

// Whole-record ranges [first, last] (numbered from 1) whose bytes a journal keeps.
using RecordRuns = std::vector<std::pair<qint64, qint64>>;

// Where the journal of a file in a group finds the group's journal: `up` folders above its
// own, under `name`; and the group's random token, which both journals carry.
struct GroupRef {
    QByteArray token;  // empty: the journal is not part of a group
    quint32 up = 0;
    QByteArray name;
};

// Recovery with the file open for writing: takes the exclusive lock, then rolls back a
// complete journal or drops an incomplete one. The journal of a group member is rolled back
// with the whole group, or dropped when the group's commit was finished.
bool recoverWith(int fd, const QString& path, QString* error);

// A journal is a plain file; anything else of that name is not one of ours.
bool journalExists(const QString& path);

// For the recovery of a group, with the member's exclusive lock held: rolls the member back
// from its journal when that is complete and carries `token` (`ours`; the journal is kept
// until the whole group is back), drops a journal that was never finished, and leaves any
// other alone.
bool recoverGroupMember(int fd, const QString& path, const QByteArray& token, bool& ours,
                        QString* error);

class JournalWriter {
  public:
    explicit JournalWriter(const QString& filePath);
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;
    const QString& path() const { return path_; }

    // Copies the records `runs` of the open file `fd` (records of `recordLength`, the file
    // `originalSize` bytes long) into a new journal, synced, its header written last; `group`
    // when the journal is part of one. The caller holds the file's exclusive lock. On failure
    // no journal is left.
    bool write(int fd, int recordLength, qint64 originalSize, const RecordRuns& runs,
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
    QString path_;
    QByteArray name_;
    Fd fd_;
};

// ---- Group journals (group_journal.cpp) ------------------------------------------------------

// The group journal named by a member's GroupRef.
QString groupPathFor(const QString& memberPath, const GroupRef& ref);

enum class GroupState { Gone, Pending, Unreadable };
// Gone when the group journal at `path` is missing, unfinished or retired, carries another
// token, or does not list the file open as `memberFd`: then the member's journal is left over
// from a finished commit. Pending when the group must still be rolled back.
GroupState groupState(const QString& path, const QByteArray& token, int memberFd);

// Rolls back every member of the group whose journal is at `path` (each under its exclusive
// lock, taken in the order of their paths), then removes the group journal.
bool recoverGroup(const QString& path, const QByteArray& token, QString* error);

// The group journal of one commit: where it goes, and the GroupRef of each member.
struct GroupPlan {
    QString path;
    QStringList members;  // relative to the group journal's folder
    std::vector<GroupRef> refs;
};
// Plans the group of the files at `absolutePaths` (sorted, cleaned). The group journal goes
// into the deepest folder that holds them all, named after the member nearest to it; two
// commits that would share that name share that member too, so its lock keeps them apart.
bool planGroup(const QStringList& absolutePaths, const QByteArray& token, GroupPlan& plan,
               QString* error);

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
