#pragma once
// The attachment texts the search reads from disk: the names of the files in a note's
// attachment folder and the texts of its links. Each folder is read once per search, however
// many notes name it, and what was read is kept for the next search of the same note folder
// for as long as the folder and its link list are unchanged (see AttachmentFolderTexts).

#include <QHash>
#include <QString>
#include <chrono>
#include <memory>

#include "note_search.h"

namespace kavrix {

// How an interrupted change of a link list (its journal left beside it) is met.
enum class LinkJournal {
    Recover,  // undone first, as opening the list anywhere else in the program does
    Ignore,   // the list is read as it stands and nothing is written (read-only readers)
};

// Reads the attachment folder at `folder`: its plain files (no subfolders, hidden files or
// symbolic links; "Links.log" and its journal are not attached files) and the shown links of
// its "Links.log". False when `folder` is not a real folder (missing, or a symbolic link).
bool readAttachmentTexts(const QString& folder, AttachmentTexts& out,
                         LinkJournal journal = LinkJournal::Recover);

// Whether a reader of attachment folders uses the texts kept by earlier searches.
enum class KeptTexts {
    Use,   // checks each kept folder, keeps each folder read (a program that searches again)
    None,  // reads every folder it needs (a single search: nothing to keep it for)
};

namespace detail {
struct KeptFolder;
struct KeptNoteFolder;
}  // namespace detail

// The attachment texts of the notes of one note folder, for one search. Only a note whose
// record says it has a folder, under a plain folder name, has texts; a folder that is missing
// or unreadable gives none.
//
// The texts of each folder read are kept in the process, by note folder, together with what
// the folder and its link list were (file, size, change times) when read. A later search asks
// the file system once for each and lists the folder again only when one of them differs: a
// file added, removed or renamed changes the folder; a link added, changed or removed changes
// the list (written in place); a folder replaced or renamed is another file or none. A folder
// changed in the last few seconds is never kept, as a change within the file system's clock
// step would not show in the times. Safe for searches on several threads at once.
class AttachmentFolderTexts : public AttachmentTextSource {
  public:
    explicit AttachmentFolderTexts(QString noteFolder, LinkJournal journal = LinkJournal::Recover,
                                   KeptTexts keeping = KeptTexts::Use);
    ~AttachmentFolderTexts() override;
    AttachmentFolderTexts(const AttachmentFolderTexts&) = delete;
    AttachmentFolderTexts& operator=(const AttachmentFolderTexts&) = delete;

    const AttachmentTexts* textsOf(const NoteRow& row) override;
    // Folders listed from disk so far (not those whose kept texts were still right).
    int foldersListed() const { return listed_; }

    // Forgets every kept folder (the next search lists each folder it needs).
    static void forgetKept();
    // How long after its last change a folder is kept at the earliest (normally 3 seconds).
    // Tests set it negative to have every folder kept, and wait for the file system's clock
    // to move on between a search and the change that must show in the next one.
    static void setSettleTime(std::chrono::nanoseconds settle);

  private:
    QString noteFolder_;
    LinkJournal journal_;
    KeptTexts keeping_;
    int noteFolderFd_ = -2;  // opened at the first folder; -1 when it could not be
    int listed_ = 0;
    std::shared_ptr<detail::KeptNoteFolder> kept_;
    // By folder name, the folders met in this search: null when there are no texts.
    QHash<QByteArray, std::shared_ptr<const detail::KeptFolder>> folders_;
};

}  // namespace kavrix
