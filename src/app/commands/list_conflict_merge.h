#pragma once
// Conflict copies of the open file's category list and link lists: a file-sync program that
// kept two versions of a list leaves the other beside it, and without a merge the category or
// link added on the other machine would be gone on both. A window that has the file open for
// changes merges them by union as soon as it sees them, moves the copies to the trash and says
// so in the window; nothing is asked.

#include <QObject>

namespace kavrix {

class CategoryCommands;
class NoteAttachments;
class NoteDocument;

class ListConflictMerge : public QObject {
    Q_OBJECT
  public:
    ListConflictMerge(NoteDocument& doc, CategoryCommands& categories, NoteAttachments& attachments,
                      QObject* parent = nullptr);

  public slots:
    // Looks for copies of the category list and of the shown note's link list.
    void lookNearby();
    // Looks for copies of the category list and of every link list of the file.
    void lookEverywhere();
    // Looks for copies of the shown note's link list.
    void lookAtShownNote();

  signals:
    // What was merged, for the window to tell (empty when nothing was).
    void notice(const QString& text);

  private:
    enum class Where { ShownNote, Nearby, Everywhere };
    void look(Where where);
    NoteDocument& doc_;
    CategoryCommands& categories_;
    NoteAttachments& attachments_;
    bool looking_ = false;
};

}  // namespace kavrix
