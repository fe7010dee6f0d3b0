// The main window and changes made outside: the owners read their data again (OutsideWatch),
// and the panes follow without touching the editor's unsaved text.

#include "app/commands/outside_watch.h"
#include "app/document/attachment_commands.h"
#include "app/document/note_document.h"
#include "app/document/outside_changes.h"
#include "app/window/main_window.h"

namespace kavrix {

void MDIForm1::wireOutsideChanges() {
    watch_ = new OutsideWatch(*doc_, *categories_, *attachments_, this);
    NoteDocument* d = doc_;
    // Read again: the list follows (the document reset it), the editor keeps its text.
    connect(d, &NoteDocument::noteKept, this, [this](int row) {
        f1->selectEntry(row > 0 ? doc_->listPositionOf(row) : -1);
        if (const NoteRow* note = doc_->currentNote())
            setPanelText(QStringLiteral("Category"), QString::fromUtf8(note->Category));
        attachments_->RebuildAttachmentTrees();
        watch_->watchShownNoteFolder();
    });
}

OutsideChanges& MDIForm1::outsideChanges() {
    return watch_->changes();
}

}  // namespace kavrix
