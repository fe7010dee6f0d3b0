#include "note_record.h"

#include "codec.h"

namespace kavrix {

static QByteArray fullLength(const QByteArray& raw) {
    if (raw.size() >= RecordLength) return raw;
    QByteArray r = raw;
    r.append(RecordLength - raw.size(), '\0');
    return r;
}

NoteRecord unpackNoteRecord(const QByteArray& rawIn) {
    const QByteArray raw = fullLength(rawIn);
    const char* p = raw.constData();
    NoteRecord r;
    r.RecordNumber = readInt16(p + noteoff::RecordNumber);
    r.Title = readTextField(p + noteoff::Title, TitleWidth);
    r.Body = readTextField(p + noteoff::Body, BodyWidth);
    r.Category = readTextField(p + noteoff::Category, CategoryWidth);
    r.AttachFolder = readPlainField(p + noteoff::AttachFolder, AttachFolderWidth);
    r.HasAttachFolder = readInt16(p + noteoff::HasAttachFolder);
    return r;
}

QByteArray packNoteRecord(const NoteRecord& rec) {
    QByteArray raw(RecordLength, '\0');
    char* p = raw.data();
    writeInt16(p + noteoff::RecordNumber, rec.RecordNumber);
    writeTextField(p + noteoff::Title, TitleWidth, rec.Title);
    writeTextField(p + noteoff::Body, BodyWidth, rec.Body);
    writeTextField(p + noteoff::Category, CategoryWidth, rec.Category);
    writePlainField(p + noteoff::AttachFolder, AttachFolderWidth, rec.AttachFolder);
    writeInt16(p + noteoff::HasAttachFolder, rec.HasAttachFolder);
    return raw;
}

void setRecordNumber(QByteArray& raw, qint16 number) {
    raw = fullLength(raw);
    writeInt16(raw.data() + noteoff::RecordNumber, number);
}

qint16 recordNumberOf(const QByteArray& raw) {
    return raw.size() >= 2 ? readInt16(raw.constData()) : qint16(0);
}

void setTitleField(QByteArray& raw, const QByteArray& plain) {
    raw = fullLength(raw);
    writeTextField(raw.data() + noteoff::Title, TitleWidth, plain);
}

void setBodyField(QByteArray& raw, const QByteArray& plain) {
    raw = fullLength(raw);
    writeTextField(raw.data() + noteoff::Body, BodyWidth, plain);
}

void setCategoryField(QByteArray& raw, const QByteArray& plain) {
    raw = fullLength(raw);
    writeTextField(raw.data() + noteoff::Category, CategoryWidth, plain);
}

}  // namespace kavrix
