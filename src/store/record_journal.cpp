#include "record_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "journal_format.h"
#include "journal_writer.h"
#include "record_io.h"

namespace kavrix {

using namespace detail;

namespace {

// ---- Journal format -------------------------------------------------------------------------
//
// Header (64 bytes): magic "KVXJRNL1", record length (u32), run count (u32), the file's size
// before the batch (u64), bytes after the header (u64), checksum of those bytes (u64), the
// group token (16 bytes, zeros when the batch is alone), checksum of the first 56 header bytes
// (u64). With a group token, the bytes after the header begin with the way to the group
// journal: the number of folders up (u32), the length of its name (u32) and the name. Then the
// runs, each a first record number (u32), a record count (u32) and the original bytes of those
// records. All integers little-endian.
//
// The header is written last, after the runs are synced, so a journal whose header does not
// check out was never finished and the file was not touched. A finished batch zeroes the
// header (and syncs) before removing the journal, so a leftover is harmless from then on. A
// member of a group is rolled back only while its group journal is there with the same token
// (group_journal.cpp): retiring that one journal finishes the commit of every member.

constexpr char Magic[8] = {'K', 'V', 'X', 'J', 'R', 'N', 'L', '1'};
constexpr int HeaderSize = 64;
constexpr int ChunkRecords = 32;  // records per read or write while streaming
constexpr quint32 MaxJournalRecordLength = 1 << 20;
constexpr int TokenSize = 16;
constexpr quint32 MaxGroupUp = 64;
constexpr quint32 MaxGroupName = 255;

struct JournalHeader {
    quint32 recordLength = 0;
    quint32 runCount = 0;
    qint64 originalSize = 0;
    qint64 dataBytes = 0;
    quint64 dataChecksum = 0;
    QByteArray token;  // empty when not in a group
};

QByteArray packHeader(const JournalHeader& h) {
    QByteArray b(HeaderSize, '\0');
    char* p = b.data();
    std::memcpy(p, Magic, 8);
    putU32(p + 8, h.recordLength);
    putU32(p + 12, h.runCount);
    putU64(p + 16, quint64(h.originalSize));
    putU64(p + 24, quint64(h.dataBytes));
    putU64(p + 32, h.dataChecksum);
    if (h.token.size() == TokenSize) std::memcpy(p + 40, h.token.constData(), TokenSize);
    Checksum c;
    c.add(p, 56);
    putU64(p + 56, c.value());
    return b;
}

bool unpackHeader(const QByteArray& b, JournalHeader& h) {
    if (b.size() < HeaderSize || std::memcmp(b.constData(), Magic, 8) != 0) return false;
    const char* p = b.constData();
    Checksum c;
    c.add(p, 56);
    if (c.value() != getU64(p + 56)) return false;
    h.recordLength = getU32(p + 8);
    h.runCount = getU32(p + 12);
    h.originalSize = qint64(getU64(p + 16));
    h.dataBytes = qint64(getU64(p + 24));
    h.dataChecksum = getU64(p + 32);
    h.token = QByteArray(p + 40, TokenSize);
    if (h.token.count('\0') == TokenSize) h.token.clear();
    return h.recordLength >= 1 && h.recordLength <= MaxJournalRecordLength && h.originalSize >= 0 &&
           h.dataBytes >= 0;
}

struct Run {
    quint32 first = 0;
    quint32 count = 0;
    qint64 dataOffset = 0;  // where its record bytes start in the journal
};

enum class JournalState { Incomplete, Complete, Unreadable };

// A group journal's name as a member's journal may give it: one name in the member's folder
// or above, nothing that leads elsewhere.
bool plainName(const QByteArray& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\0');
}

// Checks a journal through: header, group reference, run layout and checksum. `runs` gets the
// runs of a complete one, `group` its group reference (an empty token when alone).
JournalState inspectJournal(int jfd, JournalHeader& h, std::vector<Run>& runs,
                            GroupRef* group = nullptr) {
    const qint64 size = sizeOf(jfd);
    if (size < 0) return JournalState::Unreadable;
    QByteArray head(HeaderSize, '\0');
    if (size < HeaderSize) return JournalState::Incomplete;
    if (!preadAll(jfd, head.data(), HeaderSize, 0)) return JournalState::Unreadable;
    if (!unpackHeader(head, h) || size - HeaderSize < h.dataBytes) return JournalState::Incomplete;
    runs.clear();
    Checksum c;
    const qint64 end = HeaderSize + h.dataBytes;
    const qint64 chunk = qint64(h.recordLength) * ChunkRecords;
    QByteArray buf;
    qint64 pos = HeaderSize;
    GroupRef ref;
    if (!h.token.isEmpty()) {
        char gh[8];
        if (pos + 8 > end) return JournalState::Incomplete;
        if (!preadAll(jfd, gh, 8, pos)) return JournalState::Unreadable;
        c.add(gh, 8);
        ref.token = h.token;
        ref.up = getU32(gh);
        const quint32 nameLength = getU32(gh + 4);
        if (ref.up > MaxGroupUp || nameLength > MaxGroupName || pos + 8 + nameLength > end)
            return JournalState::Incomplete;
        ref.name.resize(nameLength);
        if (!preadAll(jfd, ref.name.data(), nameLength, pos + 8)) return JournalState::Unreadable;
        c.add(ref.name.constData(), nameLength);
        if (!plainName(ref.name)) return JournalState::Incomplete;
        pos += 8 + nameLength;
    }
    for (quint32 r = 0; r < h.runCount; ++r) {
        char rh[8];
        if (pos + 8 > end) return JournalState::Incomplete;
        if (!preadAll(jfd, rh, 8, pos)) return JournalState::Unreadable;
        c.add(rh, 8);
        Run run{getU32(rh), getU32(rh + 4), pos + 8};
        const qint64 bytes = qint64(run.count) * h.recordLength;
        if (run.first < 1 || run.count < 1 || run.dataOffset + bytes > end)
            return JournalState::Incomplete;
        for (qint64 done = 0; done < bytes; done += chunk) {
            const qint64 n = std::min(chunk, bytes - done);
            buf.resize(n);
            if (!preadAll(jfd, buf.data(), n, run.dataOffset + done))
                return JournalState::Unreadable;
            c.add(buf.constData(), n);
        }
        runs.push_back(run);
        pos = run.dataOffset + bytes;
    }
    if (pos != end || c.value() != h.dataChecksum) return JournalState::Incomplete;
    if (group) *group = ref;
    return JournalState::Complete;
}

// Puts the journal's records back into the file and cuts it to its former length, then removes
// the journal unless `keepJournal` (a group's members keep theirs until the whole group is
// back). Only bytes that the file had before the batch are written: a rollback never makes the
// file longer. The caller holds the exclusive lock.
bool rollBack(int fd, int jfd, const QString& jpath, const JournalHeader& h,
              const std::vector<Run>& runs, QString* error, bool keepJournal = false) {
    const qint64 current = sizeOf(fd);
    if (current < 0) {
        if (error) *error = errnoText(QStringLiteral("Could not read the file's size"));
        return false;
    }
    const qint64 limit = std::min(current, h.originalSize);
    const qint64 chunk = qint64(h.recordLength) * ChunkRecords;
    QByteArray buf;
    for (const Run& run : runs) {
        const qint64 start = qint64(run.first - 1) * h.recordLength;
        const qint64 bytes = qint64(run.count) * h.recordLength;
        for (qint64 done = 0; done < bytes && start + done < limit; done += chunk) {
            const qint64 n = std::min({chunk, bytes - done, limit - start - done});
            buf.resize(n);
            if (!preadAll(jfd, buf.data(), n, run.dataOffset + done)) {
                if (error) *error = errnoText(QStringLiteral("Could not read the journal"));
                return false;
            }
            if (!stepWrite(fd, buf.constData(), n, start + done)) {
                if (error) *error = errnoText(QStringLiteral("Could not restore the file"));
                return false;
            }
        }
    }
    if (current > h.originalSize) {
        step();
        if (::ftruncate(fd, h.originalSize) != 0) {
            if (error) *error = errnoText(QStringLiteral("Could not restore the file's length"));
            return false;
        }
    }
    if (!stepSync(fd)) {
        if (error) *error = errnoText(QStringLiteral("Could not sync the restored file"));
        return false;
    }
    if (keepJournal) return true;
    step();
    ::unlink(QFile::encodeName(jpath).constData());
    syncDirOf(jpath);
    return true;
}

}  // namespace

// ---- Recovery -------------------------------------------------------------------------------

namespace detail {

bool journalExists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(journalPathFor(path)).constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

namespace {
void dropJournal(const QString& jpath) {
    step();
    ::unlink(QFile::encodeName(jpath).constData());
    syncDirOf(jpath);
}
}  // namespace

bool recoverWith(int fd, const QString& path, QString* error) {
    const QString jpath = journalPathFor(path);
    // A group member may take two rounds: the group is rolled back under the locks of all its
    // members, taken in their order, so this file's lock is let go meanwhile.
    for (int round = 0; round < 3; ++round) {
        ExclusiveLock lock(fd);
        if (!lock.acquire(error)) return false;
        if (!journalExists(path)) return true;  // another process finished first
        bool notRegular = false;
        Fd jfd = openRegular(jpath, O_RDONLY, 0, &notRegular);
        if (jfd.get() < 0) {
            if (errno == ENOENT || notRegular) return true;  // none, or not one of ours
            if (error)
                *error = errnoText(QStringLiteral("Could not read the journal %1").arg(jpath));
            return false;
        }
        JournalHeader h;
        std::vector<Run> runs;
        GroupRef group;
        switch (inspectJournal(jfd.get(), h, runs, &group)) {
            case JournalState::Incomplete:
                step();
                ::unlink(QFile::encodeName(jpath).constData());
                return true;
            case JournalState::Unreadable:
                if (error)
                    *error = errnoText(QStringLiteral("Could not read the journal %1").arg(jpath));
                return false;
            case JournalState::Complete:
                break;
        }
        if (group.token.isEmpty()) return rollBack(fd, jfd.get(), jpath, h, runs, error);
        const QString gpath = groupPathFor(path, group);
        switch (groupState(gpath, group.token, fd)) {
            case GroupState::Gone:
                dropJournal(jpath);  // left over from a finished commit
                return true;
            case GroupState::Unreadable:
                if (error)
                    *error = errnoText(QStringLiteral("Could not read the journal %1").arg(gpath));
                return false;
            case GroupState::Pending:
                break;
        }
        lock.release();
        if (!recoverGroup(gpath, group.token, error)) return false;
    }
    if (error) *error = QStringLiteral("Could not undo the unfinished change of %1").arg(path);
    return false;
}

bool recoverGroupMember(int fd, const QString& path, const QByteArray& token, bool& ours,
                        QString* error) {
    ours = false;
    const QString jpath = journalPathFor(path);
    if (!journalExists(path)) return true;
    Fd jfd = openRegular(jpath, O_RDONLY, 0);
    if (jfd.get() < 0) return true;
    JournalHeader h;
    std::vector<Run> runs;
    GroupRef group;
    switch (inspectJournal(jfd.get(), h, runs, &group)) {
        case JournalState::Incomplete:
            dropJournal(jpath);
            return true;
        case JournalState::Unreadable:
            if (error)
                *error = errnoText(QStringLiteral("Could not read the journal %1").arg(jpath));
            return false;
        case JournalState::Complete:
            break;
    }
    if (group.token != token) return true;  // not this group's
    ours = true;
    return rollBack(fd, jfd.get(), jpath, h, runs, error, true);
}

}  // namespace detail

QString journalPathFor(const QString& path) {
    return path + QStringLiteral("-journal");
}

QString replacementPathFor(const QString& path) {
    return path + QStringLiteral("-new");
}

bool recoverRecordFile(const QString& path, QString* error) {
    const QString jpath = journalPathFor(path);
    if (!journalExists(path)) return true;
    bool notRegular = false;
    Fd fd = openRegular(path, O_RDWR, 0644, &notRegular);
    if (fd.get() >= 0) return recoverWith(fd.get(), path, error);
    if (notRegular) {
        if (error) *error = openFailureText(QStringLiteral("Could not open"), path, true);
        return false;
    }
    const int openErrno = errno;
    if (openErrno == ENOENT) {
        ::unlink(QFile::encodeName(jpath).constData());  // its file is gone
        return true;
    }
    // The file can not be written. That only matters when the journal must be applied.
    Fd jfd = openRegular(jpath, O_RDONLY, 0);
    JournalHeader h;
    std::vector<Run> runs;
    if (jfd.get() >= 0 && inspectJournal(jfd.get(), h, runs) == JournalState::Incomplete) {
        ::unlink(QFile::encodeName(jpath).constData());
        return true;
    }
    errno = openErrno;
    if (error)
        *error = errnoText(
            QStringLiteral("%1 holds an unfinished change that can not be undone").arg(path));
    return false;
}

// ---- Writing a journal ----------------------------------------------------------------------

namespace detail {

JournalWriter::JournalWriter(const QString& filePath)
    : path_(journalPathFor(filePath)), name_(QFile::encodeName(path_)) {}

bool JournalWriter::failed(const QString& what, QString* error) {
    if (error) *error = errnoText(what.arg(path_));
    ::unlink(name_.constData());
    fd_ = Fd();
    return false;
}

bool JournalWriter::write(int fd, int recordLength, qint64 originalSize, const RecordRuns& runs,
                          QString* error, const GroupRef& group) {
    // Created afresh and exclusively: whatever bears the name is not followed.
    removeStale(name_);
    bool notRegular = false;
    fd_ = openRegular(path_, O_RDWR | O_CREAT | O_EXCL, 0644, &notRegular);
    if (fd_.get() < 0) {
        if (error)
            *error =
                openFailureText(QStringLiteral("Could not create the journal"), path_, notRegular);
        return false;
    }
    const int jfd = fd_.get();
    const QByteArray blank(HeaderSize, '\0');
    if (!stepWrite(jfd, blank.constData(), HeaderSize, 0))
        return failed(QStringLiteral("Could not write the journal %1"), error);
    Checksum sum;
    qint64 pos = HeaderSize;
    QByteArray buf;
    if (!group.token.isEmpty()) {
        QByteArray ref(8, '\0');
        putU32(ref.data(), group.up);
        putU32(ref.data() + 4, quint32(group.name.size()));
        ref += group.name;
        sum.add(ref.constData(), ref.size());
        if (!stepWrite(jfd, ref.constData(), ref.size(), pos))
            return failed(QStringLiteral("Could not write the journal %1"), error);
        pos += ref.size();
    }
    for (const auto& [first, last] : runs) {
        char rh[8];
        putU32(rh, quint32(first));
        putU32(rh + 4, quint32(last - first + 1));
        sum.add(rh, 8);
        if (!stepWrite(jfd, rh, 8, pos))
            return failed(QStringLiteral("Could not write the journal %1"), error);
        pos += 8;
        for (qint64 n = first; n <= last; n += ChunkRecords) {
            const int count = int(std::min<qint64>(ChunkRecords, last - n + 1));
            if (!readRecords(fd, recordLength, int(n), count, buf))
                return failed(QStringLiteral("Could not read the records to keep in %1"), error);
            sum.add(buf.constData(), buf.size());
            if (!stepWrite(jfd, buf.constData(), buf.size(), pos))
                return failed(QStringLiteral("Could not write the journal %1"), error);
            pos += buf.size();
        }
    }
    if (!stepSync(jfd)) return failed(QStringLiteral("Could not sync the journal %1"), error);
    JournalHeader h;
    h.recordLength = quint32(recordLength);
    h.runCount = quint32(runs.size());
    h.originalSize = originalSize;
    h.dataBytes = pos - HeaderSize;
    h.dataChecksum = sum.value();
    h.token = group.token;
    const QByteArray head = packHeader(h);
    if (!stepWrite(jfd, head.constData(), HeaderSize, 0) || !stepSync(jfd))
        return failed(QStringLiteral("Could not write the journal %1"), error);
    step();
    if (!syncDirOf(path_)) return failed(QStringLiteral("Could not sync the folder of %1"), error);
    return true;
}

bool JournalWriter::rollBack(int fd, QString* error, bool keepJournal) {
    std::vector<Run> saved;
    JournalHeader check;
    return fd_.get() >= 0 && inspectJournal(fd_.get(), check, saved) == JournalState::Complete &&
           kavrix::rollBack(fd, fd_.get(), path_, check, saved, error, keepJournal);
}

void JournalWriter::discard() {
    if (fd_.get() < 0) return;
    step();
    ::unlink(name_.constData());
    fd_ = Fd();
}

bool JournalWriter::retire(QString* error) {
    // Zeroed before it is removed, so that a leftover can never undo the finished change.
    const QByteArray blank(HeaderSize, '\0');
    const bool zeroed = stepWrite(fd_.get(), blank.constData(), HeaderSize, 0);
    const bool retired = zeroed && stepSync(fd_.get());
    step();
    const bool removed = ::unlink(name_.constData()) == 0;
    if (!removed || (!retired && !syncDirOf(path_))) {
        if (error) *error = errnoText(QStringLiteral("Could not remove the journal %1").arg(path_));
        // Only a journal still there whole undoes the change at the next open; one removed or
        // zeroed leaves the change in place, and the batch counts as done.
        if (!removed && !zeroed) return false;
    }
    fd_ = Fd();
    return true;
}

}  // namespace detail

namespace testing {
QByteArray sealJournal(QByteArray journal) {
    if (journal.size() < HeaderSize) return journal;
    char* p = journal.data();
    const qint64 dataBytes = qint64(getU64(p + 24));
    Checksum data;
    if (dataBytes >= 0 && dataBytes <= journal.size() - HeaderSize) {
        data.add(p + HeaderSize, dataBytes);
        putU64(p + 32, data.value());
    }
    Checksum head;
    head.add(p, 56);
    putU64(p + 56, head.value());
    return journal;
}
}  // namespace testing

}  // namespace kavrix
