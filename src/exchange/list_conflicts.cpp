/*
 * Merges sync conflict copies of a note folder's category list, and of its attachment folders'
 * link lists, back into the lists they copy. mergeListConflictCopies picks the lists by scope and
 * hands each copy to a Merger. The Merger reads the copy, works out what the live list lacks with
 * categoriesToAdd or linksToAdd, and appends that through appendCategories or appendLinks as one
 * batch bound to the list's identity at the moment it was read. When the list changed before the
 * commit, the whole step is repeated, up to MaxAttempts times. A copy whose entries all end up in
 * the list goes to the trash, and each failure is written to the result's problems.
 */
#include "list_conflicts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "attachments/attachment_files.h"
#include "attachments/link_list.h"
#include "categories/category_file.h"
#include "exchange/conflict_copies.h"
#include "store/codec.h"
#include "store/file_messages.h"
#include "store/record_file.h"
#include "store/record_guard.h"

namespace kavrix {

namespace {

constexpr char CategoryListName[] = "category.log";
constexpr int MaxLinkCount = 32767;  // the count is a signed 16-bit number
// A list that keeps changing under the merge (a sync program still writing it) is left for
// the next look.
constexpr int MaxAttempts = 4;

// Both names are decoded as UTF-8 and compared ignoring letter case, so "Work" and "WORK" count as
// one category.
bool sameName(const QByteArray& a, const QByteArray& b) {
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

bool holdsName(const QList<QByteArray>& names, const QByteArray& name) {
    for (const QByteArray& n : names)
        if (sameName(n, name)) return true;
    return false;
}

// Cuts or zero-fills a record to exactly `length` bytes. A 3-byte read with length 5 gains two
// NULs, so fields at fixed offsets can be written even into a short or missing record.
QByteArray padded(const QByteArray& raw, int length) {
    QByteArray r = raw.left(length);
    if (r.size() < length) r.append(length - r.size(), '\0');
    return r;
}

// A copy is read only when it can be: an unreadable one is not taken for an empty list.
bool readable(const QString& path, QString* why) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) return true;
    *why = f.errorString();
    return false;
}

enum class Outcome { Merged, ChangedOutside, Failed };

// Appends `names` to the category list at `path` as it was seen (`list`, `seen`), as one
// atomic write bound to that state of the list.
Outcome appendCategories(const QString& path, const CategoryList& list, const FileIdentity& seen,
                         const QList<QByteArray>& names, QString* error) {
    // Names holds every record, head included. A list that is not valid counts as one record, the
    // head that gets AllRecordsName back below. For a valid list of 3 with 2 names to add, records
    // 4 and 5 are written and the head's count becomes 5.
    int count = list.Valid ? int(list.Names.size()) : 1;
    if (count + names.size() > MaxCategoryCount) {
        *error = FileMessages::tr("The category list is full.");
        return Outcome::Failed;
    }
    RecordFile f(path, CategoryRecordLength);
    if (!f.open()) {
        *error = f.errorString();
        return Outcome::Failed;
    }
    // The guard is a copy, because bindToGuard and commitGuarded work on it. `outside` tells a
    // list that changed since `seen` apart from other failures.
    FileIdentity guard = seen;
    bool outside = false;
    if (!bindToGuard(f, &guard, &outside, error))
        return outside ? Outcome::ChangedOutside : Outcome::Failed;
    RecordBatch batch(f);
    for (const QByteArray& name : names) {
        // Records are numbered from 1, so the count is raised before each read.
        QByteArray rec = batch.read(++count);
        setCategoryName(rec, name);
        batch.write(count, rec);
    }
    // The head is read after the new names are added and written last, carrying the final count.
    QByteArray head = padded(batch.read(1), CategoryRecordLength);
    // A list that was missing or damaged gets its first entry back.
    if (!list.Valid) setCategoryName(head, AllRecordsName);
    writeInt16(head.data() + CategoryCountOffset, qint16(count));
    batch.write(1, head);
    if (commitGuarded(f, batch, &guard, &outside, error)) return Outcome::Merged;
    return outside ? Outcome::ChangedOutside : Outcome::Failed;
}

// Appends `links` to the link list at `path` as it was seen (stored count `count`, `seen`).
Outcome appendLinks(const QString& path, const FileIdentity& seen, const QList<LinkEntry>& links,
                    QString* error) {
    RecordFile f(path, LinkRecordLength);
    if (!f.open()) {
        *error = f.errorString();
        return Outcome::Failed;
    }
    FileIdentity guard = seen;
    bool outside = false;
    if (!bindToGuard(f, &guard, &outside, error))
        return outside ? Outcome::ChangedOutside : Outcome::Failed;
    RecordBatch batch(f);
    QByteArray head = padded(batch.read(1), LinkRecordLength);
    // A damaged negative count starts the list afresh rather than writing before its start.
    int count = qMax(0, int(readInt16(head.constData() + linkoff::LinkCount)));
    if (count + links.size() > MaxLinkCount) {
        *error = FileMessages::tr("the link list is full");
        return Outcome::Failed;
    }
    for (const LinkEntry& l : links) {
        ++count;
        // Record 1 is the head and also holds the first entry. On an empty list the first link
        // goes into `head`, whose count is set afterwards. With 2 links, the first fills the head
        // and the second fills record 2, and the count becomes 2.
        QByteArray rec = count == 1 ? head : padded(batch.read(count), LinkRecordLength);
        setLinkFields(rec, l.Kind, l.Text);
        if (count == 1)
            head = rec;
        else
            batch.write(count, rec);
    }
    writeInt16(head.data() + linkoff::LinkCount, qint16(count));
    batch.write(1, head);
    if (commitGuarded(f, batch, &guard, &outside, error)) return Outcome::Merged;
    return outside ? Outcome::ChangedOutside : Outcome::Failed;
}

class Merger {
  public:
    explicit Merger(ListMergeResult& r) : r_(r) {}

