// The group journal: one commit marker for the batches of several record files.
//
// Format: magic "KVXGRP02", the group's token (16 random bytes), the member count (u32), the
// bytes of the member list (u32), the members (each a length (u32) and the canonical absolute
// path of the file), and a checksum (u64) of all the bytes before it. Integers little-endian.
// It lies in the journal folder beside its members' journals, named by its token.
//
// A commit first writes each member's rollback journal (carrying the token), then the group
// journal, which appears whole or not at all (written unnamed, synced, then given its name),
// then changes the files. Removing the group journal is the one moment the whole change takes
// effect. Opening any member rolls every member back while the group journal is there (each
// member only when its journal matches the file; one that does not is set aside); without it,
// the members' journals are left over (from a finished commit, or from one that never touched
// the files) and are dropped.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "file_messages.h"
#include "journal_format.h"
#include "journal_writer.h"
#include "note_file_lock.h"
#include "record_io.h"
#include "record_journal.h"
#include "store_paths.h"

namespace kavrix::detail {

namespace {

constexpr char GroupMagic[8] = {'K', 'V', 'X', 'G', 'R', 'P', '0', '2'};
constexpr int TokenSize = 16;
constexpr int HeadSize = 8 + TokenSize + 8;
constexpr quint32 MaxMembers = 64;
constexpr quint32 MaxMemberPath = 4096;
constexpr qint64 MaxGroupBytes = 1 << 20;

// A member's path: absolute and clean, nothing that leads elsewhere.
bool cleanAbsolute(const QByteArray& path) {
    if (!path.startsWith('/') || path.contains('\0')) return false;
    for (const QByteArray& part : path.mid(1).split('/'))
        if (part.isEmpty() || part == "." || part == "..") return false;
    return true;
}

enum class Read { Missing, Invalid, Valid, Unreadable };

// The token and the members (absolute paths, in order) of the group journal at `path`.
Read readGroup(const QString& path, QByteArray& token, QStringList& members) {
    bool notRegular = false;
    Fd fd = openRegular(path, O_RDONLY, 0, &notRegular);
    if (fd.get() < 0) return errno == ENOENT || notRegular ? Read::Missing : Read::Unreadable;
    const qint64 size = sizeOf(fd.get());
    if (size < 0) return Read::Unreadable;
    if (size < HeadSize + 8 || size > MaxGroupBytes) return Read::Invalid;
    QByteArray bytes(size, '\0');
    if (readAt(fd.get(), bytes.data(), size, 0) != size) return Read::Unreadable;
    const char* p = bytes.constData();
    Checksum sum;
    sum.add(p, size - 8);
    if (std::memcmp(p, GroupMagic, 8) != 0 || sum.value() != getU64(p + size - 8))
        return Read::Invalid;
    token = QByteArray(p + 8, TokenSize);
    const quint32 count = getU32(p + 8 + TokenSize);
    const qint64 listBytes = getU32(p + 8 + TokenSize + 4);
    if (count < 1 || count > MaxMembers || HeadSize + listBytes + 8 != size) return Read::Invalid;
    members.clear();
    qint64 pos = HeadSize;
    for (quint32 i = 0; i < count; ++i) {
        if (pos + 4 > size - 8) return Read::Invalid;
        const quint32 n = getU32(p + pos);
        if (n > MaxMemberPath || pos + 4 + n > size - 8) return Read::Invalid;
        const QByteArray member(p + pos + 4, n);
        if (!cleanAbsolute(member)) return Read::Invalid;
        members << QFile::decodeName(member);
        pos += 4 + n;
    }
    if (pos != size - 8) return Read::Invalid;
    std::sort(members.begin(), members.end());
    // A file listed twice would be locked twice, by this process against itself.
    if (std::adjacent_find(members.begin(), members.end()) != members.end()) return Read::Invalid;
    return Read::Valid;
}

}  // namespace

QString groupPathFor(const QByteArray& token) {
    return journalFolder() + QLatin1Char('/') + QString::fromLatin1(token.toHex()) +
           QStringLiteral(".group");
}

GroupState groupState(const QString& path, const QByteArray& token, const QString& member) {
    QByteArray found;
    QStringList members;
    switch (readGroup(path, found, members)) {
        case Read::Missing:
        case Read::Invalid:
            return GroupState::Gone;
        case Read::Unreadable:
            return GroupState::Unreadable;
        case Read::Valid:
            break;
    }
    // A journal that names a group which does not name its file back is not one of ours.
    return found == token && members.contains(member) ? GroupState::Pending : GroupState::Gone;
}

bool recoverGroup(const QString& path, const QByteArray& token, QString* error,
                  Unapplied* unapplied) {
    QByteArray found;
    QStringList members;
    switch (readGroup(path, found, members)) {
        case Read::Missing:
        case Read::Invalid:
            return true;
        case Read::Unreadable:
            if (error)
                *error = errnoText(FileMessages::tr("Could not read the journal %1").arg(path));
            return false;
        case Read::Valid:
            break;
    }
    if (found != token) return true;
    // Every member open and locked, in the order of their paths, as a commit takes them.
    std::vector<Fd> files;
    QStringList paths;
    std::vector<std::unique_ptr<ExclusiveLock>> locks;
    for (const QString& m : members) {
        bool notRegular = false;
        Fd fd = openRegular(m, O_RDWR, 0644, &notRegular);
        // Nothing to put back into a file that is gone, nor into what no batch writes.
        if (fd.get() < 0 && (notRegular || errno == ENOENT)) continue;
        if (fd.get() < 0) {
            if (error)
                *error = openFailureText(
                    FileMessages::tr("Could not undo an unfinished change of %1"), m, notRegular);
            return false;
        }
        locks.push_back(std::make_unique<ExclusiveLock>(fd.get()));
        files.push_back(std::move(fd));
        paths << m;
        if (!locks.back()->acquire(error)) return false;
        // A member another process holds for changes is that process's to settle.
        if (!mayWrite(files.back().get(), m, nullptr)) return true;
    }
    // Another process may have finished the job while this one waited.
    if (readGroup(path, found, members) != Read::Valid || found != token) return true;
    // The members' journals stay until the group journal is gone: a crash meanwhile leaves
    // the group to be rolled back again, whichever member is opened next.
    QStringList journals;
    for (size_t i = 0; i < files.size(); ++i) {
        bool ours = false;
        if (!recoverGroupMember(files[i].get(), paths[int(i)], token, ours, error, unapplied))
            return false;
        if (ours) journals << journalPathFor(paths[int(i)]);
    }
    step();
    ::unlink(QFile::encodeName(path).constData());
    if (!syncDirOf(path)) {
        if (error)
            *error = errnoText(FileMessages::tr("Could not sync the folder of %1").arg(path));
        return false;
    }
    for (const QString& j : journals) {
        step();
        ::unlink(QFile::encodeName(j).constData());
    }
    return true;
}

GroupPlan planGroup(const QStringList& paths, const QByteArray& token) {
    return {groupPathFor(token), paths};
}

bool GroupJournal::write(QString* error) {
    QByteArray bytes(HeadSize, '\0');
    std::memcpy(bytes.data(), GroupMagic, 8);
    std::memcpy(bytes.data() + 8, token_.constData(), TokenSize);
    putU32(bytes.data() + 8 + TokenSize, quint32(plan_.members.size()));
    for (const QString& m : plan_.members) {
        const QByteArray member = QFile::encodeName(m);
        char n[4];
        putU32(n, quint32(member.size()));
        bytes.append(n, 4).append(member);
    }
    putU32(bytes.data() + 8 + TokenSize + 4, quint32(bytes.size() - HeadSize));
    Checksum sum;
    sum.add(bytes.constData(), bytes.size());
    char tail[8];
    putU64(tail, sum.value());
    bytes.append(tail, 8);

    const QByteArray name = QFile::encodeName(plan_.path);
    auto failed = [&](const QString& what) {
        if (error) *error = errnoText(what.arg(plan_.path));
        if (named_) ::unlink(name.constData());
        named_ = false;
        fd_ = Fd();
        return false;
    };
    // Written unnamed and named once synced, so that a crash never leaves a part of it.
    // Without O_TMPFILE (or /proc), it is written under its name.
    if (!makePrivateFolder(journalFolder(), nullptr))
        return failed(FileMessages::tr("Could not create the journal %1"));
    removeStale(name);
#ifdef O_TMPFILE
    fd_ = Fd(::open(QFile::encodeName(journalFolder()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC,
                    0600));
#endif
    const bool unnamed = fd_.get() >= 0;
    if (!unnamed) {
        bool notRegular = false;
        fd_ = openRegular(plan_.path, O_RDWR | O_CREAT | O_EXCL, 0600, &notRegular);
        if (fd_.get() < 0) {
            if (error)
                *error = openFailureText(FileMessages::tr("Could not create the journal %1"),
                                         plan_.path, notRegular);
            return false;
        }
        named_ = true;
    }
    if (!stepWrite(fd_.get(), bytes.constData(), bytes.size(), 0) || !stepSync(fd_.get()))
        return failed(FileMessages::tr("Could not write the journal %1"));
    if (unnamed) {
        step();
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_.get());
        // linkat never follows a link at the new name: an existing name fails it.
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) !=
            0)
            return failed(FileMessages::tr("Could not create the journal %1"));
        named_ = true;
    }
    step();
    if (!syncDirOf(plan_.path)) return failed(FileMessages::tr("Could not sync the folder of %1"));
    return true;
}

