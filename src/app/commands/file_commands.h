#pragma once
// The commands that change which note file is open (new, open, save as, the temporary and the
// example file, exit): the user's questions and messages around the note document's work.
// Exchanging notes with text (export, import) is ExchangeCommands'.

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

namespace kavrix {

class NoteDocument;
class CategoryCommands;

// What the file commands need of the window they serve.
class FileCommandsHost {
  public:
    virtual ~FileCommandsHost() = default;
    // The parent of the commands' dialogs and messages.
    virtual QWidget* dialogOwner() = 0;
    // Saves the shown note's edits (if any); false when they could not be saved.
    virtual bool savePendingEdits() = 0;
    // Asks whether to save the shown note's edits `before` what comes; false: do not go on.
    virtual bool resolveUnsavedEdits(const QString& before) = 0;
    // A note file (or the temporary one) is open: the panes show.
    virtual void showPanes() = 0;
    // The right password opened a protected file: the editor lays itself out again.
    virtual void passwordAccepted() = 0;
    // Another file's notes stop being listed (an import opens a file of its own).
    virtual void closeMergePane() = 0;
    // The program ends; the temporary file is deleted when asked (File > Exit).
    virtual void endProgram(bool deleteTempFile) = 0;
};

class FileCommands : public QObject {
    Q_OBJECT
  public:
    FileCommands(NoteDocument& doc, CategoryCommands& categories, FileCommandsHost& host,
                 QObject* parent = nullptr);

    // The library folder (ending with '/'): the temporary and example files, the file dialogs'
    // first folder.
    void setLibraryRoot(const QString& root) { libraryRoot_ = root; }
    const QString& libraryRoot() const { return libraryRoot_; }

    // Opens `path` (named `fileName` in the caption); a file that can not be read or holds no
    // note gives way to the temporary file. A file with a password asks for it first.
    void OpenNoteFile(const QString& path, const QString& fileName);
    // Whether the note file at `path` is to be opened read-only: false when it can be changed
    // here; when another window has it or it may not be written, the user is asked, and
    // nullopt means "do not open it".
    std::optional<bool> askReadOnly(const QString& path);
    // Looks at a note file the user named before it is opened: a link is followed (`path` and
    // `fileName` then name its target); a file that can not be opened is reported (nullopt); a
    // damaged one is reported and its damage returned (it opens read-only); else an empty text.
    std::optional<QString> vetNamedFile(QString& path, QString& fileName);
    // A change of the file at `path` that a crash cut short is completed or undone before the
    // file is judged, when this window can hold it for changes. False, after telling why, when
    // it is still pending: the file is not opened as it is.
    bool settleUnfinishedChange(const QString& path);
    void CreateTempFile();
    void OpenFileCommand();
    void SaveFileAsCommand();
    void NewFileCommand();
    void OpenExampleFile();
    // File > Exit: asks about unsaved edits and about notes in the temporary file, then ends.
    void ExitCommand();

  private:
    QWidget* owner() const { return host_.dialogOwner(); }
    // The password prompt for the file being opened, whose header stores one; false when it
    // can hold none.
    bool askPassword();
    NoteDocument* doc_;
    CategoryCommands* categories_;
    FileCommandsHost& host_;
    QString libraryRoot_;
};

}  // namespace kavrix
