#pragma once
// Conflict copies of a note folder's lists: when the category list or a note's link list was
// changed on two machines before a file-sync program could carry either change, the program
// keeps one version and leaves the other beside it ("category.sync-conflict-….log",
// "Links (conflicted copy).log" …). Each copy is merged back by union: every entry it holds
// that the list lacks is appended, in one atomic write, and the copy then goes to the trash.
// A list entry is never lost that way, and merging a copy twice adds nothing the second time.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kavrix {

struct LinkEntry;

// The names of `theirs` that `ours` lacks (letter case ignored, blanks and empty names left
// out, each name once), in the order of `theirs`.
QList<QByteArray> categoriesToAdd(const QList<QByteArray>& ours, const QList<QByteArray>& theirs);

// The links of `theirs` (kind and text) that `ours` lacks, each once, in the order of `theirs`.
QList<LinkEntry> linksToAdd(const QList<LinkEntry>& ours, const QList<LinkEntry>& theirs);

struct ListMergeResult {
    int copiesMerged = 0;         // copies whose entries are all in their list now
    int categoriesAdded = 0;      // names appended to the category list
    int linksAdded = 0;           // links appended to link lists
    QStringList addedCategories;  // the names appended, for the message
    // Why a copy was not merged, or was merged but stayed where it is (no trash).
    QStringList problems;
    bool changedAnything() const { return categoriesAdded > 0 || linksAdded > 0; }
};

// Which lists are looked at.
enum class ListScope {
    NamedFolders,  // only the link lists of the attachment folders named by the caller
    CategoryList,  // the category list, and the link lists of the folders named
    AllLists,      // the category list and the link list of every attachment folder
};

// Merges the conflict copies of the lists in the note folder `noteFolder` (ending with '/'):
// its category list, and the link lists of the attachment folders `attachFolders` (folder
// names) or, with AllLists, of every attachment folder in it (hidden folders and symbolic links
// are not looked into). Each merged copy is moved to the trash. The caller holds the note
// file's writer lock.
ListMergeResult mergeListConflictCopies(const QString& noteFolder, ListScope scope,
                                        const QStringList& attachFolders = {});

}  // namespace kavrix
