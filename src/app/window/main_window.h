#pragma once
// The main window MDIForm1: menu bar, main toolbar with the search box, the status bar with
// its four panels, and the client area tiled by the panes.

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <optional>

#include "app/document/recovery_copy.h"
#include "app/panes/panes.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"

namespace kavrix {

class F1;
class F2;
class F3;
class F4;
class NoteMerge;
class Appearance;
class TitleListModel;
class NoteDocument;
class NoteAttachments;
class CategoryCommands;
class CategoryMgr;
class Links;
class OutsideChanges;
class RecoveryKeeper;
class TerminationSignals;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The owners of the open file's notes, attachments and categories.
    NoteDocument& document() { return *doc_; }
    NoteAttachments& attachments() { return *attachments_; }
    CategoryCommands& categories() { return *categories_; }
    NoteMerge& merge() { return *merge_; }
    // Watches the open file and its companions for changes made outside.
    OutsideChanges& outsideChanges() { return *outside_; }
    // Keeps the recovery copy of the shown note's unsaved edits.
    RecoveryKeeper& recoveryKeeper() { return *keeper_; }
    // The appearance settings the panes and printing take.
    Appearance& appearance() { return *appearance_; }

    // The panes.
    F1* f1;
    F2* f2;
    Orvanes* orvanes;
    F3* f3;  // the merge pane
    F4* f4;

    // The load event: hides the window, builds the status bar, runs the start-up.
    void load();
    void load(const QString& commandLine);

    // Status bar panels by key: "Notes", "Records", "Category" (the shown note's), "Date",
    // "Time". panelText gives the whole text, also when the panel shows it shortened.
    void setPanelText(const QString& key, const QString& text);
    QString panelText(const QString& key) const;
    void setRecordsPanel(int count);

    // The toolbar button or menu item with this key or object name.
    QAction* toolbarAction(const QString& key) const;
    QAction* menuAction(const QString& objectName) const;

    // The smallest outer size in which every pane keeps a usable size.
    static constexpr int MinimumWidthTwips = 6000;
    static constexpr int MinimumHeightTwips = 4800;
    // Window size in twips (the outer size as the settings store it).
    int widthTwips() const;
    int heightTwips() const;
    void resizeTwips(int width, int height);

    // Places the panes by the layout rules for the current client size.
    void layoutPanes();
    // The user dragged the list pane's border to this size (pixels): the other panes follow.
    void dragListPane(int width, int height);
    // True once the exit sequence ran; the window then closes without asking again.
    bool exiting = false;

    // ---- Commands (toolbar keys and menu items) ----
    void ToolbarClick(const QString& key);
    void MenuClick(const QString& item);
    void AddNote();
    void SaveNote();
    void DeleteNote();
    // Edit > "&Undo Delete": the note deleted last comes back as a new record.
    void UndoDelete();
    void CopyText();
    void PasteText();
    void SearchFromCommand();
    void SearchFromEnter();
    void ResetSearch();
    void CategoryNodeClick(const QString& text);
    void OpenCategoryManager();
    CategoryMgr* categoryManager() const { return manager_; }
    Links* LinksWindow();
    void ShowAppearancePane();
    void HideAppearancePane();
    // Applies the appearance settings to the panes.
    void applyAppearance();

    // ---- Files ----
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
    void CreateTempFile();
    void OpenFileCommand();
    void SaveFileAsCommand();
    void NewFileCommand();
    void OpenExampleFile();
    void ShowPanes();

    // ---- Exchange: tab-delimited text and merging ----
    // File > Export > "&Export Tab Delimited File": every note of the open file into a text.
    void ExportTabFile();
    // File > Import > "&Import Tab Delimited File": asks for the new file's library name, then
    // runs ImportTabFile with it.
    void ImportTabFileCommand();
    // Makes the note file `libraryName`.kvx in the UserFiles folder from a chosen text file and
    // opens it.
    void ImportTabFile(const QString& libraryName);
    // File > Import > "&Paste Copied Text": fills the open file (one note at most) from the
    // clipboard's text.
    void ImportPastedText();
    // File > "&Add Notes From Another Kavrix File": the merge pane F3 in the editor's place.
    void ShowMergePane();
    void CloseMergePane();
    // F3's "Open Kavrix File": chooses and opens a source.
    void OpenMergeSource();
    // F3's "Add Note": appends the chosen source note.
    void AddMergedNote();

