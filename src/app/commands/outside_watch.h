#pragma once
// Changes made outside to the open file: the note file, its category list and the shown
// note's attachment folder and links are watched; a change reads the owner's data again (the
// note file once no dialog is open, so no command is read away under it), and unfinished
// changes that were set aside because they did not belong to the file are told.

#include <QObject>

class QTimer;
class QWidget;

namespace kavrix {

class CategoryCommands;
class NoteAttachments;
class NoteDocument;
class OutsideChanges;

class OutsideWatch : public QObject {
    Q_OBJECT
  public:
    // `owner` is the window: its activation checks the file again, its dialogs hold the reading.
    OutsideWatch(NoteDocument& doc, CategoryCommands& categories, NoteAttachments& attachments,
                 QWidget* owner);

    OutsideChanges& changes() { return *outside_; }
    // The shown note's attachment folder and link list are the ones watched.
    void watchShownNoteFolder();

  signals:
    // Unfinished changes were set aside: `text` says which, for the window to tell.
    void journalsSetAside(const QString& text);

  private:
    // The note file changed outside: the document reads it again (once no dialog is open).
    void noteFileChangedOutside();
    // Tells of unfinished changes found beside a file that did not belong to it as it is now
    // (a sync program brought them, or the file changed since): they were set aside.
    void tellUnappliedJournals();
    NoteDocument& doc_;
    CategoryCommands& categories_;
    NoteAttachments& attachments_;
    QWidget* owner_;
    OutsideChanges* outside_;
    QTimer* outsideRetry_;
    bool categoriesLater_ = false;  // the category list changed while work ran
};

}  // namespace kavrix
