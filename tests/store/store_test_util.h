#pragma once
// Small helpers for the store tests: whole-file bytes and note files built record by record.

#include <QByteArray>
#include <QList>
#include <QString>

#include "store/note_record.h"

namespace kavrix::test {

QByteArray fileBytes(const QString& path);
bool writeFileBytes(const QString& path, const QByteArray& bytes);

// A note record with the given title and body (and the record's own number).
NoteRecord note(qint16 record, const QByteArray& title, const QByteArray& body = {},
                const QByteArray& category = {});
// A header record saying `lastRecord`, with no password.
QByteArray headerBytes(qint16 lastRecord);
// The bytes of a note file: the header saying `lastRecord`, then the given notes as records
// 2, 3, ... (each numbered by its position).
QByteArray noteFileBytes(qint16 lastRecord, const QList<QByteArray>& titles);

}  // namespace kavrix::test
