#pragma once
// The shown note's attachment folder, its files and its web and e-mail links: the owner of
// what the files and links areas show. It acts on the note the document has current and
// tells the editor what to show through signals. It never asks the user: the questions are
// AttachmentCommands', which hands the answers in and tells the outcomes.
//
// The folder and its Links.log may change under the window (a file-sync engine, another
// machine): the owner remembers the identity of the link list it showed and binds every write
// to it. A list that changed since is read again first: a new link goes after the links it
// holds now, and a deletion removes the chosen link where it is now, or nothing when it is
// gone.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "attachments/attachment_files.h"
#include "attachments/link_list.h"
#include "store/file_identity.h"

namespace kavrix {

class NoteDocument;

// What a change of the shown note's files or links came to.
struct AttachmentOutcome {
    bool done = false;  // the change was made
    QString problem;    // what went wrong, for the user; empty when there is nothing to tell
};

class NoteAttachments : public QObject {
    Q_OBJECT
  public:
    // `previewSize` bounds the preview of a chosen picture.
    NoteAttachments(NoteDocument* doc, QSize previewSize, QObject* parent = nullptr);

    // The shown note's attachment folder (no closing separator), empty when it has none.
    QString CurrentAttachmentFolder() const;
    // The folder of the last files listing: the shown note's folder after a rebuild.
    QString ListedAttachmentFolder() const { return listedFolder_; }
    // The file chosen last in the files tree (SelectedFileName) and the picture shown.
    const QString& SelectedFileName() const { return SelectedFileName_; }
    const QString& PicturePath() const { return PicturePath_; }
    // The link chosen last in the links tree.
    qint16 SelectedLinkIndex() const { return SelectedLinkIndex_; }

    // Lists the shown note's files and links again and tells the editor.
    void RebuildAttachmentTrees();
    // The editor selected its first listed file `name` after a note was shown: it is
    // remembered and previewed.
    void SelectFirstAttachedFile(const QString& name);
    // Makes the shown note's attachment folder when it has none and records it in the note
    // (a recorded folder that went missing is made again). Not done, with the folder and the
    // system's reason as the problem, when there is none.
    AttachmentOutcome CreateAttachmentFolder();
    // The main toolbar's "docs" and "links": the folder is made and the area opened.
    AttachmentOutcome OpenFilesArea();
    AttachmentOutcome OpenLinksArea();

    // Files. A file may be attached while the file may change and a note is shown.
    bool mayAttach();
    // What attaching the file at `chosen` would do: it fits, its name is the one the note keeps
    // its links under (it is never attached), or it replaces a file of the same name.
    enum class AttachCheck { Fits, ReservedName, Replaces };
    AttachCheck checkAttach(const QString& chosen) const;
    // Copies the file at `chosen` into the shown note's folder (replacing one of its name).
    AttachmentOutcome attachFile(const QString& chosen);
    // The path of the chosen file when it may be deleted now (empty when the note has no
    // folder to delete it from); nullopt when nothing is to be deleted.
    std::optional<QString> deletableFile(const QString& chosenName);
    // Moves the attached file at `path` (shown as `name`) to the trash; not done, with the
    // reason as the problem, when it can not go there.
    AttachmentOutcome trashFile(const QString& path, const QString& name);
    // Deletes the attached file at `path` for good.
    AttachmentOutcome deleteFileForGood(const QString& path, const QString& name);
    // A file was deleted (or was not there): the trees are listed again with none chosen.
    void fileDeleted();
    // Opening the chosen file, and choosing one in the tree.
    void OpenFile(const QString& chosenName);
    void FilesNodeClick(const QString& name);
    // Links: adding `text` as a link of `kind` (1 web, 2 e-mail) (not done and nothing to tell
    // when the file may not change), deleting and opening the chosen one, choosing one in the
    // tree.
    AttachmentOutcome AddLink(int kind, const QString& text);
    AttachmentOutcome DeleteLink(int chosenIndex);
    void OpenLink(int chosenIndex);
    void LinksNodeClick(int index) { SelectedLinkIndex_ = qint16(index); }
    // The shown note's folder or link list changed outside the program: its trees are built
    // again from the folder and Links.log, with nothing chosen in them. Nothing happens when
    // both are as the trees show them.
    void reloadFromOutside();

  signals:
    // What the editor's trees show; `filesShown` / `linksShown` whether each area is visible.
    void treesRebuilt(const std::vector<ListedFile>& files, bool filesShown,
                      const std::vector<LinkEntry>& links, bool linksShown);
    void linksChanged(const std::vector<LinkEntry>& links);
    // An area is to be opened (after its folder was made).
    void areaOpened(bool files);
    // Whether the main toolbar's "docs" and "links" may be used.
    void attachButtonsChanged(bool docs, bool links);
    void pictureChanged(const QImage& picture);
    void pictureHidden();
    void statusText(const QString& text);

  private:
    void PreviewSelectedFile();
    AttachmentOutcome openArea(bool files);
    // Reads the link list at `path` as the links tree now shows it.
    std::vector<LinkEntry> readShownLinks(const QString& path);
    NoteDocument* doc_;
    QSize previewSize_;
    QString listedFolder_;
    int listedFiles_ = 0;
    // What the trees were last built from: the note's folder, its files, and its link list
    // (path, identity and links as shown).
    QString shownFolder_;
    std::vector<ListedFile> shownFiles_;
    QString linksPath_;
    FileIdentity linksSeen_;
    std::vector<LinkEntry> shownLinks_;
    QString SelectedFileName_;
    QString PicturePath_;
    qint16 SelectedLinkIndex_ = 0;
};

}  // namespace kavrix
