#include "note_attachments.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "app/document/note_document.h"
#include "attachments/attachment_folder.h"
#include "attachments/ui/link_open.h"
#include "attachments/ui/picture_preview.h"
#include "store/codec.h"
#include "store/note_file.h"
#include "store/note_record.h"

namespace kavrix {

namespace {
QString linksPathOf(const QString& folder) {
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(LinksLogName);
}

// How often a link write is tried again when the list keeps changing between reading it and
// writing it.
constexpr int Attempts = 3;

// The record at which `links` holds the link `chosen` showed (kind and text): its own record
// when it is still there, else the first that holds it; 0 when none does.
int whereNow(const std::vector<LinkEntry>& links, const LinkEntry& chosen) {
    int found = 0;
    for (const LinkEntry& e : links) {
        if (e.Kind != chosen.Kind || e.Text != chosen.Text) continue;
        if (e.Record == chosen.Record) return e.Record;
        if (found == 0) found = e.Record;
    }
    return found;
}
}  // namespace

NoteAttachments::NoteAttachments(NoteDocument* doc, QSize previewSize, QObject* parent)
    : QObject(parent), doc_(doc), previewSize_(previewSize) {}

QString NoteAttachments::CurrentAttachmentFolder() const {
    const NoteRow* row = doc_->currentNote();
    return row ? attachmentFolderPath(doc_->NoteFolder(), row->HasAttachFolder, row->AttachFolder)
               : QString();
}

// ---- The folder and the trees -------------------------------------------------------------

void NoteAttachments::RebuildAttachmentTrees() {
    const QString folder = CurrentAttachmentFolder();
    const FolderListing listing = listAttachmentFiles(folder);
    listedFolder_ = listing.usable ? folder : QString();
    listedFiles_ = int(listing.files.size());
    shownFolder_ = folder;
    shownFiles_ = listing.files;
    qint16 count = 0;
    bool exists = false;
    linksPath_ = linksPathOf(folder);
    linksSeen_ = {};
    const std::vector<LinkEntry> links =
        listing.usable ? readLinkList(linksPath_, &count, &exists, &linksSeen_)
                       : std::vector<LinkEntry>{};
    shownLinks_ = links;
    const bool linksShown = exists && count > 0;
    emit treesRebuilt(listing.files, !listing.files.empty(),
                      linksShown ? links : std::vector<LinkEntry>{}, linksShown);
    emit attachButtonsChanged(listing.files.empty(), !linksShown);
}

void NoteAttachments::reloadFromOutside() {
    const QString folder = CurrentAttachmentFolder();
    // The window's own writes come back through the watcher too: unchanged trees stay as they
    // are, with what the user chose in them.
    if (folder == shownFolder_ && listAttachmentFiles(folder).files == shownFiles_ &&
        identityOf(linksPathOf(folder)) == linksSeen_)
        return;
    RebuildAttachmentTrees();
    // The rebuilt trees have nothing chosen; a link number or a file chosen before may name
    // another entry now.
    SelectedFileName_.clear();
    SelectedLinkIndex_ = 0;
    emit pictureHidden();
}

std::vector<LinkEntry> NoteAttachments::readShownLinks(const QString& path) {
    linksPath_ = path;
    shownLinks_ = readLinkList(path, nullptr, nullptr, &linksSeen_);
    return shownLinks_;
}

void NoteAttachments::SelectFirstAttachedFile(const QString& name) {
    if (name.isEmpty()) return;
    SelectedFileName_ = name;
    PreviewSelectedFile();
}

AttachmentOutcome NoteAttachments::CreateAttachmentFolder() {
    const NoteRow* row = doc_->currentNote();
    if (!row) return {};
    const QString title = QString::fromUtf8(row->Title);
    const QString noteFolder = doc_->NoteFolder();
    const QString existing = CurrentAttachmentFolder();
    QString error;
    if (!existing.isEmpty()) {
        // A recorded folder that went missing is made again under its own name.
        if (makeFolders(existing, &error)) return {true, {}};
        return {false, tr("The attachment folder of the note \"%1\" could not be made again: %2.")
                           .arg(title, error)};
    }
    if (!doc_->mayChange()) return {};
    const NoteRows& table = doc_->NoteTable();
    const QByteArray name = createUniqueAttachFolder(
        noteFolder,
        [&table](const QByteArray& n) {
            for (const NoteRow& r : table.rows)
                if (r.AttachFolder == n) return true;
            return false;
        },
        &error);
    if (name.isEmpty())
        return {
            false,
            tr("No attachment folder could be made for the note \"%1\": %2.").arg(title, error)};
    const QString path = doc_->CurrentFilePath();
    const qint16 record = doc_->CurrentRecord();
    // Only into the record that still holds the shown note, and only into the file as the
    // document last saw it: the file may have changed outside.
    const QByteArray storedTitle = row->Title;
    FileIdentity noteGuard = doc_->seenIdentity();
    if (!writeNoteAttachFolder(path, record, name, &error, &storedTitle, &noteGuard,
                               doc_->textEncoding())) {
        // A write reported as failed may still have landed: the record tells.
        QByteArray raw;
        const NoteRecord stored =
            readNoteRecordBytes(path, record, raw) ? unpackNoteRecord(raw) : NoteRecord();
        if (stored.HasAttachFolder != 0 && stored.AttachFolder == name) {
            doc_->setAttachFolder(name);
            return {true, {}};
        }
        // Not recorded in the note: the folder would be lost at the next load.
        QDir(noteFolder).rmdir(QString::fromUtf8(name));
        doc_->adoptOwnWrite();
        return {false, tr("The attachment folder of the note \"%1\" could not be recorded in "
                          "%2: %3. Nothing was changed.")
                           .arg(title, path, error)};
    }
    doc_->setAttachFolder(name);
    return {true, {}};
}

AttachmentOutcome NoteAttachments::openArea(bool files) {
    // A note just added is taken over here; otherwise a note must be shown.
    if (!doc_->AddingNote() && !doc_->currentNote()) return {};
    doc_->settleAddedNote();
    AttachmentOutcome made = CreateAttachmentFolder();
    if (!made.done || !doc_->currentNote()) return {false, made.problem};
    RebuildAttachmentTrees();
    emit areaOpened(files);
    return made;
}

AttachmentOutcome NoteAttachments::OpenFilesArea() {
    return openArea(true);
}
AttachmentOutcome NoteAttachments::OpenLinksArea() {
    return openArea(false);
}

// ---- Files --------------------------------------------------------------------------------

bool NoteAttachments::mayAttach() {
    return doc_->mayChange() && doc_->currentNote();
}

NoteAttachments::AttachCheck NoteAttachments::checkAttach(const QString& chosen) const {
    const QString name = QFileInfo(chosen).fileName();
    // Stored under that name it would replace the note's link list.
    if (name == QLatin1String(LinksLogName)) return AttachCheck::ReservedName;
    const QString folder = CurrentAttachmentFolder();
    if (!folder.isEmpty() && QFileInfo(folder + QLatin1Char('/') + name).exists())
        return AttachCheck::Replaces;
    return AttachCheck::Fits;
}

AttachmentOutcome NoteAttachments::attachFile(const QString& chosen) {
    QString error;
    const CopyResult r =
        copyIntoFolder(chosen, CurrentAttachmentFolder(), QFileInfo(chosen).fileName(), &error);
    if (r != CopyResult::Copied)
        return {false, tr("An error occurred when copying the file %1: %2. The note's files "
                          "are as they were.")
                           .arg(chosen, error)};
    RebuildAttachmentTrees();
    return {true, {}};
}

std::optional<QString> NoteAttachments::deletableFile(const QString& chosenName) {
    if (!doc_->mayChange()) return std::nullopt;
    if (!doc_->currentNote()) return std::nullopt;
    if (chosenName.isEmpty() || chosenName != SelectedFileName_ || listedFiles_ == 0 ||
        chosenName == QLatin1String(LinksLogName))
        return std::nullopt;
    return attachedFilePath(CurrentAttachmentFolder(), chosenName);
}

void NoteAttachments::fileDeleted() {
    RebuildAttachmentTrees();
    SelectedFileName_.clear();
    emit pictureHidden();
}

AttachmentOutcome NoteAttachments::trashFile(const QString& path, const QString& name) {
    // The desktop's trash keeps the file for the user to restore.
    QString why;
    switch (moveToTrash(path, &why)) {
        case TrashResult::Moved:
            emit statusText(tr("The file \"%1\" was moved to the trash.").arg(name));
            return {true, {}};
        case TrashResult::NoTrash:
            why = tr("there is no trash folder, and %1 can not be made").arg(why);
            break;
        case TrashResult::Failed:
            break;
    }
    return {false, why};
}

AttachmentOutcome NoteAttachments::deleteFileForGood(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.remove())
        return {false,
                tr("The file \"%1\" could not be deleted: %2").arg(path, file.errorString())};
    emit statusText(tr("The file \"%1\" was deleted.").arg(name));
    return {true, {}};
}