    // The copy is read once, while the live list is read again on each attempt, because
    // ChangedOutside means it moved since the last read.
    void categoryCopy(const QString& listPath, const QString& copy) {
        QString why;
        if (!readable(copy, &why)) return notMerged(copy, why);
        const CategoryList theirs = readCategoryList(copy);
        for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
            FileIdentity seen;
            const CategoryList ours = readCategoryList(listPath, &seen);
            const QList<QByteArray> have =
                ours.Valid ? ours.Names : QList<QByteArray>{QByteArray(AllRecordsName)};
            const QList<QByteArray> add = categoriesToAdd(have, theirs.Names);
            // The list already holds every name of the copy, so the copy counts as merged and is
            // trashed without writing.
            if (add.isEmpty()) return merged(copy);
            switch (appendCategories(listPath, ours, seen, add, &why)) {
                case Outcome::Merged:
                    r_.categoriesAdded += int(add.size());
                    for (const QByteArray& n : add) r_.addedCategories << QString::fromUtf8(n);
                    return merged(copy);
                case Outcome::ChangedOutside:
                    continue;
                case Outcome::Failed:
                    return notMerged(copy, why);
            }
        }
        // Reached only after MaxAttempts ChangedOutside outcomes in a row.
        notMerged(copy, FileMessages::tr("the list kept changing while it was merged"));
    }

