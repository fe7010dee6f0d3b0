#include "note_edits.h"

#include <QApplication>
#include <QDateTime>

#include "app/desktop/prompt.h"
#include "app/document/note_document.h"
#include "app/document/recovery_keeper.h"
#include "app/panes/panes.h"
#include "store/codec.h"

namespace kavrix {

bool NoteEdits::save() {
    if (!doc_.NoteDirty()) return true;
    const bool titleEdited = editor_.titleEdited();
    const bool typing = editor_.isAncestorOf(QApplication::focusWidget());
    if (!doc_.SaveNote(editor_.title(), editor_.body(), titleEdited, editor_.bodyEdited())) {
        // The file keeps single-byte text that can not hold what was typed: converting it to
        // UTF-8 saves the edits; otherwise the user goes back to editing, nothing dropped.
        if (doc_.charactersNotHeld().isEmpty() || !askToConvert(doc_.charactersNotHeld()))
            return false;
        if (!doc_.SaveNote(editor_.title(), editor_.body(), titleEdited, editor_.bodyEdited()))
            return false;
    }
    // A new title re-sorts the list, which then shows its first note: the keyboard goes to the
    // list, so the next words never land in a note the user did not pick.
    if (titleEdited && typing) list_.focusShownList();
    return true;
}

bool NoteEdits::askToConvert(const QString& characters) {
    const PromptAnswer answer = prompt().message(
        owner_,
        tr("This note file stores its text in the single-byte Windows-1252 encoding, which can "
           "not hold these characters: %1\n\nConvert the file to UTF-8 and save? Programs that "
           "read only Windows-1252 will then show its accented letters wrongly. Choose No to "
           "go back to editing.")
            .arg(characters),
        QStringLiteral("Kavrix"), PromptButtons::YesNo, PromptIcon::Question);
    return answer == PromptAnswer::Yes && doc_.convertToUtf8();
}

bool NoteEdits::resolve(const QString& before) {
    if (!doc_.hasUnsavedEdits()) return true;
    switch (prompt().message(owner_,
                             tr("The shown note has changes that are not saved. "
                                "Do you want to save them %1?")
                                 .arg(before),
                             QStringLiteral("Kavrix"), PromptButtons::YesNoCancel,
                             PromptIcon::Question)) {
        case PromptAnswer::Yes:
            return save();  // a failed save goes no further
        case PromptAnswer::No:
            // Dropped: the editor shows the note as it is stored again.
            doc_.discardEdits();
            if (doc_.currentNote())
                doc_.ShowNoteRow(doc_.CurrentRow());
            else
                doc_.showNoNote();  // edits whose note was deleted outside
            return true;
        default:
            return false;
    }
}

NoteEdits::NoteEdits(NoteDocument& doc, NoteEditorPane& editor, NoteListPane& list, QWidget* owner)
    : QObject(owner), doc_(doc), editor_(editor), list_(list), owner_(owner) {
    keeper_ = new RecoveryKeeper([this] { return unsavedEdits(); }, this);
    connect(&editor_, &NoteEditorPane::edited, keeper_, &RecoveryKeeper::edited);
    // Every change taken back: nothing is left to keep.
    connect(&editor_, &NoteEditorPane::editsUndone, keeper_, &RecoveryKeeper::editsGone);
    connect(keeper_, &RecoveryKeeper::failed, this, &NoteEdits::statusText);
    // Saved, or dropped by showing another note (or none): the copy goes.
    NoteDocument* d = &doc_;
    for (auto gone :
         {&NoteDocument::noteSaved, &NoteDocument::noNoteShown, &NoteDocument::editsDropped})
        connect(d, gone, keeper_, &RecoveryKeeper::editsGone);
    connect(d, &NoteDocument::noteShown, keeper_, &RecoveryKeeper::editsGone);
    connect(d, &NoteDocument::blankNoteStarted, keeper_, &RecoveryKeeper::editsGone);
    connect(d, &NoteDocument::fileOpened, this, [this] {
        // Edits of the file left were saved or dropped before it was left.
        if (keeper_->keptFor() != doc_.CurrentFilePath()) keeper_->editsGone();
        recoveryPending_ = true;
        // At start-up the question waits until the window shows.
        if (owner_->isVisible()) offerRecoveryCopy();
    });
}

std::optional<UnsavedEdits> NoteEdits::unsavedEdits() const {
    if (!doc_.hasUnsavedEdits() || doc_.readOnly()) return std::nullopt;
    UnsavedEdits e;
    e.filePath = doc_.CurrentFilePath();
    if (const std::optional<NoteRow> note = doc_.editedNote(&e.newNote)) {
        e.record = note->Record;
        e.storedTitle = QString::fromUtf8(note->Title);
        e.storedBody = QString::fromUtf8(note->Body);
    }
    e.title = editor_.title();
    e.body = editor_.body();
    e.titleEdited = editor_.titleEdited();
    e.bodyEdited = editor_.bodyEdited();
    e.when = QDateTime::currentDateTime();
    return e;
}

namespace {
// How the question names the note: as the user last saw its title.
QString titleOf(const UnsavedEdits& e) {
    QString t = (e.titleEdited ? e.title : e.storedTitle).trimmed();
    if (t.isEmpty()) t = e.storedTitle.trimmed();
    if (t.isEmpty()) t = NoteEdits::tr("untitled note");
    return t;
}
}  // namespace

void NoteEdits::offerRecoveryCopy() {
    if (!recoveryPending_) return;
    recoveryPending_ = false;
    const QString path = doc_.CurrentFilePath();
    // Only a window that may save them offers them; the copy this window keeps is its own.
    if (path.isEmpty() || doc_.readOnly() || keeper_->keptFor() == path) return;
    const std::optional<UnsavedEdits> copy = RecoveryCopy::read(path);
    if (!copy) return;
    const PromptAnswer answer = prompt().message(
        owner_,
        tr("Kavrix was closed before your changes to \"%1\" were saved. Restore them?")
            .arg(titleOf(*copy)),
        QStringLiteral("Kavrix"), PromptButtons::YesNo, PromptIcon::Question);
    if (answer == PromptAnswer::No) {
        RecoveryCopy::remove(path);
        return;
    }
    // Only a clear No drops them: a question closed by the end of the session asks again.
    if (answer == PromptAnswer::Yes) restoreUnsavedEdits(*copy);
}

void NoteEdits::restoreUnsavedEdits(const UnsavedEdits& edits) {
    const QString path = doc_.CurrentFilePath();
    // The note they were made on, by its record and its texts as they were stored, else by its
    // texts wherever it is now.
    const int row = edits.newNote ? 0
                                  : doc_.rowOfNote(edits.record, edits.storedTitle.toUtf8(),
                                                   edits.storedBody.toUtf8());
    QString title = edits.title, body = edits.body;
    bool titleEdited = edits.titleEdited, bodyEdited = edits.bodyEdited;
    if (row > 0) {
        if (doc_.filteredListShown()) doc_.showFullList(true);
        doc_.ShowNoteRow(row);
    } else {
        // The note is gone (or was never saved): the whole note comes back as a new one.
        if (!doc_.AddNote()) return;  // said why; the copy stays for the next open
        if (!titleEdited) title = edits.storedTitle;
        if (!bodyEdited) body = editorFromStored(edits.storedBody.toUtf8());
        titleEdited = !title.trimmed().isEmpty();
        bodyEdited = !body.isEmpty();
    }
    editor_.restoreEdits(title, body, titleEdited, bodyEdited);
    // The copy on disk holds these edits until they are saved or dropped.
    keeper_->adopt(path);
    emit statusText(tr("Your unsaved changes are back in the editor. Save the note to keep them."));
}

}  // namespace kavrix
