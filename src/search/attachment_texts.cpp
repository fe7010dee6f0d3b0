#include "attachment_texts.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

#include "attachments/attachment_folder.h"
#include "attachments/link_list.h"
#include "store/codec.h"
#include "store/record_file.h"

namespace kavrix {

namespace {

// A link list holds at most this many records (its count is a signed 16-bit number).
constexpr qint64 MaxLinkRecords = 32767;
// Read at once from a link list: the records of a dozen links, and most lists are shorter.
constexpr qint64 FirstReadBytes = 13 * LinkRecordLength;

bool readAt(int fd, char* to, qint64 size, qint64 offset, qint64* got) {
    *got = 0;
    while (*got < size) {
        const ssize_t n = ::pread(fd, to + *got, size_t(size - *got), off_t(offset + *got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        *got += n;
    }
    return true;
}

qint64 nanoseconds(const timespec& t) {
    return qint64(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

namespace detail {

// What a folder or file was when read: which file, of what kind, and its size, link count and
// times. Any change to a folder's entries or to a file's contents changes one of them.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    off_t size = -1;  // -1: nothing was there
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const Stamp&) const = default;

    static Stamp of(const struct stat& st) {
        return {st.st_dev,
                st.st_ino,
                st.st_mode,
                st.st_nlink,
                st.st_size,
                nanoseconds(st.st_mtim),
                nanoseconds(st.st_ctim)};
    }
    bool exists() const { return size >= 0; }
};

// One folder as read, with what it and its link list were then.
struct KeptFolder {
    Stamp folder;
    Stamp links;            // the list read (none when the folder has none)
    bool keepable = false;  // the stamps tell every later change (no journal was met)
    AttachmentTexts texts;
};

// The folders kept for one note folder, by name.
struct KeptNoteFolder {
    // More names than any note file can give: past it, the names of folders long gone are
    // let go.
    static constexpr qsizetype MaxFolders = 2 * 32768;

    std::shared_ptr<const KeptFolder> find(const QByteArray& name) {
        const std::lock_guard<std::mutex> hold(lock);
        return folders.value(name);
    }
    void keep(const QByteArray& name, std::shared_ptr<const KeptFolder> folder) {
        const std::lock_guard<std::mutex> hold(lock);
        if (folders.size() >= MaxFolders) folders.clear();
        folders.insert(name, std::move(folder));
    }
    void drop(const QByteArray& name) {
        const std::lock_guard<std::mutex> hold(lock);
        folders.remove(name);
    }

    std::mutex lock;
    QHash<QByteArray, std::shared_ptr<const KeptFolder>> folders;
};

}  // namespace detail

namespace {

using detail::KeptFolder;
using detail::KeptNoteFolder;
using detail::Stamp;

// The kept folders of the process, by note folder; the note folders searched last are kept.
struct KeptRegistry {
    static constexpr size_t MaxNoteFolders = 8;

    std::shared_ptr<KeptNoteFolder> of(const QString& noteFolder) {
        const std::lock_guard<std::mutex> hold(lock);
        for (auto it = byNoteFolder.begin(); it != byNoteFolder.end(); ++it) {
            if (it->first != noteFolder) continue;
            // The most recent last.
            std::rotate(it, it + 1, byNoteFolder.end());
            return byNoteFolder.back().second;
        }
        if (byNoteFolder.size() >= MaxNoteFolders) byNoteFolder.erase(byNoteFolder.begin());
        byNoteFolder.emplace_back(noteFolder, std::make_shared<KeptNoteFolder>());
        return byNoteFolder.back().second;
    }

    std::mutex lock;
    std::vector<std::pair<QString, std::shared_ptr<KeptNoteFolder>>> byNoteFolder;
    // A file system's times may move in steps of up to two seconds (and its clock may lag the
    // system's a little): a folder changed more recently than this may change again without
    // its times showing it.
    std::atomic<qint64> settleNs{3000000000LL};
};

KeptRegistry& keptRegistry() {
    static KeptRegistry kept;
    return kept;
}

qint64 wallClockNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// The records of the link list in use (record 1, then up to its count), read straight from
// the file: it is small, and the search reads many of them. `stamp`, when given, gets what
// the list was before it was read.
QByteArray readLinkBytes(int dirFd, Stamp* stamp) {
    // O_NONBLOCK: should the name have become a pipe meanwhile, opening it must not wait.
    const int fd = ::openat(dirFd, LinksLogName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st {};
    if (stamp && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) *stamp = Stamp::of(st);
    QByteArray raw(FirstReadBytes, Qt::Uninitialized);
    qint64 got = 0;
    if (!readAt(fd, raw.data(), FirstReadBytes, 0, &got)) got = 0;
    raw.truncate(got);
    if (got >= 2) {
        const qint64 count = qBound(qint64(1), qint64(readInt16(raw.constData())), MaxLinkRecords);
        const qint64 wanted = count * LinkRecordLength;
        if (wanted > got && got == FirstReadBytes) {
            raw.resize(wanted);
            qint64 more = 0;
            if (!readAt(fd, raw.data() + got, wanted - got, got, &more)) more = 0;
            raw.truncate(got + more);
        }
    }
    ::close(fd);
    return raw;
}

bool isPlainFile(int dirFd, const char* name, unsigned char type) {
    if (type == DT_REG) return true;
    if (type != DT_UNKNOWN) return false;
    struct stat st {};
    return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

// Reads the folder `name` in the folder `parentFd` (or the path `name` with AT_FDCWD). The
// listing is read in large blocks straight from the kernel: a search lists many folders.
// With `stamp`, the stamps of the folder and its list are taken before they are read, so that
// a change while they are read shows in them next time.
bool readFolder(int parentFd, const QByteArray& name, const QString& path, KeptFolder& read,
                LinkJournal journal, bool stamp) {
    AttachmentTexts& out = read.texts;
    out = {};
    read.keepable = false;
    // O_NOFOLLOW: a folder that is a symbolic link could lead outside the note folder.
    const int dirFd =
        ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) return false;
    struct stat st {};
    const bool stamped = stamp && ::fstat(dirFd, &st) == 0;
    if (stamped) read.folder = Stamp::of(st);
    // Journals are kept outside the library now; one of the earlier kind may still lie here.
    static const QByteArray journalName =
        QFile::encodeName(legacyJournalPathFor(QLatin1String(LinksLogName)));
    bool hasLinks = false, hasJournal = false;
    alignas(dirent64) char buf[16384];
    for (;;) {
        const ssize_t n = ::getdents64(dirFd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buf + at);
            at += e->d_reclen;
            const char* entry = e->d_name;
            // Hidden files (and "." and "..") are not listed; nor is anything but a plain file.
            if (entry[0] == '.' || !isPlainFile(dirFd, entry, e->d_type)) continue;
            if (std::strcmp(entry, LinksLogName) == 0)
                hasLinks = true;
            else if (journalName == entry)
                hasJournal = true;
            else
                out.FileNames.emplace_back(entry);
        }
    }
    read.links = {};
    if (hasLinks) {
        std::vector<LinkEntry> links;
        if (hasJournal && journal == LinkJournal::Recover)
            links = readLinkList(path + QLatin1Char('/') + QLatin1String(LinksLogName));
        else
            links = linksFromBytes(readLinkBytes(dirFd, stamp ? &read.links : nullptr));
        out.LinkTexts.reserve(links.size());
        for (LinkEntry& l : links) out.LinkTexts.push_back(std::move(l.Text));
    }
    ::close(dirFd);
    // A journal means a change under way, which the stamps may not tell apart.
    read.keepable = stamped && !hasJournal && (read.links.exists() || !hasLinks);
    return true;
}

// Whether the folder `name` and its list are still what `kept` was read from.
bool unchanged(int noteFolderFd, const QByteArray& name, const KeptFolder& kept) {
    struct stat st {};
    if (::fstatat(noteFolderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !(Stamp::of(st) == kept.folder))
        return false;
    // Had the folder no list, one added would have changed the folder.
    if (!kept.links.exists()) return true;
    const QByteArray list = name + '/' + LinksLogName;
    return ::fstatat(noteFolderFd, list.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           Stamp::of(st) == kept.links;
}

}  // namespace

bool readAttachmentTexts(const QString& folder, AttachmentTexts& out, LinkJournal journal) {
    KeptFolder read;
    const bool ok = readFolder(AT_FDCWD, QFile::encodeName(folder), folder, read, journal, false);
    out = std::move(read.texts);
    return ok;
}

AttachmentFolderTexts::AttachmentFolderTexts(QString noteFolder, LinkJournal journal,
                                             KeptTexts keeping)
    : noteFolder_(std::move(noteFolder)), journal_(journal), keeping_(keeping) {}

AttachmentFolderTexts::~AttachmentFolderTexts() {
    if (noteFolderFd_ >= 0) ::close(noteFolderFd_);
}

void AttachmentFolderTexts::forgetKept() {
    KeptRegistry& kept = keptRegistry();
    const std::lock_guard<std::mutex> hold(kept.lock);
    kept.byNoteFolder.clear();
}

void AttachmentFolderTexts::setSettleTime(std::chrono::nanoseconds settle) {
    keptRegistry().settleNs = qint64(settle.count());
}

const AttachmentTexts* AttachmentFolderTexts::textsOf(const NoteRow& row) {
    if (row.HasAttachFolder == 0 || row.AttachFolder.isEmpty()) return nullptr;
    const auto met = folders_.constFind(row.AttachFolder);
    if (met != folders_.cend()) return *met ? &(*met)->texts : nullptr;
    std::shared_ptr<const KeptFolder>& slot = folders_[row.AttachFolder];
    // The same rule as everywhere a note's folder is opened (attachmentFolderPath): a name
    // that is not a plain folder name is no folder.
    if (noteFolder_.isEmpty() || !isSafeAttachFolderName(row.AttachFolder)) return nullptr;
    // The folders are opened by name in the note folder, which is opened once.
    if (noteFolderFd_ == -2) {
        noteFolderFd_ =
            ::open(QFile::encodeName(noteFolder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (keeping_ == KeptTexts::Use) kept_ = keptRegistry().of(noteFolder_);
    }
    if (noteFolderFd_ < 0) return nullptr;
    // The folder's path, to undo its link list's unfinished change (the folder is read by
    // name, without building it, when kept texts are still right).
    const auto path = [&row, this] {
        return attachmentFolderPath(noteFolder_, row.HasAttachFolder, row.AttachFolder);
    };
    if (!kept_) {
        auto read = std::make_shared<KeptFolder>();
        if (!readFolder(noteFolderFd_, row.AttachFolder, path(), *read, journal_, false))
            return nullptr;
        ++listed_;
        slot = std::move(read);
        return &slot->texts;
    }
    if (std::shared_ptr<const KeptFolder> kept = kept_->find(row.AttachFolder)) {
        if (unchanged(noteFolderFd_, row.AttachFolder, *kept)) {
            slot = std::move(kept);
            return &slot->texts;
        }
    }
    // Taken before the folder is looked at: a change after this moment is one the stamps
    // may miss only when the folder had changed within the settle time before it.
    const qint64 settledBefore = wallClockNs() - keptRegistry().settleNs.load();
    auto read = std::make_shared<KeptFolder>();
    if (!readFolder(noteFolderFd_, row.AttachFolder, path(), *read, journal_, true)) {
        kept_->drop(row.AttachFolder);
        return nullptr;
    }
    ++listed_;
    const auto settled = [settledBefore](const Stamp& s) {
        return !s.exists() || (s.modified < settledBefore && s.changed < settledBefore);
    };
    if (read->keepable && settled(read->folder) && settled(read->links))
        kept_->keep(row.AttachFolder, read);
    else
        kept_->drop(row.AttachFolder);
    slot = std::move(read);
    return &slot->texts;
}

}  // namespace kavrix
