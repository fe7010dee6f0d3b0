// The main window and the recovery copy: the shown note's unsaved edits are kept in a small
// file of the user's state while they type, offered back when the file is next opened after a
// crash or a kill, and kept when the session ends or the program is told to terminate.

#include <QDateTime>
#include <QGuiApplication>
#include <QSessionManager>

#include "app/desktop/prompt.h"
#include "app/desktop/termination.h"
#include "app/document/note_document.h"
#include "app/document/recovery_keeper.h"
#include "app/window/main_window.h"
#include "app/window/startup.h"
#include "store/codec.h"

namespace kavrix {

void MDIForm1::wireRecovery() {
    keeper_ = new RecoveryKeeper([this] { return unsavedEdits(); }, this);
    connect(orvanes, &Orvanes::edited, keeper_, &RecoveryKeeper::edited);
    connect(keeper_, &RecoveryKeeper::failed, this,
            [this](const QString& t) { setPanelText(QStringLiteral("Notes"), t); });
    // Saved, or dropped by showing another note (or none): the copy goes.
    NoteDocument* d = doc_;
    for (auto gone :
         {&NoteDocument::noteSaved, &NoteDocument::noNoteShown, &NoteDocument::editsDropped})
        connect(d, gone, keeper_, &RecoveryKeeper::editsGone);
    connect(d, &NoteDocument::noteShown, keeper_, &RecoveryKeeper::editsGone);
    connect(d, &NoteDocument::blankNoteStarted, keeper_, &RecoveryKeeper::editsGone);
    connect(d, &NoteDocument::fileOpened, this, [this] {
        // Edits of the file left were saved or dropped before it was left.
        if (keeper_->keptFor() != doc_->CurrentFilePath()) keeper_->editsGone();
        recoveryPending_ = true;
        // At start-up the question waits until the window shows.
        if (isVisible()) offerRecoveryCopy();
    });
}

std::optional<UnsavedEdits> MDIForm1::unsavedEdits() const {
    if (!doc_->hasUnsavedEdits() || doc_->readOnly()) return std::nullopt;
    UnsavedEdits e;
    e.filePath = doc_->CurrentFilePath();
    if (const std::optional<NoteRow> note = doc_->editedNote(&e.newNote)) {
        e.record = note->Record;
        e.storedTitle = QString::fromUtf8(note->Title);
        e.storedBody = QString::fromUtf8(note->Body);
    }
    e.title = orvanes->title();
    e.body = orvanes->body();
    e.titleEdited = orvanes->titleEdited();
    e.bodyEdited = orvanes->bodyEdited();
    e.when = QDateTime::currentDateTime();
    return e;
}

namespace {
// How the question names the note: as the user last saw its title.
QString titleOf(const UnsavedEdits& e) {
    QString t = (e.titleEdited ? e.title : e.storedTitle).trimmed();
    if (t.isEmpty()) t = e.storedTitle.trimmed();
    if (t.isEmpty()) t = MDIForm1::tr("untitled note");
    return t;
}
}  // namespace

void MDIForm1::offerRecoveryCopy() {
    if (!recoveryPending_) return;
    recoveryPending_ = false;
    const QString path = doc_->CurrentFilePath();
    // Only a window that may save them offers them; the copy this window keeps is its own.
    if (path.isEmpty() || doc_->readOnly() || keeper_->keptFor() == path) return;
    const std::optional<UnsavedEdits> copy = RecoveryCopy::read(path);
    if (!copy) return;
    const PromptAnswer answer = prompt().message(
        this,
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

void MDIForm1::restoreUnsavedEdits(const UnsavedEdits& edits) {
    const QString path = doc_->CurrentFilePath();
    // The note they were made on, by its record and its texts as they were stored, else by its
    // texts wherever it is now.
    const int row = edits.newNote ? 0
                                  : doc_->rowOfNote(edits.record, edits.storedTitle.toUtf8(),
                                                    edits.storedBody.toUtf8());
    QString title = edits.title, body = edits.body;
    bool titleEdited = edits.titleEdited, bodyEdited = edits.bodyEdited;
    if (row > 0) {
        if (doc_->filteredListShown()) doc_->showFullList(true);
        doc_->ShowNoteRow(row);
    } else {
        // The note is gone (or was never saved): the whole note comes back as a new one.
        if (!doc_->AddNote()) return;  // said why; the copy stays for the next open
        if (!titleEdited) title = edits.storedTitle;
        if (!bodyEdited) body = editorFromStored(edits.storedBody.toUtf8());
        titleEdited = !title.trimmed().isEmpty();
        bodyEdited = !body.isEmpty();
    }
    orvanes->restoreEdits(title, body, titleEdited, bodyEdited);
    // The copy on disk holds these edits until they are saved or dropped.
    keeper_->adopt(path);
    setPanelText(QStringLiteral("Notes"),
                 tr("Your unsaved changes are back in the editor. Save the note to keep them."));
}

void MDIForm1::keepUnsavedEdits() {
    keeper_->keepNow();
}

void MDIForm1::EndSession() {
    if (exiting) return;
    keeper_->keepNow();
    endProgram(false);
}

void MDIForm1::endOnTermination(TerminationSignals& termination) {
    connect(&termination, &TerminationSignals::terminationRequested, this, &MDIForm1::EndSession);
#ifndef QT_NO_SESSIONMANAGER
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    // The session is ending: nothing may wait for an answer, so the edits are kept instead.
    connect(app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { EndSession(); });
    // A checkpoint of the session: the edits are kept, the program goes on.
    connect(app, &QGuiApplication::saveStateRequest, this,
            [this](QSessionManager&) { keepUnsavedEdits(); });
#endif
}

}  // namespace kavrix