    void linkCopy(const QString& listPath, const QString& copy) {
        QString why;
        if (!readable(copy, &why)) return notMerged(copy, why);
        const std::vector<LinkEntry> read = readLinkList(copy);
        const QList<LinkEntry> theirs(read.begin(), read.end());
        for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
            FileIdentity seen;
            // `seen` comes from the same read as the entries, so appendLinks commits only while
            // the list is still what was compared.
            const std::vector<LinkEntry> now = readLinkList(listPath, nullptr, nullptr, &seen);
            const QList<LinkEntry> add =
                linksToAdd(QList<LinkEntry>(now.begin(), now.end()), theirs);
            if (add.isEmpty()) return merged(copy);
            switch (appendLinks(listPath, seen, add, &why)) {
                case Outcome::Merged:
                    r_.linksAdded += int(add.size());
                    return merged(copy);
                case Outcome::ChangedOutside:
                    continue;
                case Outcome::Failed:
                    return notMerged(copy, why);
            }
        }
        notMerged(copy, FileMessages::tr("the list kept changing while it was merged"));
    }

  private:
    // Every entry of the copy is in its list: the copy goes to the trash.
    void merged(const QString& copy) {
        // The copy counts as merged even when the trash move fails; that case is reported as a
        // problem.
        ++r_.copiesMerged;
        QString why;
        switch (moveToTrash(copy, &why)) {
            case TrashResult::Moved:
                return;
            case TrashResult::NoTrash:
                why =
                    FileMessages::tr("there is no trash: the folder %1 could not be made").arg(why);
                break;
            case TrashResult::Failed:
                break;
        }
        r_.problems << FileMessages::tr(
                           "The conflict copy %1 was merged, but could not be moved to the "
                           "trash (%2): you may delete it yourself.")
                           .arg(copy, why);
    }
    void notMerged(const QString& copy, const QString& why) {
        r_.problems
            << FileMessages::tr("The conflict copy %1 could not be merged: %2").arg(copy, why);
    }
    ListMergeResult& r_;
};

}  // namespace

// Trims blanks and skips names that are empty, already held, or already chosen, ignoring case,
// while keeping their order. With ours {"Work"} and theirs {" work", "Home", "HOME"}, the result
// is {"Home"}.
QList<QByteArray> categoriesToAdd(const QList<QByteArray>& ours, const QList<QByteArray>& theirs) {
    QList<QByteArray> add;
    for (const QByteArray& raw : theirs) {
        const QByteArray name = trimBlanks(raw);
        if (name.isEmpty() || holdsName(ours, name) || holdsName(add, name)) continue;
        add << name;
    }
    return add;
}

// A link is held only when both Kind and Text match exactly. A link repeated in theirs is added
// once.
QList<LinkEntry> linksToAdd(const QList<LinkEntry>& ours, const QList<LinkEntry>& theirs) {
    const auto holds = [](const QList<LinkEntry>& list, const LinkEntry& l) {
        for (const LinkEntry& e : list)
            if (e.Kind == l.Kind && e.Text == l.Text) return true;
        return false;
    };
    QList<LinkEntry> add;
    for (const LinkEntry& l : theirs)
        if (!holds(ours, l) && !holds(add, l)) add << l;
    return add;
}

ListMergeResult mergeListConflictCopies(const QString& noteFolder, ListScope scope,
                                        const QStringList& attachFolders) {
    ListMergeResult r;
    // An empty path, a missing folder or a symbolic link gives an empty result, with nothing
    // merged and no problems.
    if (noteFolder.isEmpty()) return r;
    const QFileInfo folder(noteFolder);
    if (!folder.isDir() || folder.isSymLink()) return r;
    Merger merger(r);
    // Paths are built by plain concatenation, so noteFolder must end with a separator.
    const QString listPath = noteFolder + QLatin1String(CategoryListName);
    // Category copies are merged in every scope except NamedFolders.
    if (scope != ListScope::NamedFolders)
        for (const QString& copy : conflictCopiesOf(listPath)) merger.categoryCopy(listPath, copy);

    QStringList folders = attachFolders;
    // AllLists adds every subfolder of the note folder to the named ones. removeDuplicates then
    // keeps a folder named both ways from being merged twice.
    if (scope == ListScope::AllLists)
        folders += QDir(noteFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    folders.removeDuplicates();
    for (const QString& name : std::as_const(folders)) {
        // Empty names, names starting with a dot and names with a slash are skipped, so only
        // direct, non-hidden subfolders are searched.
        if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')))
            continue;
        const QString attach = noteFolder + name;
        const QFileInfo fi(attach);
        // A symbolic link to a folder is not followed, and its link lists are left alone.
        if (!fi.isDir() || fi.isSymLink()) continue;
        const QString links = attach + QLatin1Char('/') + QLatin1String(LinksLogName);
        for (const QString& copy : conflictCopiesOf(links)) merger.linkCopy(links, copy);
    }
    return r;
}

}  // namespace kavrix
