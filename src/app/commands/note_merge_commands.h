#pragma once
// The merge pane's commands as the user gives them: choosing the note file whose notes are
// listed (asking for its password when it has one) and adding the chosen note to the open file,
// with the wait cursor meanwhile, and the messages of what went wrong. The work is the
// document's NoteMerge.

#include <QObject>
#include <functional>

namespace kavrix {

class FileCommandsHost;
class NoteMerge;

class NoteMergeCommands : public QObject {
    Q_OBJECT
  public:
    // `host` parents the dialogs and settles the shown note's edits.
    NoteMergeCommands(NoteMerge& merge, FileCommandsHost& host, QObject* parent = nullptr);

    // "Open Kavrix File": asks for a note file, starting in `folder`, and lists its notes;
    // `listed` runs once they are listed.
    void OpenMergeSource(const QString& folder, const std::function<void()>& listed);
    // "Add Note": the chosen note is added to the open file; false when nothing was added.
    bool AddMergedNote();

  private:
    NoteMerge& merge_;
    FileCommandsHost& host_;
};

}  // namespace kavrix
