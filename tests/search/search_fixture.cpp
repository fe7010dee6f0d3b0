/*
 * Writes attachment folders for the search tests. writeLinkList lays out Links.log as zero-filled
 * records of LinkRecordLength bytes, with the count always in the first one, even when no link is
 * given. makeFolderWithFiles makes the folder path and a one-byte file for each name. A file that
 * fails to open is skipped without a message.
 */
#include "search_fixture.h"

#include <QDir>
#include <QFile>

#include "attachments/link_list.h"
#include "store/codec.h"

namespace kavrix::test {

void writeLinkList(const QString& folder, qint16 count, const QList<RawLink>& links) {
    QByteArray bytes;
    for (int i = 0; i < qMax(1, int(links.size())); ++i) {
        QByteArray rec(LinkRecordLength, '\0');
        if (i < links.size()) setLinkFields(rec, links[i].kind, links[i].text);
        if (i == 0) writeInt16(rec.data() + linkoff::LinkCount, count);
        bytes += rec;
    }
    QFile f(folder + QLatin1Char('/') + QLatin1String(LinksLogName));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

void makeFolderWithFiles(const QString& folder, const QStringList& files) {
    QDir().mkpath(folder);
    for (const QString& name : files) {
        QFile f(folder + QLatin1Char('/') + name);
        if (f.open(QIODevice::WriteOnly)) f.write("x");
    }
}

}  // namespace kavrix::test
