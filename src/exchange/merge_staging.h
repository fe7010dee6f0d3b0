#pragma once
// The staging folder of a whole-file merge: copied attachment folders are made inside it, under
// the names they will have, and renamed into the note folder just before the notes that name
// them are committed. Its list file names those folders, so that after a crash the ones that no
// note names can be told from the rest and removed. Internal to the merge.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

namespace kavrix {

class RecordFile;

// Staging folders are scratch folders of the note folder (scratch_files.h) of this kind:
// ".kavrix-merge-<16 hex digits>.kavrix-tmp", which a sync engine's ignore list leaves out.
inline constexpr char MergeStagingKind[] = "merge";
// No attachment folder of a merged note may be named like one.
bool looksLikeMergeStaging(const QByteArray& name);

// The attachment folder names that the records 2.. of the open note file `f` hold (every record
// the file has, counted or not, so that no folder a record names is ever taken for unused).
// False, with a reason, when the file could not be read.
bool attachFolderNamesIn(RecordFile& f, QSet<QByteArray>& names, QString* error);

class MergeStaging {
  public:
    MergeStaging() = default;
    ~MergeStaging();
    MergeStaging(const MergeStaging&) = delete;
    MergeStaging& operator=(const MergeStaging&) = delete;

    // Makes the staging folder inside `noteFolder` (which must exist) with its list of
    // `names` (the folders that will be made in it), on disk before anything is copied. The
    // folder is marked in use by this process until the merge ends (or the process does).
    bool begin(const QString& noteFolder, const QString& noteFileName,
               const QList<QByteArray>& names, QString* error);
    bool started() const { return !path_.isEmpty(); }
    // Where the folder `name` is made: inside the staging folder.
    QString stagedPath(const QByteArray& name) const;
    // Renames every staged folder (of the names given to begin, less those dropped) into the
    // note folder, never over an entry of that name, and makes the renames durable. On failure
    // the ones moved are taken back out.
    bool moveIn(QString* error);
    // A folder that could not be copied: it is not moved in.
    void drop(const QByteArray& name);
    // The merge did not happen: the folders moved in and the staging folder are removed.
    void abandon();
    // The merge is committed: the staging folder (empty now but for its list) goes.
    void finish();

  private:
    QString noteFolder_;
    QString path_;
    QList<QByteArray> names_;
    QList<QByteArray> moved_;
    int fd_ = -1;  // the open staging folder, holding its in-use mark
    void release();
};

// Finishes what a crash left in `noteFolder`: in each staging folder this machine made and no
// running process uses, the folders its list names that lie in the note folder and are not in
// `named` are removed, then the staging folder itself. A staging folder without a readable
// list holds only copies and goes too; one listed by another machine (carried here by a sync
// program that was not told to leave such folders out) is left alone, as is one whose name a
// note records.
void cleanUpMergeStaging(const QString& noteFolder, const QSet<QByteArray>& named);

// Whether `noteFolder` holds a staging folder.
bool hasMergeStaging(const QString& noteFolder);

}  // namespace kavrix
