#pragma once
// Random access to a file of fixed-length records, numbered from 1.
//
// The file is opened per operation and closed after it. Reading past the end gives zeros;
// writing past the end extends the file. Every write is on disk (synced) before it returns,
// and a failure is reported, never taken for success.

#include <QByteArray>
#include <QString>
#include <map>

namespace kavrix {

class RecordFile {
public:
    RecordFile(QString path, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating the file when missing (its folder must exist).
    // Finishes or undoes an interrupted batch left beside the file.
    bool open();
    // Opens for reading only; never creates or changes the file (a leftover batch journal is
    // still rolled back when the file can be written).
    bool openReadOnly();
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // Record n (n >= 1); bytes beyond the end of the file read as zeros.
    QByteArray read(int n);
    // Writes record n (padded with zeros or cut to the record length) and syncs.
    bool write(int n, const QByteArray& record);
    // Writes without syncing; call sync() before relying on it.
    bool writeNoSync(int n, const QByteArray& record);
    bool sync();

    qint64 fileSize() const;
    // Number of whole or partial records present.
    int recordsPresent() const;
    int recordLength() const { return recordLength_; }
    const QString& path() const { return path_; }
    QString errorString() const { return error_; }

private:
    friend class RecordBatch;
    QString path_;
    int recordLength_;
    int fd_ = -1;
    QString error_;
};

// Several record writes made as one unit: after a crash at any moment the file holds either
// all of them or none. Reads see the pending writes.
class RecordBatch {
public:
    explicit RecordBatch(RecordFile& file);
    QByteArray read(int n);
    void write(int n, const QByteArray& record);
    // Applies the writes atomically; false (file unchanged) on failure.
    bool commit();
    QString errorString() const { return error_; }

private:
    RecordFile& file_;
    std::map<int, QByteArray> pending_;
    QString error_;
};

// Path of the rollback journal kept beside a record file while a batch is applied.
QString journalPathFor(const QString& path);

}  // namespace kavrix
