// The main window and changes made outside: the open note file, its category list and the
// shown note's attachment folder and links are watched, and an outside change reloads what the
// panes show without touching the editor's unsaved text.

#include <QApplication>

#include "app/desktop/prompt.h"
#include "app/document/attachment_commands.h"
#include "app/document/category_commands.h"
#include "app/document/note_document.h"
#include "app/document/outside_changes.h"
#include "app/window/main_window.h"
#include "attachments/link_list.h"
#include "store/record_journal.h"

namespace kavrix {

void MDIForm1::wireOutsideChanges() {
    outside_ = new OutsideChanges(this);
    outside_->checkOnActivation(this);
    outsideRetry_ = new QTimer(this);
    outsideRetry_->setSingleShot(true);
    outsideRetry_->setInterval(OutsideChanges::SettleMs);
    connect(outsideRetry_, &QTimer::timeout, this, &MDIForm1::noteFileChangedOutside);

    NoteDocument* d = doc_;
    connect(d, &NoteDocument::fileOpened, this, [this] {
        outside_->watchNoteFile(doc_->CurrentFilePath(), doc_->CategoryFilePath());
        watchShownNoteFolder();
        tellUnappliedJournals();
    });
    connect(d, &NoteDocument::reloadedFromOutside, this, &MDIForm1::tellUnappliedJournals);
    connect(d, &NoteDocument::noteShown, this, &MDIForm1::watchShownNoteFolder);
    connect(d, &NoteDocument::noNoteShown, this, &MDIForm1::watchShownNoteFolder);
    connect(attachments_, &NoteAttachments::areaOpened, this, &MDIForm1::watchShownNoteFolder);
    // Read again: the list follows (the document reset it), the editor keeps its text.
    connect(d, &NoteDocument::noteKept, this, [this](int row) {
        f1->selectEntry(row > 0 ? doc_->listPositionOf(row) : -1);
        if (const NoteRow* note = doc_->currentNote())
            setPanelText(QStringLiteral("Category"), QString::fromUtf8(note->Category));
        attachments_->RebuildAttachmentTrees();
        watchShownNoteFolder();
    });
    connect(d, &NoteDocument::reloadedFromOutside, categories_,
            &CategoryCommands::LoadCategoryTree);

    connect(outside_, &OutsideChanges::changed, this,
            [this](OutsideChanges::Kind kind, const QString&) {
                switch (kind) {
                    case OutsideChanges::Kind::NoteFile:
                        noteFileChangedOutside();
                        break;
                    case OutsideChanges::Kind::Categories:
                        categories_->reloadFromOutside();
                        break;
                    case OutsideChanges::Kind::Links:
                    case OutsideChanges::Kind::Attachments:
                        attachments_->reloadFromOutside();
                        break;
                }
            });
    // The document compares with what it wrote itself, also when the watch said nothing.
    connect(outside_, &OutsideChanges::activated, this, &MDIForm1::noteFileChangedOutside);
}

void MDIForm1::tellUnappliedJournals() {
    for (const UnappliedJournal& j : takeUnappliedJournals())
        prompt().message(this,
                         tr("An unfinished change of %1 was found that does not belong to the "
                            "file as it is now; it was set aside as %2. The file was left as it "
                            "is.")
                             .arg(j.file, j.setAsideAs),
                         tr("Kavrix"), PromptButtons::Ok, PromptIcon::Warning);
}

void MDIForm1::noteFileChangedOutside() {
    // A dialog may be in the middle of a command on the notes: the reading waits for it.
    if (QApplication::activeModalWidget()) {
        outsideRetry_->start();
        return;
    }
    doc_->checkOutside();
}

void MDIForm1::watchShownNoteFolder() {
    const QString folder = attachments_->CurrentAttachmentFolder();
    outside_->watchAttachmentFolder(
        folder,
        folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(LinksLogName));
}

}  // namespace kavrix
