// Fuzz target: Links.log on arbitrary bytes. The list reader must not crash and must agree with
// the in-memory loader; deleting and adding a link must keep the count and the records
// consistent and never make a damaged list grow without bound; the addresses read must only
// ever open as web or mail addresses.

#include <QByteArray>
#include <cstdint>

#include "attachments/link_list.h"
#include "attachments/link_urls.h"
#include "fuzz_support.h"
#include "store/codec.h"

using namespace kavrix;
using namespace kavrix::fuzz;

namespace {
// The name failures are reported under, and the scratch file the inputs are written to.
constexpr const char* Target = "fuzz_links_log";
const QString ScratchName = QStringLiteral("Links.log");

QByteArray record(qint16 count, qint16 kind, const QByteArray& text) {
    QByteArray r(LinkRecordLength, '\0');
    writeInt16(r.data(), count);
    writeInt16(r.data() + 2, kind);
    writeTextField(r.data() + 4, LinkTextWidth, text);
    return r;
}

void writeSeeds(const QString& dir) {
    writeFile(dir + QStringLiteral("/three.log"), record(3, 1, "https://www.example.com") +
                                                      record(0, 2, "name@example.com") +
                                                      record(0, 1, "www.example.org/a?b=c"));
    writeFile(dir + QStringLiteral("/emptied.log"), record(0, 1, "old.example.com"));
    writeFile(dir + QStringLiteral("/stale.log"),
              record(1, 2, "a@example.com?attach=/etc/passwd") + record(0, 1, "file:///etc"));
}

void checkOpenable(const LinkEntry& e) {
    const QString text = QString::fromUtf8(e.Text);
    const QUrl web = webLinkUrl(text);
    if (web.isValid()) {
        const QString s = web.scheme();
        check(
            Target,
            s == QLatin1String("http") || s == QLatin1String("https") || s == QLatin1String("ftp"),
            "web link opens with another scheme");
        check(Target, !web.host().isEmpty(), "web link without a host");
    }
    const QUrl mail = emailLinkUrl(text);
    if (mail.isValid()) {
        check(Target, mail.scheme() == QLatin1String("mailto"),
              "mail link opens with another scheme");
        check(Target, !mail.hasQuery(), "mail link carries a query");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeSeedsInto(writeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString& path = scratchFile(ScratchName);
    check(Target, writeFile(path, bytes), "scratch file");

    qint16 count = 0;
    const std::vector<LinkEntry> links = readLinkList(path, &count);
    check(Target, links == linksFromBytes(bytes), "reader and loader disagree");
    const int present = int((qint64(size) + LinkRecordLength - 1) / LinkRecordLength);
    check(Target, int(links.size()) <= qMax(0, qMin(int(count), present)),
          "more links than records");
    int last = 0;
    for (const LinkEntry& e : links) {
        check(Target, e.Record > last && e.Record <= count,
              "record out of order or past the count");
        check(Target, e.Kind == WebLinkKind || e.Kind == EmailLinkKind,
              "link of another kind shown");
        // A single-byte list's byte is at most three bytes of UTF-8 (the euro sign).
        check(Target, e.Text.size() <= 3 * LinkTextWidth, "text longer than its field");
        last = e.Record;
        LinkRecord rec;
        check(
            Target,
            readLinkRecord(path, e.Record, rec) && rec.LinkKind == e.Kind && rec.LinkText == e.Text,
            "record read alone differs");
        checkOpenable(e);
    }

    // Delete a link named by the input (most often one that exists).
    const int k = size > 0 ? int(data[0] % 8) : 1;
    const bool deleted = deleteLink(path, k);
    check(Target, deleted == (k >= 1 && k <= count), "delete refused or allowed wrongly");
    const QByteArray afterDelete = readFile(path);
    if (!deleted) {
        check(Target, afterDelete == bytes, "a refused delete changed the list");
    } else {
        qint16 newCount = 0;
        readLinkList(path, &newCount);
        check(Target, newCount == count - 1, "count after delete");
        // Records are rewritten whole, so a partial last record may be filled out, no more.
        check(Target, afterDelete.size() <= qsizetype(qMax(present, 1)) * LinkRecordLength,
              "delete made the list longer");
    }

    // Append, unless a damaged count would put the link far past the end of the list.
    qint16 before = 0;
    readLinkList(path, &before);
    const int present2 = int((readFile(path).size() + LinkRecordLength - 1) / LinkRecordLength);
    if (before <= present2 + 4) {
        const int n = appendLink(path, EmailLinkKind, "fuzz@example.com");
        if (before < 32767) {
            check(Target, n == qMax(0, int(before)) + 1, "count after append");
            qint16 after = 0;
            const std::vector<LinkEntry> now = readLinkList(path, &after);
            check(Target,
                  after == n && !now.empty() && now.back().Record == n &&
                      now.back().Text == "fuzz@example.com",
                  "appended link not shown last");
        } else {
            check(Target, n == 0, "append to a full list");
        }
    }
    return 0;
}
