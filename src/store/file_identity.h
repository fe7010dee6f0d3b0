#pragma once
// What a file was when the program last read or wrote it: which file (device and inode), its size
// and modification time, and a checksum of its first bytes (the header, which carries the count).
// A file-sync engine, a restored backup or a second program may change or replace a file at any
// time; comparing identities tells the program that its picture of the file is out of date.

#include <QString>
#include <QtGlobal>

namespace kavrix {

struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;  // -1: no file (missing or unreadable)
    qint64 modifiedNs = 0;
    quint64 headCheck = 0;

    bool exists() const { return size >= 0; }
    // The same file (device and inode), whatever its contents.
    bool sameFile(const FileIdentity& o) const {
        return exists() && o.exists() && device == o.device && inode == o.inode;
    }
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modifiedNs == o.modifiedNs && headCheck == o.headCheck;
    }
    bool operator!=(const FileIdentity& o) const { return !(*this == o); }
    // "inode 1234, 24800 bytes, modified 2026-12-13 10:00:00.123" for messages and logs.
    QString describe() const;
};

// How many leading bytes the head check covers: the note file's count and the category and link
// lists' count all sit in the first record.
inline constexpr qint64 IdentityHeadBytes = 4096;

// The identity of the open file `fd` (a missing or unreadable file gives size -1).
FileIdentity identityOfFd(int fd);
// The identity of the file that `path` names, without following a symbolic link in its last
// component (the store never writes through one). Missing: size -1.
FileIdentity identityOf(const QString& path);
// The identity of the file that `path` names, following symbolic links (a note file the user
// opened through a link).
FileIdentity identityOfTarget(const QString& path);

}  // namespace kavrix
