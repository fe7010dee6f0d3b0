#include "record_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <numeric>

#include "file_messages.h"
#include "journal_file.h"
#include "journal_format.h"
#include "journal_writer.h"
#include "record_io.h"
#include "store_paths.h"

namespace kavrix {

using namespace detail;

namespace {

// ---- Journal format -------------------------------------------------------------------------
//
// Header (128 bytes): magic "KVXJRNL2", record length (u32), run count (u32), the file's size
// before the batch (u64) and after it (u64), the file's device (u64) and inode (u64), the number
// of check ranges (u32), flags (u32), bytes after the header (u64), checksum of those bytes
// (u64), the group token (16 bytes, zeros when the batch is alone), 32 zero bytes, checksum of
// the first 120 header bytes (u64).
//
// After the header: the file's canonical path (its length (u32), then its bytes); the runs,
// each the original bytes of a range of the file; then the check ranges: every byte the batch
// writes and every byte it adds to the file, as ranges (first byte (u64), end (u64)) in order, each
// followed by the checksum (u64) of each of its pieces as the batch leaves it (pieces: cut at every
// 512-byte boundary of the file, at every record boundary and at its size before the batch). All
// integers little-endian.
//
// With the flag ByteRuns (every journal written now) a run is its first byte (u64), its length
// (u64) and those bytes, all within the file's size before the batch: a batch that changes
// one field of each record keeps just those fields. Without it (journals written before) a run
// is a first record number (u32), a record count (u32) and the bytes of those records.
//
// Recovery applies a journal only to the file it was written for, as the interrupted batch or
// an interrupted undo left it: the same inode, a size between the two sizes, and every piece
// either as before (the kept bytes; zeros past the old end) or as after. A crash can only leave
// such a file: the batch and the undo write nothing else, each piece lies in one sector and is
// written by one write, and a disk writes whole sectors. Anything else (a file replaced or
// changed outside) is never written to.
//
// The header is written last, after everything else is synced, so a journal whose header does
// not check out was never finished and the file was not touched. A finished batch zeroes the
// header (and syncs) before removing the journal, so a leftover is harmless from then on. A
// member of a group is rolled back only while its group journal is there with the same token
// (group_journal.cpp): retiring that one journal finishes the commit of every member.

constexpr char Magic[8] = {'K', 'V', 'X', 'J', 'R', 'N', 'L', '2'};
constexpr int HeaderSize = 128;
constexpr int HeaderChecked = 120;
constexpr int ChunkRecords = 32;         // records per read or write while streaming
constexpr qint64 WindowBytes = 1 << 20;  // bytes per read while checking (a multiple of 512)
constexpr quint32 MaxJournalRecordLength = 1 << 20;
constexpr quint32 MaxPathBytes = 4096;
constexpr qint64 MaxFileSize = qint64(1) << 50;
constexpr int TokenSize = 16;
constexpr quint32 ByteRuns = 1;  // flag: runs are byte ranges, not records

struct HeaderFields {
    quint32 runCount = 0;
    quint32 checkCount = 0;
    quint32 flags = 0;
    qint64 dataBytes = 0;
    quint64 dataChecksum = 0;
};

QByteArray packHeader(const ParsedJournal& j, const HeaderFields& f) {
    QByteArray b(HeaderSize, '\0');
    char* p = b.data();
    std::memcpy(p, Magic, 8);
    putU32(p + 8, j.recordLength);
    putU32(p + 12, f.runCount);
    putU64(p + 16, quint64(j.originalSize));
    putU64(p + 24, quint64(j.newSize));
    putU64(p + 32, j.device);
    putU64(p + 40, j.inode);
    putU32(p + 48, f.checkCount);
    putU32(p + 52, f.flags);
    putU64(p + 56, quint64(f.dataBytes));
    putU64(p + 64, f.dataChecksum);
    if (j.token.size() == TokenSize) std::memcpy(p + 72, j.token.constData(), TokenSize);
    Checksum c;
    c.add(p, HeaderChecked);
    putU64(p + HeaderChecked, c.value());
    return b;
}

bool unpackHeader(const QByteArray& b, ParsedJournal& j, HeaderFields& f) {
    if (b.size() < HeaderSize || std::memcmp(b.constData(), Magic, 8) != 0) return false;
    const char* p = b.constData();
    Checksum c;
    c.add(p, HeaderChecked);
    if (c.value() != getU64(p + HeaderChecked)) return false;
    j.recordLength = getU32(p + 8);
    f.runCount = getU32(p + 12);
    j.originalSize = qint64(getU64(p + 16));
    j.newSize = qint64(getU64(p + 24));
    j.device = getU64(p + 32);
    j.inode = getU64(p + 40);
    f.checkCount = getU32(p + 48);
    f.flags = getU32(p + 52);
    f.dataBytes = qint64(getU64(p + 56));
    f.dataChecksum = getU64(p + 64);
    j.token = QByteArray(p + 72, TokenSize);
    if (j.token.count('\0') == TokenSize) j.token.clear();
    return j.recordLength >= 1 && j.recordLength <= MaxJournalRecordLength && j.originalSize >= 0 &&
           j.originalSize <= j.newSize && j.newSize <= MaxFileSize && f.dataBytes >= 0 &&
           (f.flags & ~ByteRuns) == 0;
}

// Calls f(a, b) for each piece [a, b) of [start, end), in order; stops at the first false.
template <typename F>
bool forEachPiece(qint64 start, qint64 end, qint64 split, qint64 recordLength, F&& f) {
    for (qint64 a = start; a < end;) {
        qint64 b = std::min(
            {end, (a / PieceBytes + 1) * PieceBytes, (a / recordLength + 1) * recordLength});
        if (a < split && split < b) b = split;
        if (!f(a, b)) return false;
        a = b;
    }
    return true;
}

// Calls f(pos, stop) for windows of [start, end) that end on a piece boundary.
template <typename F>
bool forEachWindow(qint64 start, qint64 end, F&& f) {
    for (qint64 pos = start; pos < end;) {
        const qint64 stop = std::min(end, pos / PieceBytes * PieceBytes + WindowBytes);
        if (!f(pos, stop)) return false;
        pos = stop;
    }
    return true;
}

// Byte ranges merged where they touch or overlap, in order (empty ones dropped).
ByteRanges merged(ByteRanges ranges) {
    std::sort(ranges.begin(), ranges.end());
    ByteRanges out;
    for (const auto& r : ranges) {
        if (r.first >= r.second) continue;
        if (!out.empty() && r.first <= out.back().second)
            out.back().second = std::max(out.back().second, r.second);
        else
            out.push_back(r);
    }
    return out;
}

// The byte ranges a batch writes or adds, merged, in order.
ByteRanges checkRanges(qint64 originalSize, const BatchImage& image) {
    ByteRanges ranges = image.written;
    if (image.newSize > originalSize) ranges.emplace_back(originalSize, image.newSize);
    return merged(std::move(ranges));
}

// What the journal keeps: the bytes the file has of the ranges the batch writes. Each lies in
// one check range, and is all of that range the file had.
ByteRanges keptRanges(qint64 originalSize, const BatchImage& image) {
    ByteRanges kept = merged(image.written);
    for (auto& r : kept) r.second = std::min(r.second, originalSize);
    return merged(std::move(kept));
}

}  // namespace

// ---- Reading and checking a journal ---------------------------------------------------------

namespace detail {

qint64 pieceCount(qint64 start, qint64 end, qint64 split, qint64 recordLength) {
    if (end <= start || recordLength < 1) return 0;
    // The multiples of m strictly inside (start, end).
    auto inside = [&](qint64 m) { return (end - 1) / m - start / m; };
    const qint64 both = std::lcm(PieceBytes, recordLength);
    qint64 n = 1 + inside(PieceBytes) + inside(recordLength) - inside(both);
    if (split > start && split < end && split % PieceBytes != 0 && split % recordLength != 0) ++n;
    return n;
}

JournalState inspectJournal(int jfd, ParsedJournal& j) {
    const qint64 size = sizeOf(jfd);
    if (size < 0) return JournalState::Unreadable;
    if (size < HeaderSize) return JournalState::Incomplete;
    QByteArray head(HeaderSize, '\0');
    if (!preadAll(jfd, head.data(), HeaderSize, 0)) return JournalState::Unreadable;
    j = ParsedJournal();
    HeaderFields f;
    if (!unpackHeader(head, j, f) || size - HeaderSize < f.dataBytes)
        return JournalState::Incomplete;
    Checksum c;
    const qint64 end = HeaderSize + f.dataBytes;
    qint64 pos = HeaderSize;
    // Reads n bytes of the body into `to`, adding them to the checksum; `state` says why not.
    JournalState state = JournalState::Complete;
    auto take = [&](qint64 n, char* to) {
        if (n < 0 || pos + n > end)
            state = JournalState::Incomplete;
        else if (!preadAll(jfd, to, n, pos))
            state = JournalState::Unreadable;
        if (state != JournalState::Complete) return false;
        c.add(to, n);
        pos += n;
        return true;
    };
    QByteArray buf;
    char word[16];
    if (!take(4, word)) return state;
    const quint32 pathBytes = getU32(word);
    if (pathBytes > MaxPathBytes) return JournalState::Incomplete;
    j.filePath.resize(pathBytes);
    if (!take(pathBytes, j.filePath.data())) return state;

    const bool byteRuns = f.flags & ByteRuns;
    for (quint32 r = 0; r < f.runCount; ++r) {
        JournalRun run;
        if (byteRuns) {
            if (!take(16, word)) return state;
            run = {qint64(getU64(word)), qint64(getU64(word + 8)), pos};
            if (run.start < 0 || run.bytes < 1 || run.start > j.originalSize ||
                run.bytes > j.originalSize - run.start)
                return JournalState::Incomplete;
        } else {
            if (!take(8, word)) return state;
            const quint32 first = getU32(word), count = getU32(word + 4);
            if (first < 1 || count < 1) return JournalState::Incomplete;
            run = {qint64(first - 1) * j.recordLength, qint64(count) * j.recordLength, pos};
        }
        if (run.bytes > end - run.dataOffset) return JournalState::Incomplete;
        for (qint64 done = 0; done < run.bytes; done += WindowBytes) {
            buf.resize(std::min(WindowBytes, run.bytes - done));
            if (!take(buf.size(), buf.data())) return state;
        }
        j.runs.push_back(run);
    }
    qint64 previousEnd = 0;
    for (quint32 i = 0; i < f.checkCount; ++i) {
        if (!take(16, word)) return state;
        JournalCheck check{qint64(getU64(word)), qint64(getU64(word + 8)), j.pieces.size()};
        if (check.start < previousEnd || check.end <= check.start || check.end > j.newSize)
            return JournalState::Incomplete;
        const qint64 n = pieceCount(check.start, check.end, j.originalSize, j.recordLength);
        if (n > (end - pos) / 8) return JournalState::Incomplete;
        buf.resize(n * 8);
        if (!take(buf.size(), buf.data())) return state;
        for (qint64 k = 0; k < n; ++k) j.pieces.push_back(getU64(buf.constData() + 8 * k));
        j.checks.push_back(check);
        previousEnd = check.end;
    }
    if (pos != end || c.value() != f.dataChecksum) return JournalState::Incomplete;
    return JournalState::Complete;
}

bool journalMatches(int fd, int jfd, const ParsedJournal& j, QString* why) {
    auto differs = [&](const QString& what) {
        if (why) *why = what;
        return false;
    };
    // Whatever the rollback writes or cuts off is checked first: the kept runs (as far as the
    // file went) and everything past the old end.
    // (The check ranges are in order and apart, so the one that could hold [a, b) is the last
    // that starts at or before a.)
    auto checked = [&](qint64 a, qint64 b) {
        if (a >= b) return true;
        auto after =
            std::upper_bound(j.checks.begin(), j.checks.end(), a,
                             [](qint64 at, const JournalCheck& c) { return at < c.start; });
        return after != j.checks.begin() && b <= std::prev(after)->end;
    };
    for (const JournalRun& run : j.runs) {
        const qint64 end = std::min(run.start + run.bytes, j.originalSize);
        if (!checked(run.start, end))
            return differs(FileMessages::tr("the journal keeps bytes it does not check"));
    }
    if (!checked(j.originalSize, j.newSize))
        return differs(FileMessages::tr("the journal does not check what the change added"));
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return differs(errnoText(FileMessages::tr("Could not read the file")));
    if (quint64(st.st_ino) != j.inode)
        return differs(FileMessages::tr("it was written for another file (inode %1; the file now "
                                        "has inode %2)")
                           .arg(j.inode)
                           .arg(quint64(st.st_ino)));
    if (st.st_size < j.originalSize || st.st_size > j.newSize)
        return differs(FileMessages::tr("the file is %1 bytes long; the change could have left it "
                                        "%2 to %3 bytes long")
                           .arg(qint64(st.st_size))
                           .arg(j.originalSize)
                           .arg(j.newSize));
    const qint64 len = j.recordLength;
    QByteArray now, before;
    for (const JournalCheck& check : j.checks) {
        size_t piece = check.firstPiece;
        const bool same = forEachWindow(check.start, check.end, [&](qint64 pos, qint64 stop) {
            now.resize(stop - pos);
            const qint64 got = readAt(fd, now.data(), now.size(), pos);
            if (got < 0) return false;
            std::memset(now.data() + got, 0, size_t(now.size() - got));
            bool beforeRead = false;
            return forEachPiece(pos, stop, j.originalSize, len, [&](qint64 a, qint64 b) {
                const char* at = now.constData() + (a - pos);
                Checksum sum;
                sum.add(at, b - a);
                if (piece >= j.pieces.size()) return false;
                if (sum.value() == j.pieces[piece++]) return true;  // as the batch leaves it
                // Past the old end there was nothing: zeros, or no bytes at all.
                if (a >= j.originalSize)
                    return std::all_of(at, at + (b - a), [](char ch) { return ch == 0; });
                if (!beforeRead) {
                    // The bytes before the batch, from the run that holds this window.
                    const qint64 last = std::min(stop, j.originalSize);
                    auto run = std::find_if(j.runs.begin(), j.runs.end(), [&](const JournalRun& r) {
                        return r.start <= pos && last <= r.start + r.bytes;
                    });
                    if (run == j.runs.end()) return false;
                    before.resize(last - pos);
                    if (!preadAll(jfd, before.data(), before.size(),
                                  run->dataOffset + pos - run->start))
                        return false;
                    beforeRead = true;
                }
                return std::memcmp(at, before.constData() + (a - pos), size_t(b - a)) == 0;
            });
        });
        if (!same)
            return differs(FileMessages::tr("bytes %1 to %2 of the file are neither as before the "
                                            "change nor as after it")
                               .arg(check.start)
                               .arg(check.end));
    }
    return true;
}

bool rollBackJournal(int fd, int jfd, const QString& jpath, const ParsedJournal& j, QString* error,
                     bool keepJournal) {
    const qint64 current = sizeOf(fd);
    if (current < 0) {
        if (error) *error = errnoText(FileMessages::tr("Could not read the file's size"));
        return false;
    }
    const qint64 limit = std::min(current, j.originalSize);
    const qint64 chunk = qint64(j.recordLength) * ChunkRecords;
    QByteArray buf;
    for (const JournalRun& run : j.runs) {
        const qint64 start = run.start;
        const qint64 bytes = run.bytes;
        for (qint64 done = 0; done < bytes && start + done < limit; done += chunk) {
            const qint64 n = std::min({chunk, bytes - done, limit - start - done});
            buf.resize(n);
            if (!preadAll(jfd, buf.data(), n, run.dataOffset + done)) {
                if (error) *error = errnoText(FileMessages::tr("Could not read the journal"));
                return false;
            }
            if (!stepWrite(fd, buf.constData(), n, start + done)) {
                if (error) *error = errnoText(FileMessages::tr("Could not restore the file"));
                return false;
            }
        }
    }
    if (current > j.originalSize) {
        step();
        if (::ftruncate(fd, j.originalSize) != 0) {
            if (error) *error = errnoText(FileMessages::tr("Could not restore the file's length"));
            return false;
        }
    }
    if (!stepSync(fd)) {
        if (error) *error = errnoText(FileMessages::tr("Could not sync the restored file"));
        return false;
    }
    if (keepJournal) return true;
    step();
    ::unlink(QFile::encodeName(jpath).constData());
    syncDirOf(jpath);
    return true;
}

// ---- Writing a journal ----------------------------------------------------------------------

JournalWriter::JournalWriter(const QString& filePath)
    : filePath_(filePath), path_(journalPathFor(filePath)), name_(QFile::encodeName(path_)) {}

bool JournalWriter::failed(const QString& what, QString* error) {
    if (error) *error = errnoText(what.arg(path_));
    ::unlink(name_.constData());
    fd_ = Fd();
    return false;
}

bool JournalWriter::write(int fd, int recordLength, qint64 originalSize, const BatchImage& image,
                          QString* error, const GroupRef& group) {
    if (!makePrivateFolder(journalFolder(), nullptr)) {
        if (error)
            *error = errnoText(FileMessages::tr("Could not create the journal %1").arg(path_));
        return false;
    }
    // Created afresh and exclusively: whatever bears the name is not followed.
    removeStale(name_);
    bool notRegular = false;
    fd_ = openRegular(path_, O_RDWR | O_CREAT | O_EXCL, 0600, &notRegular);
    if (fd_.get() < 0) {
        if (error)
            *error = openFailureText(FileMessages::tr("Could not create the journal %1"), path_,
                                     notRegular);
        return false;
    }
    const int jfd = fd_.get();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return failed(FileMessages::tr("Could not read the file of the journal %1"), error);
    const QByteArray blank(HeaderSize, '\0');
    if (!stepWrite(jfd, blank.constData(), HeaderSize, 0))
        return failed(FileMessages::tr("Could not write the journal %1"), error);

    // The body goes out in large writes; each is a step a crash test can stop at.
    Checksum sum;
    qint64 pos = HeaderSize;
    QByteArray out;
    auto flush = [&] {
        if (out.isEmpty()) return true;
        if (!stepWrite(jfd, out.constData(), out.size(), pos)) return false;
        pos += out.size();
        out.clear();
        return true;
    };
    auto put = [&](const char* p, qint64 n) {
        sum.add(p, n);
        out.append(p, n);
        return out.size() < WindowBytes || flush();
    };
    char word[16];
    const QByteArray canonical = QFile::encodeName(canonicalFilePath(filePath_));
    putU32(word, quint32(canonical.size()));
    if (!put(word, 4) || !put(canonical.constData(), canonical.size()))
        return failed(FileMessages::tr("Could not write the journal %1"), error);

    QByteArray buf;
    const ByteRanges kept = keptRanges(originalSize, image);
    for (const auto& [start, end] : kept) {
        putU64(word, quint64(start));
        putU64(word + 8, quint64(end - start));
        if (!put(word, 16))
            return failed(FileMessages::tr("Could not write the journal %1"), error);
        for (qint64 at = start; at < end; at += WindowBytes) {
            buf.resize(std::min(WindowBytes, end - at));
            if (!preadAll(fd, buf.data(), buf.size(), at))
                return failed(FileMessages::tr("Could not read the records to keep in %1"), error);
            if (!put(buf.constData(), buf.size()))
                return failed(FileMessages::tr("Could not write the journal %1"), error);
        }
    }
    const ByteRanges ranges = checkRanges(originalSize, image);
    for (const auto& [start, end] : ranges) {
        putU64(word, quint64(start));
        putU64(word + 8, quint64(end));
        if (!put(word, 16))
            return failed(FileMessages::tr("Could not write the journal %1"), error);
        bool readFailed = false;
        const bool written = forEachWindow(start, end, [&](qint64 at, qint64 stop) {
            if (!image.newBytes(at, stop, buf)) {
                readFailed = true;
                return false;
            }
            return forEachPiece(at, stop, originalSize, recordLength, [&](qint64 a, qint64 b) {
                Checksum piece;
                piece.add(buf.constData() + (a - at), b - a);
                putU64(word, piece.value());
                return put(word, 8);
            });
        });
        if (readFailed)
            return failed(FileMessages::tr("Could not read the records to check in %1"), error);
        if (!written) return failed(FileMessages::tr("Could not write the journal %1"), error);
    }
    if (!flush()) return failed(FileMessages::tr("Could not write the journal %1"), error);
    // The header goes out with the body under one sync: it holds the body's checksum, so a
    // header that reached the disk before the body (or without all of it) reads as an
    // unfinished journal, which undoes nothing, and the file is not touched until the sync.

    ParsedJournal j;
    j.recordLength = quint32(recordLength);
    j.originalSize = originalSize;
    j.newSize = image.newSize;
    j.device = quint64(st.st_dev);
    j.inode = quint64(st.st_ino);
    j.token = group.token;
    HeaderFields f;
    f.runCount = quint32(kept.size());
    f.flags = ByteRuns;
    f.checkCount = quint32(ranges.size());
    f.dataBytes = pos - HeaderSize;
    f.dataChecksum = sum.value();
    const QByteArray head = packHeader(j, f);
    if (!stepWrite(jfd, head.constData(), HeaderSize, 0) || !stepSync(jfd))
        return failed(FileMessages::tr("Could not write the journal %1"), error);
    step();
    if (!syncDirOf(path_))
        return failed(FileMessages::tr("Could not sync the folder of %1"), error);
    return true;
}

bool JournalWriter::rollBack(int fd, QString* error, bool keepJournal) {
    ParsedJournal j;
    return fd_.get() >= 0 && inspectJournal(fd_.get(), j) == JournalState::Complete &&
           rollBackJournal(fd, fd_.get(), path_, j, error, keepJournal);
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
        if (error)
            *error = errnoText(FileMessages::tr("Could not remove the journal %1").arg(path_));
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
    const qint64 dataBytes = qint64(getU64(p + 56));
    if (dataBytes >= 0 && dataBytes <= journal.size() - HeaderSize) {
        Checksum data;
        data.add(p + HeaderSize, dataBytes);
        putU64(p + 64, data.value());
    }
    Checksum head;
    head.add(p, HeaderChecked);
    putU64(p + HeaderChecked, head.value());
    return journal;
}

QByteArray bindJournal(QByteArray journal, const QString& path) {
    if (journal.size() < HeaderSize + 4) return sealJournal(journal);
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        putU64(journal.data() + 40, quint64(st.st_ino));
    const qint64 oldPath = getU32(journal.constData() + HeaderSize);
    if (oldPath <= journal.size() - HeaderSize - 4) {
        const QByteArray canonical = QFile::encodeName(canonicalFilePath(path));
        char n[4];
        putU32(n, quint32(canonical.size()));
        journal.replace(HeaderSize, 4 + oldPath, QByteArray(n, 4) + canonical);
        // Unsigned on purpose: a fuzzed length may be anything, and wrapping is what it would be.
        const quint64 dataBytes = getU64(journal.constData() + 56);
        putU64(journal.data() + 56, dataBytes + quint64(canonical.size()) - quint64(oldPath));
    }
    return sealJournal(journal);
}
}  // namespace testing

}  // namespace kavrix
