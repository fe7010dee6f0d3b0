#include "attachment_texts.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstring>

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

// The records of the link list in use (record 1, then up to its count), read straight from
// the file: it is small, and the search reads many of them.
QByteArray readLinkBytes(int dirFd) {
    // O_NONBLOCK: should the name have become a pipe meanwhile, opening it must not wait.
    const int fd = ::openat(dirFd, LinksLogName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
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
bool readFolder(int parentFd, const QByteArray& name, const QString& path, AttachmentTexts& out,
                LinkJournal journal) {
    out = {};
    // O_NOFOLLOW: a folder that is a symbolic link could lead outside the note folder.
    const int dirFd =
        ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) return false;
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
    if (hasLinks) {
        std::vector<LinkEntry> links;
        if (hasJournal && journal == LinkJournal::Recover)
            links = readLinkList(path + QLatin1Char('/') + QLatin1String(LinksLogName));
        else
            links = linksFromBytes(readLinkBytes(dirFd));
        out.LinkTexts.reserve(links.size());
        for (LinkEntry& l : links) out.LinkTexts.push_back(std::move(l.Text));
    }
    ::close(dirFd);
    return true;
}

}  // namespace

bool readAttachmentTexts(const QString& folder, AttachmentTexts& out, LinkJournal journal) {
    return readFolder(AT_FDCWD, QFile::encodeName(folder), folder, out, journal);
}

AttachmentFolderTexts::AttachmentFolderTexts(QString noteFolder, LinkJournal journal)
    : noteFolder_(std::move(noteFolder)), journal_(journal) {}

AttachmentFolderTexts::~AttachmentFolderTexts() {
    if (noteFolderFd_ >= 0) ::close(noteFolderFd_);
}

const AttachmentTexts* AttachmentFolderTexts::textsOf(const NoteRow& row) {
    if (row.HasAttachFolder == 0 || row.AttachFolder.isEmpty()) return nullptr;
    auto [at, isNew] = folders_.try_emplace(row.AttachFolder.toStdString());
    if (isNew) {
        // The same rule as everywhere a note's folder is opened: a name that is not a plain
        // folder name is no folder.
        const QString folder =
            attachmentFolderPath(noteFolder_, row.HasAttachFolder, row.AttachFolder);
        // The folders are opened by name in the note folder, which is opened once.
        if (noteFolderFd_ == -2)
            noteFolderFd_ = ::open(QFile::encodeName(noteFolder_).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        at->second.first =
            !folder.isEmpty() && noteFolderFd_ >= 0 &&
            readFolder(noteFolderFd_, row.AttachFolder, folder, at->second.second, journal_);
        listed_ += at->second.first ? 1 : 0;
    }
    return at->second.first ? &at->second.second : nullptr;
}

}  // namespace kavrix
