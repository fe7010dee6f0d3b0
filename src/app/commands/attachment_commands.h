#pragma once
// The commands on the shown note's attachment folder, its files and its links, as the user
// gives them: the questions (which file to attach, whether to replace or delete one) and the
// messages of what went wrong. The work is the document's NoteAttachments, which takes the
// answers and returns what came of them.

#include <QObject>
#include <QString>

class QWidget;

namespace kavrix {

class NoteAttachments;
struct AttachmentOutcome;
enum class PromptIcon;

class AttachmentCommands : public QObject {
    Q_OBJECT
  public:
    // `dialogOwner` parents the questions and messages.
    AttachmentCommands(NoteAttachments& attachments, QWidget* dialogOwner,
                       QObject* parent = nullptr);

    // Makes the shown note's attachment folder when it has none; false, with the user told the
    // folder and the system's reason, when there is none.
    bool CreateAttachmentFolder();
    // The main toolbar's "docs" and "links": the folder is made and the area opened.
    void OpenFilesArea();
    void OpenLinksArea();
    // The files toolbar's "add": asks which file, and before replacing one of the same name.
    void AttachFile();
    // The files toolbar's "delete": after a question, the chosen file goes to the trash (or,
    // where there is none and the user says so again, for good).
    void DeleteFile(const QString& chosenName);
    // The Links window's "attach": `text` as a link of `kind` (1 web, 2 e-mail); false when
    // it was not added.
    bool AddLink(int kind, const QString& text);
    // The links toolbar's "delete": the chosen link.
    void DeleteLink(int chosenIndex);

  private:
    // Tells what went wrong, when there is anything to tell.
    void tellProblem(const AttachmentOutcome& outcome, const QString& title, PromptIcon icon);
    // Asks, then removes the attached file at `path` (shown as `name`); false when it stays.
    bool removeAttachedFile(const QString& path, const QString& name);
    NoteAttachments& attachments_;
    QWidget* owner_;
    // Where the file dialog opens: the file attached last.
    QString lastAttachPath_;
};

}  // namespace kavrix