void NoteAttachments::OpenFile(const QString& chosenName) {
    if (chosenName.isEmpty() || chosenName != SelectedFileName_) return;
    openAttachedFile(attachedFilePath(CurrentAttachmentFolder(), chosenName));
}

void NoteAttachments::FilesNodeClick(const QString& name) {
    SelectedFileName_ = name;
    if (const NoteRow* row = doc_->currentNote())
        emit statusText(tr("File Folder Name: %1").arg(QString::fromUtf8(row->AttachFolder)));
    PreviewSelectedFile();
}

void NoteAttachments::PreviewSelectedFile() {
    QImage picture;
    QString path;
    if (hasPictureEnding(SelectedFileName_)) {
        path = attachedFilePath(listedFolder_, SelectedFileName_);
        if (!path.isEmpty()) picture = loadPreviewPicture(path, previewSize_);
    }
    if (picture.isNull()) {
        emit pictureHidden();
        return;
    }
    PicturePath_ = path;
    emit pictureChanged(picture);
}

// ---- Links --------------------------------------------------------------------------------

AttachmentOutcome NoteAttachments::AddLink(int kind, const QString& text) {
    if (!doc_->mayChange()) return {};
    const QString folder = CurrentAttachmentFolder();
    const QString path = linksPathOf(folder);
    QString error;
    int n = 0;
    bool outside = false;
    if (isUsableAttachFolder(folder)) {
        // Bound to the list as the tree shows it; a list of another note's folder is read now.
        FileIdentity guard = path == linksPath_ ? linksSeen_ : identityOf(path);
        for (int attempt = 0; attempt < Attempts && n == 0; ++attempt) {
            bool changed = false;
            n = appendLink(path, qint16(kind), trimBlanks(text.toUtf8()), &error, &guard, &changed);
            if (!changed) break;
            // Changed outside: the link goes after the links the list holds now.
            outside = true;
            guard = identityOf(path);
        }
    }
    if (n == 0)
        return {false, tr("The attempt to add a link failed. Try creating a new "
                          "note and then attach the link.")};
    emit linksChanged(readShownLinks(path));
    if (outside)
        emit statusText(tr("The link list %1 was changed outside Kavrix; it was reloaded and the "
                           "link added after its links.")
                            .arg(path));
    // The links tree now has a link to show; its own toolbar serves from here on.
    emit areaOpened(false);
    emit attachButtonsChanged(listedFiles_ == 0, false);
    return {true, {}};
}

