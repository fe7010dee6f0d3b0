#pragma once
// The shown note's edits between the editor and the note document: saved when the user goes
// on, asked about before they would be lost, and kept in the recovery copy while they are
// typed, to be offered back when the file is next opened after a crash or a kill.

#include <QObject>
#include <QString>
#include <optional>

#include "app/document/recovery_copy.h"

class QWidget;

namespace kavrix {

class NoteListPane;
class NoteDocument;
class NoteEditorPane;
class RecoveryKeeper;

class NoteEdits : public QObject {
    Q_OBJECT
  public:
    // `editor` holds the edits, `list` takes the keyboard after a new title re-sorted it,
    // `owner` is the window the questions belong to.
    NoteEdits(NoteDocument& doc, NoteEditorPane& editor, NoteListPane& list, QWidget* owner);

    // Saves the shown note's edits (if any); false when they could not be saved.
    bool save();
    // Before the shown note's unsaved edits would be lost: asks whether to save them `before`
    // what comes ("before Kavrix closes"). Yes saves, No drops them, Cancel stays: false when
    // the caller must not go on.
    bool resolve(const QString& before);

    // Keeps the recovery copy of the edits while they are typed.
    RecoveryKeeper& keeper() { return *keeper_; }
    // A note file just opened for changes has a recovery copy of edits an earlier run did not
    // save: the user is asked (once the window shows) whether to bring them back.
    void offerRecoveryCopy();

  signals:
    // A text for the status bar.
    void statusText(const QString& text);

  private:
    // The edits hold `characters` the open file's encoding can not hold: asks whether to
    // convert the file to UTF-8, and does; false when the user goes back to editing or the
    // conversion failed (said why).
    bool askToConvert(const QString& characters);
    // The shown note's unsaved edits as the recovery copy keeps them; nullopt when none.
    std::optional<UnsavedEdits> unsavedEdits() const;
    // Shows the note the kept edits were made on (a new note when it is gone) with the edits.
    void restoreUnsavedEdits(const UnsavedEdits& edits);
    NoteDocument& doc_;
    NoteEditorPane& editor_;
    NoteListPane& list_;
    QWidget* owner_;
    RecoveryKeeper* keeper_;
    // A file was opened for which the recovery copy is still to be offered.
    bool recoveryPending_ = false;
};

}  // namespace kavrix
