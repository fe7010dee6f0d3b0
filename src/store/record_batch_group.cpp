/*
 * Commits several record batches as one unit. Each non-empty batch is checked, its file is locked
 * in path order and measured, and its own journal is written with a shared random token. A group
 * journal is then written over them, and only after that are the files changed. If applying a
 * member fails, every member up to and including it is rolled back. Success retires the group
 * journal, then drops the member journals and empties the batches. A group with one non-empty
 * batch takes that batch's own commit and writes no group journal.
 */
#include "record_batch_group.h"

#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <memory>

#include "file_messages.h"
#include "journal_writer.h"
#include "note_file_lock.h"
#include "record_file.h"
#include "record_io.h"
#include "store_paths.h"

namespace kavrix {

using namespace detail;

namespace {
// One batch of the group, with what the commit learns and holds for its file: the lock and the
// journal live here until commit() returns.
struct Member {
    RecordBatch* batch = nullptr;
    QString path;  // canonical: the order the files are locked in
    int fd = -1;
    qint64 originalSize = 0;
    std::unique_ptr<ExclusiveLock> lock;
    std::unique_ptr<JournalWriter> journal;
};

// Sixteen bytes from the system generator, written as four 32-bit words; the same value goes into
// every member's journal and into the group plan.
QByteArray newToken() {
    QByteArray token(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(token.data()), 4);
    token[0] = char(token[0] | 1);  // never all zeros, which means "no group"
    return token;
}
}  // namespace

bool RecordBatchGroup::commit() {
    error_.clear();
    std::vector<Member> members;
    for (RecordBatch* b : batches_) {
        // A batch that could not keep a pending write fails the whole group before anything is
        // locked, even when it has nothing else pending.
        if (b->lost_) {
            error_ = b->error_;
            return false;
        }
        if (b->isEmpty()) continue;
        members.emplace_back();
        members.back().batch = b;
    }
    if (members.empty()) return true;
    // With one file there is nothing to tie together, so the batch's own commit does the work.
    if (members.size() == 1) {
        if (members[0].batch->commit()) return true;
        error_ = members[0].batch->errorString();
        return false;
    }
    for (Member& m : members) {
        // Every batch is checked before any file is locked, so a batch that cannot commit fails
        // the group without taking a lock.
        if (!m.batch->ready()) {
            error_ = m.batch->errorString();
            return false;
        }
        m.path = canonicalFilePath(m.batch->file_.path());
        m.fd = m.batch->file_.fd_;
    }
    // Locked in the order of their paths, as a recovery of the group takes them too.
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return a.path < b.path; });
    // Device and inode of each file locked so far: two different paths that name the same file are
    // refused before it is locked twice.
    std::vector<std::pair<dev_t, ino_t>> ids;
    for (Member& m : members) {
        struct stat st {};
        if (::fstat(m.fd, &st) != 0) {
            error_ = errnoText(FileMessages::tr("Could not read %1").arg(m.path));
            return false;
        }
        if (std::find(ids.begin(), ids.end(), std::make_pair(st.st_dev, st.st_ino)) != ids.end()) {
            error_ = FileMessages::tr("%1 is in the group twice").arg(m.path);
            return false;
        }
        ids.emplace_back(st.st_dev, st.st_ino);
        // Locks are taken one by one in the sorted order; mayWrite then refuses the file while
        // another process holds it for writing.
        m.lock = std::make_unique<ExclusiveLock>(m.fd);
        if (!m.lock->acquire(&error_) || !mayWrite(m.fd, m.batch->file_.path(), &error_))
            return false;
        // Checked under the lock, so no other writer can change the file between this check and
        // the journal.
        if (!m.batch->file_.stillAsExpected()) {
            error_ = m.batch->file_.errorString();
            return false;
        }
        m.originalSize = sizeOf(m.fd);  // as it is under the lock
        if (m.originalSize < 0) {
            error_ = errnoText(FileMessages::tr("Could not read the size of %1").arg(m.path));
            return false;
        }
    }

    const QByteArray token = newToken();
    QStringList paths;
    for (const Member& m : members) paths << m.path;
    const GroupPlan plan = planGroup(paths, token);
    for (size_t i = 0; i < members.size(); ++i) {
        Member& m = members[i];
        m.journal = std::make_unique<JournalWriter>(m.batch->file_.path());
        // If journal i cannot be written, the journals written before it are discarded; no file
        // has been touched yet.
        if (!m.journal->write(m.fd, m.batch->file_.recordLength(), m.originalSize,
                              m.batch->imageOf(m.fd, m.originalSize), &error_, {token})) {
            for (size_t j = 0; j < i; ++j) members[j].journal->discard();
            return false;
        }
    }
    // Until the group journal is there, the members' journals undo nothing.
    GroupJournal group(plan, token);
    // Without the group journal nothing can tie the member journals together, so they are
    // discarded and the files stay as they were.
    if (!group.write(&error_)) {
        for (Member& m : members) m.journal->discard();
        return false;
    }

    // Every journal is safe on disk: now the files may change.
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].batch->apply()) continue;
        error_ = members[i].batch->file_.errorString();
        bool undone = true;
        QString undoError;
        // The failing member is included because its apply may have changed part of its file.
        // Putting the call before `&& undone` makes every member roll back even after an earlier
        // rollback fails.
        for (size_t j = 0; j <= i; ++j)
            undone = members[j].journal->rollBack(members[j].fd, &undoError, true) && undone;
        if (undone) {
            // The journals go after the group journal: until then a crash rolls back again.
            group.discard();
            for (Member& m : members) m.journal->discard();
            error_ += FileMessages::tr(" The files were left as they were.");
        } else {
            // Some rollback failed, so the group and member journals stay on disk for the next
            // open to finish the undo.
            error_ += FileMessages::tr(
                " The change will be undone when one of the files is next opened.");
        }
        return false;
    }
    // The group journal stays if it cannot be retired, and the message tells the caller that the
    // change will be undone later.
    if (!group.retire(&error_)) {
        error_ +=
            FileMessages::tr(" The change will be undone when one of the files is next opened.");
        return false;
    }
    // The members' journals are left over from a finished commit now.
    for (Member& m : members) m.journal->discard();
    // Each batch is emptied only after the whole group has landed; a failed commit leaves the
    // pending writes in the batches.
    for (Member& m : members) m.batch->clear();
    return true;
}

}  // namespace kavrix
