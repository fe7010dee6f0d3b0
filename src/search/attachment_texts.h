#pragma once
// The attachment texts the search reads from disk: the names of the files in a note's
// attachment folder and the texts of its links. Each folder is read once per search, however
// many notes name it.

#include <QString>
#include <string>
#include <unordered_map>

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

// The attachment texts of the notes of one note folder, for one search. Only a note whose
// record says it has a folder, under a plain folder name, has texts; a folder that is missing
// or unreadable gives none.
class AttachmentFolderTexts : public AttachmentTextSource {
  public:
    explicit AttachmentFolderTexts(QString noteFolder, LinkJournal journal = LinkJournal::Recover);
    ~AttachmentFolderTexts() override;
    AttachmentFolderTexts(const AttachmentFolderTexts&) = delete;
    AttachmentFolderTexts& operator=(const AttachmentFolderTexts&) = delete;

    const AttachmentTexts* textsOf(const NoteRow& row) override;
    // Folders listed so far.
    int foldersListed() const { return listed_; }

  private:
    QString noteFolder_;
    LinkJournal journal_;
    int noteFolderFd_ = -2;  // opened at the first folder; -1 when it could not be
    int listed_ = 0;
    // By folder name: whether it could be read, and its texts.
    std::unordered_map<std::string, std::pair<bool, AttachmentTexts>> folders_;
};

}  // namespace kavrix
