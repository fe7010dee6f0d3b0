#include "link_list.h"

#include <QFileInfo>

#include "store/codec.h"
#include "store/file_messages.h"
#include "store/record_file.h"
#include "store/record_guard.h"

namespace kavrix {

namespace {

constexpr int MaxLinkCount = 32767;  // the count is a signed 16-bit number

QByteArray padded(const QByteArray& raw) {
    QByteArray r = raw.left(LinkRecordLength);
    if (r.size() < LinkRecordLength) r.append(LinkRecordLength - r.size(), '\0');
    return r;
}

void appendEntry(std::vector<LinkEntry>& out, int record, const char* rec, TextEncoding encoding) {
    const qint16 kind = readInt16(rec + linkoff::LinkKind);
    if (kind != WebLinkKind && kind != EmailLinkKind) return;
    out.push_back({record, kind, readTextField(rec + linkoff::LinkText, LinkTextWidth, encoding)});
}

// A list decides its encoding by itself, as its note file does: a link text in use that is not
// UTF-8 makes it a single-byte list. `record(i)` gives raw record i (1..n).
template <typename RecordAt>
TextEncoding encodingOfLinks(int n, RecordAt record) {
    for (int i = 1; i <= n; ++i)
        if (!textFieldIsUtf8(padded(record(i)).constData() + linkoff::LinkText, LinkTextWidth))
            return TextEncoding::Windows1252;
    return TextEncoding::Utf8;
}

bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

LinkRecord unpackLinkRecord(const QByteArray& rawIn, TextEncoding encoding) {
    const QByteArray raw = padded(rawIn);
    LinkRecord r;
    r.LinkCount = readInt16(raw.constData() + linkoff::LinkCount);
    r.LinkKind = readInt16(raw.constData() + linkoff::LinkKind);
    r.LinkText = readTextField(raw.constData() + linkoff::LinkText, LinkTextWidth, encoding);
    return r;
}

void setLinkFields(QByteArray& raw, qint16 kind, const QByteArray& text, TextEncoding encoding) {
    raw = padded(raw);
    writeInt16(raw.data() + linkoff::LinkKind, kind);
    writeTextField(raw.data() + linkoff::LinkText, LinkTextWidth, text, encoding);
}

std::vector<LinkEntry> linksFromBytes(const QByteArray& raw, qint16* countOut) {
    std::vector<LinkEntry> out;
    const qint16 count = unpackLinkRecord(raw).LinkCount;
    if (countOut) *countOut = count;
    const qsizetype present = (raw.size() + LinkRecordLength - 1) / LinkRecordLength;
    const int n = int(qMin<qsizetype>(count, present));
    const auto record = [&raw](int i) { return raw.mid(qsizetype(i - 1) * LinkRecordLength); };
    const TextEncoding encoding = encodingOfLinks(n, record);
    for (int i = 1; i <= n; ++i) appendEntry(out, i, padded(record(i)).constData(), encoding);
    return out;
}

std::vector<LinkEntry> readLinkList(const QString& path, qint16* countOut, bool* existsOut,
                                    FileIdentity* seen) {
    if (countOut) *countOut = 0;
    if (seen) *seen = {};
    const QFileInfo fi(path);
    // Only a plain file is a link list; a link or a folder of that name is not read.
    const bool exists = fi.isFile() && !fi.isSymLink();
    if (existsOut) *existsOut = exists;
    std::vector<LinkEntry> out;
    if (!exists) return out;
    RecordFile f(path, LinkRecordLength);
    if (!f.openReadOnly()) return out;
    // Under the shared lock: no commit of another process lands between this and the reads.
    if (seen) *seen = f.identity();
    const qint16 count = unpackLinkRecord(f.read(1)).LinkCount;
    if (countOut) *countOut = count;
    const int n = qMin(int(count), f.recordsPresent());
    std::vector<QByteArray> records;
    for (int i = 1; i <= n; ++i) records.push_back(f.read(i));
    const auto record = [&records](int i) { return records[size_t(i - 1)]; };
    const TextEncoding encoding = encodingOfLinks(n, record);
    for (int i = 1; i <= n; ++i) appendEntry(out, i, padded(record(i)).constData(), encoding);
    return out;
}

bool readLinkRecord(const QString& path, int record, LinkRecord& out) {
    const QFileInfo fi(path);
    if (!fi.isFile() || fi.isSymLink()) return false;
    RecordFile f(path, LinkRecordLength);
    if (!f.openReadOnly()) return false;
    const qint16 count = unpackLinkRecord(f.read(1)).LinkCount;
    if (record < 1 || record > count || record > f.recordsPresent()) return false;
    const int n = qMin(int(count), f.recordsPresent());
    out = unpackLinkRecord(f.read(record), encodingOfLinks(n, [&f](int i) { return f.read(i); }));
    return true;
}

int appendLink(const QString& path, qint16 kind, const QByteArray& text, QString* error,
               FileIdentity* guard, bool* changedOutside) {
    if (changedOutside) *changedOutside = false;
    if (QFileInfo(path).isSymLink())
        return fail(error, FileMessages::tr("%1: not a file").arg(path));
    RecordFile f(path, LinkRecordLength);
    if (!f.open()) return fail(error, f.errorString());
    if (!bindToGuard(f, guard, changedOutside, error)) return 0;
    RecordBatch batch(f);
    QByteArray head = padded(batch.read(1));
    // A damaged negative count starts the list afresh rather than writing before its start.
    const int count = qMax(0, int(readInt16(head.constData() + linkoff::LinkCount)));
    if (count >= MaxLinkCount) return fail(error, FileMessages::tr("the link list is full"));
    const int n = count + 1;
    // The new link is stored in the list's encoding; one it can not hold is refused, never
    // cut or changed.
    const int inUse = qMin(count, f.recordsPresent());
    const TextEncoding encoding = encodingOfLinks(inUse, [&batch](int i) { return batch.read(i); });
    if (const QString missing = charactersNotHeld(text, encoding); !missing.isEmpty())
        return fail(error, FileMessages::tr("The link list stores single-byte text, which can "
                                            "not hold: %1")
                               .arg(missing));
    writeInt16(head.data() + linkoff::LinkCount, qint16(n));
    batch.write(1, head);
    QByteArray rec = padded(batch.read(n));
    setLinkFields(rec, kind, text, encoding);
    batch.write(n, rec);
    if (!commitGuarded(f, batch, guard, changedOutside, error)) return 0;
    return n;
}

bool deleteLink(const QString& path, int k, QString* error, FileIdentity* guard,
                bool* changedOutside) {
    if (changedOutside) *changedOutside = false;
    const QFileInfo fi(path);
    if (!fi.isFile() || fi.isSymLink()) {
        // A list that was there when the caller read it is gone.
        if (changedOutside && guard && guard->exists()) *changedOutside = true;
        return fail(error, FileMessages::tr("%1: no link list").arg(path));
    }
    RecordFile f(path, LinkRecordLength);
    if (!f.open()) return fail(error, f.errorString());
    if (!bindToGuard(f, guard, changedOutside, error)) return false;
    RecordBatch batch(f);
    const int n = readInt16(padded(batch.read(1)).constData() + linkoff::LinkCount);
    if (k < 1 || k > n) return fail(error, FileMessages::tr("no link %1").arg(k));
    // Past the end of the file every record reads as zeros, so moving them changes nothing:
    // a damaged count does not make the list grow.
    const int last = qMin(n, f.recordsPresent());
    for (int i = k; i <= last; ++i) {
        const QByteArray next = padded(batch.read(i + 1));
        QByteArray rec = padded(batch.read(i));
        // Kind and text move exactly as stored; each record keeps its own count field.
        rec.replace(linkoff::LinkKind, 2 + LinkTextWidth,
                    next.mid(linkoff::LinkKind, 2 + LinkTextWidth));
        batch.write(i, rec);
    }
    QByteArray head = padded(batch.read(1));
    writeInt16(head.data() + linkoff::LinkCount, qint16(n - 1));
    batch.write(1, head);
    return commitGuarded(f, batch, guard, changedOutside, error);
}

}  // namespace kavrix