bool GroupJournal::retire(QString* error) {
    step();
    if (::unlink(QFile::encodeName(plan_.path).constData()) != 0) {
        if (error)
            *error = errnoText(FileMessages::tr("Could not remove the journal %1").arg(plan_.path));
        return false;
    }
    named_ = false;
    step();
    if (!syncDirOf(plan_.path)) {
        // Should the name come back after a crash, it must name a retired journal.
        const QByteArray blank(HeadSize, '\0');
        if (!stepWrite(fd_.get(), blank.constData(), HeadSize, 0) || !stepSync(fd_.get())) {
            if (error)
                *error =
                    errnoText(FileMessages::tr("Could not retire the journal %1").arg(plan_.path));
            return false;
        }
    }
    fd_ = Fd();
    return true;
}

void GroupJournal::discard() {
    if (named_) {
        step();
        ::unlink(QFile::encodeName(plan_.path).constData());
        syncDirOf(plan_.path);
    }
    named_ = false;
    fd_ = Fd();
}

}  // namespace kavrix::detail

namespace kavrix::testing {
QByteArray sealGroupJournal(QByteArray group) {
    using namespace detail;
    if (group.size() < 8) return group;
    Checksum sum;
    sum.add(group.constData(), group.size() - 8);
    putU64(group.data() + group.size() - 8, sum.value());
    return group;
}
}  // namespace kavrix::testing
