#pragma once
// Links.log: the web and e-mail links of one note, records of 300 bytes. Record 1 is at once
// the header (its count is the number of links) and the first link.

#include <QByteArray>
#include <QString>
#include <vector>

#include "store/file_identity.h"
#include "store/text_encoding.h"

namespace kavrix {

constexpr int LinkRecordLength = 300;
constexpr int LinkTextWidth = 250;
constexpr char LinksLogName[] = "Links.log";

namespace linkoff {
constexpr int LinkCount = 0;
constexpr int LinkKind = 2;
constexpr int LinkText = 4;
}  // namespace linkoff

enum LinkKindValue : qint16 { WebLinkKind = 1, EmailLinkKind = 2 };

// One record, decoded. The text is UTF-8, trimmed of its fill.
struct LinkRecord {
    qint16 LinkCount = 0;  // meaningful in record 1 only
    qint16 LinkKind = 0;
    QByteArray LinkText;
    bool operator==(const LinkRecord&) const = default;
};

// A list judges its own encoding (see store/text_encoding.h): a link text in use that is not
// UTF-8 makes it a single-byte (Windows-1252) list, which stays one when written; texts are
// UTF-8 in memory.

// Bytes missing from a short `raw` read as zeros; texts read in `encoding`.
LinkRecord unpackLinkRecord(const QByteArray& raw, TextEncoding encoding = TextEncoding::Utf8);
// Writes kind and text into a raw record (blank-padded, cut at 250 bytes of `encoding` on a
// character boundary), leaving its count and unused bytes as they were.
void setLinkFields(QByteArray& raw, qint16 kind, const QByteArray& text,
                   TextEncoding encoding = TextEncoding::Utf8);

// A link that the links tree shows: its record number, kind (1 or 2) and text.
struct LinkEntry {
    int Record = 0;
    qint16 Kind = 0;
    QByteArray Text;
    bool operator==(const LinkEntry&) const = default;
};

// The shown links of a list held in memory: records 1..count whose kind is 1 or 2. A count
// beyond the records present stops at the last one present.
std::vector<LinkEntry> linksFromBytes(const QByteArray& raw, qint16* count = nullptr);

// Reads the list at `path`. A missing or unreadable list reads as no links (count 0);
// `exists` tells whether there was a list file to read. `seen`, when given, receives the
// identity of the file read (no file: an identity that does not exist).
std::vector<LinkEntry> readLinkList(const QString& path, qint16* count = nullptr,
                                    bool* exists = nullptr, FileIdentity* seen = nullptr);

// Reads record `record` (1-based); false when there is no such record in use.
bool readLinkRecord(const QString& path, int record, LinkRecord& out);

// Writes bound to what the caller last saw: both operations below take an optional `guard`.
// When it holds an identity of the list (from readLinkList or the caller's last write), nothing
// is written unless the list is still exactly that, checked under the list's lock; after a
// write it holds the list's new identity. A guard that saw no list refuses a list that has
// appeared since. `changedOutside`, when given, tells whether a refusal was for that reason:
// the caller reads the list again and applies its change to what it finds.

// Appends a link: record 1's count grows by one and the new record gets kind and text, both
// written as one unit. Creates the list when missing (its folder must exist). Returns the new
// count, or 0 on failure with the reason in `error`.
int appendLink(const QString& path, qint16 kind, const QByteArray& text, QString* error = nullptr,
               FileIdentity* guard = nullptr, bool* changedOutside = nullptr);

// Removes link `k` of the list: links k+1..count move down by one (text and kind exactly as
// stored; the count fields stay in place) and record 1's count drops by one, as one unit.
// Does nothing and returns false when `k` is not a link in use.
bool deleteLink(const QString& path, int k, QString* error = nullptr, FileIdentity* guard = nullptr,
                bool* changedOutside = nullptr);

}  // namespace kavrix
