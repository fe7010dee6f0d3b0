#pragma once
// The shown note's attachment folder, its files and its web and e-mail links: the owner of
// what the files and links areas show. It acts on the note the document has current and
// tells the editor what to show through signals.
//
// The folder and its Links.log may change under the window (a file-sync engine, another
// machine): the owner remembers the identity of the link list it showed and binds every write
// to it. A list that changed since is read again first: a new link goes after the links it
// holds now, and a deletion removes the chosen link where it is now, or nothing when it is
// gone.

#include <QImage>
#include <QObject>
#include <QString>
#include <vector>

#include "attachments/attachment_files.h"
#include "attachments/link_list.h"
#include "store/file_identity.h"

class QWidget;

namespace kavrix {

class NoteDocument;

class NoteAttachments : public QObject {
    Q_OBJECT
  public:
    // `dialogOwner` parents the questions and messages of the file and link commands.
    NoteAttachments(NoteDocument* doc, QWidget* dialogOwner, QObject* parent = nullptr);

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
    // (a recorded folder that went missing is made again). False, with the user told the
    // folder and the system's reason, when there is none.
    bool CreateAttachmentFolder();
    // The main toolbar's "docs" and "links": the folder is made and the area opened.
    void OpenFilesArea();
    void OpenLinksArea();

    // Files: attaching one (asks which, and before replacing one of the same name), deleting
    // the chosen one (after a question, to the trash), opening it, and choosing it in the tree.
    void AttachFile();
    void DeleteFile(const QString& chosenName);
    void OpenFile(const QString& chosenName);
    void FilesNodeClick(const QString& name);
    // Links: adding `text` as a link of `kind` (1 web, 2 e-mail), deleting and opening the
    // chosen one, choosing one in the tree.
    bool AddLink(int kind, const QString& text);
    void DeleteLink(int chosenIndex);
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
    // A message for a folder that could not be made or recorded.
    void folderFailed(const QString& text);
    void openArea(bool files);
    // Reads the link list at `path` as the links tree now shows it.
    std::vector<LinkEntry> readShownLinks(const QString& path);
    // Asks, then moves the attached file at `path` (shown as `name`) to the trash, or where
    // there is none deletes it after asking again; false when the file stays.
    bool removeAttachedFile(const QString& path, const QString& name);
    NoteDocument* doc_;
    QWidget* owner_;
    QString listedFolder_;
    int listedFiles_ = 0;
    // What the trees were last built from: the note's folder, its files, and its link list
    // (path, identity and links as shown).
    QString shownFolder_;
    std::vector<ListedFile> shownFiles_;
    QString linksPath_;
    FileIdentity linksSeen_;
    std::vector<LinkEntry> shownLinks_;
    QString LastAttachPath_;
    QString SelectedFileName_;
    QString PicturePath_;
    qint16 SelectedLinkIndex_ = 0;
};

}  // namespace kavrix