AttachmentOutcome NoteAttachments::DeleteLink(int chosenIndex) {
    if (!doc_->mayChange()) return {};
    const QString folder = CurrentAttachmentFolder();
    if (chosenIndex < 1 || chosenIndex != SelectedLinkIndex_ || folder.isEmpty()) return {};
    const QString path = linksPathOf(folder);
    // The link as the tree showed it: only that link is ever deleted.
    if (path != linksPath_) return {};
    const auto shown =
        std::find_if(shownLinks_.cbegin(), shownLinks_.cend(),
                     [chosenIndex](const LinkEntry& e) { return e.Record == chosenIndex; });
    if (shown == shownLinks_.cend()) return {};
    const LinkEntry chosen = *shown;
    FileIdentity guard = linksSeen_;
    int k = chosenIndex;
    QString error;
    for (int attempt = 0; attempt < Attempts && k > 0; ++attempt) {
        bool changed = false;
        if (deleteLink(path, k, &error, &guard, &changed)) {
            emit linksChanged(readShownLinks(path));
            return {true, {}};
        }
        if (!changed) return {};
        // Changed outside: the chosen link is deleted where the list holds it now.
        k = whereNow(readLinkList(path, nullptr, nullptr, &guard), chosen);
    }
    emit linksChanged(readShownLinks(path));
    SelectedLinkIndex_ = 0;
    return {false, k == 0
                       ? tr("The link %1 is no longer in the link list %2: it was changed outside "
                            "Kavrix. Nothing was deleted; the links were reloaded.")
                             .arg(QString::fromUtf8(chosen.Text), path)
                       : tr("The link %1 could not be deleted from %2: %3 Nothing was deleted; the "
                            "links were reloaded.")
                             .arg(QString::fromUtf8(chosen.Text), path, error)};
}

void NoteAttachments::OpenLink(int chosenIndex) {
    const QString folder = CurrentAttachmentFolder();
    LinkRecord rec;
    if (chosenIndex < 1 || chosenIndex != SelectedLinkIndex_ || folder.isEmpty() ||
        !readLinkRecord(linksPathOf(folder), chosenIndex, rec))
        return;
    openStoredLink(rec.LinkKind, QString::fromUtf8(rec.LinkText));
}

}  // namespace kavrix
