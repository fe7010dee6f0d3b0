#pragma once
// Small note files written for a test: a header count and notes given as title/body pairs.

#include <QByteArray>
#include <QList>
#include <QString>

namespace kavrix::test {

struct FixtureNote {
    QByteArray title;
    QByteArray body;
    QByteArray category = {};
    QByteArray attachFolder = {};
};

// Writes a note file with `headerCount` in its header and the notes at records 2.. in order;
// `password` goes into the header's title field. Returns the path.
QString writeNoteFile(const QString& path, qint16 headerCount, const QList<FixtureNote>& notes,
                      const QByteArray& password = {});
// The same with the header count matching the notes (notes + 1).
QString writeNoteFile(const QString& path, const QList<FixtureNote>& notes);

}  // namespace kavrix::test
