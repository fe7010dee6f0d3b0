#pragma once
// Attachment folders made to order for the search tests: plain files, and link lists written
// record by record (any kind, any count) as a damaged or foreign list may be.

#include <QByteArray>
#include <QList>
#include <QString>

namespace kavrix::test {

struct RawLink {
    qint16 kind = 1;
    QByteArray text;
};

// Writes a Links.log at `folder` with `count` in record 1 and the links in records 1, 2, ...
void writeLinkList(const QString& folder, qint16 count, const QList<RawLink>& links);
inline void writeLinkList(const QString& folder, const QList<RawLink>& links) {
    writeLinkList(folder, qint16(links.size()), links);
}

// Makes `folder` (and its parents) holding empty files of the given names.
void makeFolderWithFiles(const QString& folder, const QStringList& files);

}  // namespace kavrix::test
