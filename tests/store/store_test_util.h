#pragma once
// Small helpers for the store tests: note files built record by record (whole-file bytes come
// from the test support's test_files.h).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "store/note_record.h"
#include "test_files.h"

namespace kavrix::test {

// A note record with the given title and body (and the record's own number).
NoteRecord note(qint16 record, const QByteArray& title, const QByteArray& body = {},
                const QByteArray& category = {});
// A header record saying `lastRecord`, with no password.
QByteArray headerBytes(qint16 lastRecord);
// The bytes of a note file: the header saying `lastRecord`, then the given notes as records
// 2, 3, ... (each numbered by its position).
QByteArray noteFileBytes(qint16 lastRecord, const QList<QByteArray>& titles);

// What deleting note record `d` does to a file's bytes when done in place, one record at a
// time: records d..lastRecord take what followed them (zeros past the end), the header says
// lastRecord - 1, and the file never shrinks.
QByteArray deletedInPlace(QByteArray file, int lastRecord, int d);

// Record n (from 1) of a file's bytes, zeros past the end.
QByteArray recordOf(const QByteArray& file, int n, int recordLength = RecordLength);

// Distinct, recognisable bytes for `records` records of `recordLength` (not note records): a
// mixture of two versions of a file shows in any byte.
QByteArray patternedFile(int records, int recordLength, quint32 seed);

// A state folder (journals) and a runtime folder (writer locks) of the test's own for the
// guard's life, through $XDG_STATE_HOME and $XDG_RUNTIME_DIR; processes the test starts meanwhile
// use them too.
class PrivateStateFolders {
  public:
    PrivateStateFolders();
    ~PrivateStateFolders();
    PrivateStateFolders(const PrivateStateFolders&) = delete;
    PrivateStateFolders& operator=(const PrivateStateFolders&) = delete;
    QString state() const { return dir_.filePath("state"); }
    QString runtime() const { return dir_.filePath("runtime"); }

  private:
    QTemporaryDir dir_;
    QByteArray oldState_, oldRuntime_;
    bool hadState_ = false, hadRuntime_ = false;
};

// What the store left behind for the files below `dir`: every file in the journal folder, and
// below `dir` the companions (".kavrix-tmp") and the names the store once made beside a file
// ("-journal", "-group", "-pending", "-new", "-lock"), sorted.
QStringList storeLeftovers(const QString& dir);
// The journals set aside in the journal folder (".not-applied-" in their names), sorted.
QStringList setAsideJournals();

// Sets the permission bits of a file and of its folder for the guard's life, as they apply to
// the process. Root passes every permission check, so a root test runs meanwhile as the user
// "nobody", who is made the owner of both.
class FileAccess {
  public:
    FileAccess(const QString& file, unsigned fileMode, unsigned folderMode);
    ~FileAccess();
    FileAccess(const FileAccess&) = delete;
    FileAccess& operator=(const FileAccess&) = delete;
    // False when the permissions could not be made to count (then skip the test).
    bool ok() const { return ok_; }

  private:
    QByteArray file_, folder_;
    bool asRoot_ = false;
    bool ok_ = true;
};

}  // namespace kavrix::test