    // Saves the shown note's edits (if any); false when they could not be saved.
    bool savePendingEdits();
    // Before the shown note's unsaved edits would be lost: asks whether to save them `before`
    // what comes ("before Kavrix closes"). Yes saves, No drops them, Cancel stays: false when
    // the caller must not go on.
    bool resolveUnsavedEdits(const QString& before);
    // File > Exit: asks about unsaved edits and about notes in the temporary file, then ends.
    void ExitCommand();
    // Asked before the program ends: true when it may end (the shown note's unsaved edits were
    // saved or the user chose not to save them), false to keep it open.
    bool ConfirmUnsavedEdits();

    // ---- Unsaved edits kept across a crash or the end of the session ----
    // A note file just opened for changes has a recovery copy of edits an earlier run did not
    // save: the user is asked whether to bring them back into the editor.
    void offerRecoveryCopy();
    // A logout, a shutdown or `kill`: the unsaved edits are kept in the recovery copy and the
    // program ends as File > Exit does, without a question.
    void EndSession();
    // The session manager saves the session: the unsaved edits are kept in the recovery copy.
    void keepUnsavedEdits();
    // The window ends by EndSession on `termination` and when the session manager asks.
    void endOnTermination(TerminationSignals& termination);

    // The field copy and paste act on: the one that last had the user's attention.
    EditorField FocusField = NoField;
    // The text of the link node chosen last (copied when that node had the attention).
    QString LastNodeText;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void buildToolbar();
    void buildMenus();
    void buildStatusBar();
    void resizeStatusPanels();
    void showPanelText(const QString& key);
    void wireDocument();
    void wireAttachments();
    void wireCategories();
    void wireManager(CategoryMgr* m);
    void wireMerge();
    void wireOutsideChanges();
    void wireRecovery();
    // The shown note's unsaved edits as the recovery copy keeps them; nullopt when none.
    std::optional<UnsavedEdits> unsavedEdits() const;
    // Shows the note the kept edits were made on (a new note when it is gone) with the edits.
    void restoreUnsavedEdits(const UnsavedEdits& edits);
    // The note file changed outside: the document reads it again (once no dialog is open).
    void noteFileChangedOutside();
    // The shown note's attachment folder and link list are the ones watched.
    void watchShownNoteFolder();
    // Tells of unfinished changes found beside a file that did not belong to it as it is now
    // (a sync program brought them, or the file changed since): they were set aside.
    void tellUnappliedJournals();
    // The source's notes are listed: the first is chosen, and the category filter follows.
    void sourceListed();
    // The password prompt for a file whose header stores one; false when it can hold none.
    bool askPassword(const QString& path, const QString& fileName);
    void showMessage(const QString& text, const QString& title, int icon);
    void setToolbarButton(const char* key, bool enabled);
    // Edit > Undo Delete: available while a deleted note can come back, naming it.
    void showUndoDeleteItem();
    // Disables the commands that would change a file open read-only, and says why.
    void applyReadOnly();
    QWidget* rightPane() const;
    NoteDocument* doc_;
    NoteAttachments* attachments_;
    CategoryCommands* categories_;
    NoteMerge* merge_;
    OutsideChanges* outside_;
    RecoveryKeeper* keeper_;
    Appearance* appearance_;
    // A file was opened for which the recovery copy is still to be offered.
    bool recoveryPending_ = false;
    QTimer* outsideRetry_;
    TitleListModel* noteModel_;
    TitleListModel* filterModel_;
    QToolBar* asxToolbar1;
    QLabel* Label2;
    QLineEdit* Text4;
    QStatusBar* StatusBar1;
    QWidget* client_;
    QHash<QString, QLabel*> panels_;
    QHash<QString, QString> panelTexts_;
    QHash<QString, QAction*> toolbarActions_;
    QPointer<CategoryMgr> manager_;
    QPointer<Links> links_;
};

// The main window of this process (set while one exists).
MDIForm1* mainForm();

}  // namespace kavrix
