#pragma once
// The main window MainWindow: the shell that holds the panes, the actions, the status bar and
// the owners of the open file, and wires what the owners tell to what the panes show.
// Which pane fills the right-hand slot is one value (rightPane()).

#include <QMainWindow>
#include <QPointer>
#include <optional>

#include "app/commands/file_commands.h"
#include "app/panes/layout_rules.h"
#include "app/panes/panes.h"
#include "app/settings/startup.h"
#include "attachments/ui/links_window.h"

class QTimer;

namespace kavrix {

class ToolsPane;
class ClientArea;
class AttachmentCommands;
class CategoryCommands;
class CategoryManager;
class CategoryWindows;
class ExchangeCommands;
class NoteListPane;
class CategoryPane;
class MergePane;
class AppearancePane;
class Appearance;
class LinksWindow;
class MainActions;
class NoteAttachments;
class NoteDocument;
class NoteEdits;
class NoteMerge;
class NoteMergeCommands;
class NoticeBar;
class OutsideChanges;
class OutsideWatch;
class RecoveryKeeper;
class StatusPanels;
class TerminationSignals;
class TitleListModel;
class ToolsCommands;

class MainWindow : public QMainWindow, private FileCommandsHost {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The owners of the open file's notes, attachments and categories, and of the commands
    // that change which file is open.
    NoteDocument& document() { return *doc_; }
    NoteAttachments& attachments() { return *attachments_; }
    // The attachment commands as the user gives them: they ask and tell.
    AttachmentCommands& attachmentCommands() { return *attachmentCommands_; }
    CategoryCommands& categories() { return *categories_; }
    NoteMerge& merge() { return *merge_; }
    FileCommands& files() { return *files_; }
    // Export and import, as the user gives them.
    ExchangeCommands& exchange() { return *exchange_; }
    // Watches the open file and its companions for changes made outside.
    OutsideChanges& outsideChanges();
    // Keeps the recovery copy of the shown note's unsaved edits.
    RecoveryKeeper& recoveryKeeper();
    // The appearance settings the panes and printing take.
    Appearance& appearance() { return *appearance_; }

    // The load event: hides the window, reads the settings, opens the file to start with (the
    // command line's, the one open last, or the temporary file).
    void load();
    void load(const QString& commandLine);

    // Status bar panels by key: "Notes", "Records", "Category" (the shown note's), "Date",
    // "Time". panelText gives the whole text, also when the panel shows it shortened.
    void setPanelText(const QString& key, const QString& text);
    QString panelText(const QString& key) const;
    void setRecordsPanel(int count);

    // The action behind a toolbar key ("add") or with this object name ("MnuEditAdd").
    QAction* toolbarAction(const QString& key) const;
    QAction* menuAction(const QString& objectName) const;

    // The smallest outer size in which every pane keeps a usable size.
    static constexpr int MinimumWidthTwips = 6000;
    static constexpr int MinimumHeightTwips = 4800;
    // Window size in twips (the outer size as the settings store it).
    int widthTwips() const;
    int heightTwips() const;
    // The "Notes" panel's count of the body's characters.
    static QString charactersUsedText(int used, int limit);
    void resizeTwips(int width, int height);
    // Options > "&Default Startup Size": the normal state at the default start-up size.
    void DefaultStartupSize();

    // Places the panes by the layout rules for the current client size.
    void layoutPanes();
    // The user dragged the list pane's border to this size (pixels): the other panes follow.
    void dragListPane(int width, int height);
    // True once the exit sequence ran; the window then closes without asking again.
    bool exiting = false;

    // ---- The right-hand slot: the editor, the merge pane, the appearance pane or the pad ----
    RightPane rightPane() const;
    void showRightPane(RightPane pane);
    // The tools pad (made on first use).
    ToolsPane* toolsPad();

    // ---- Commands: the rows of the command table (command_table.cpp) run these ----
    // Runs the command behind a toolbar key or a menu item's object name, as a click does
    // (also when its action is disabled: the owner then refuses and says why).
    void ToolbarClick(const QString& key);
    void MenuClick(const QString& item);
    void AddNote();
    void SaveNote();
    void DeleteNote();
    // The toolbar's Delete: asks first, then deletes the shown note.
    void DeleteNoteAfterAsking();
    // Edit > "&Undo Delete": the note deleted last comes back as a new record.
    void UndoDelete();
    void CopyText();
    void PasteText();
    // Edit > "&Find": the cursor goes to the search box, its text selected.
    void GoToSearchBox();
    void SearchFromCommand();
    void SearchFromEnter();
    void ResetSearch();
    // Edit > "Find Next" (F3) and "Find Previous" (Shift+F3): the next or the previous hit of
    // the search in the shown note, else in the next or the previous note it found.
    void FindHit(bool forward);
    void CategoryNodeClick(const QString& text);
    // The category chooser beside the title: the shown note takes `category`.
    void SetNoteCategory(const QString& category);
    void OpenCategoryManager();
    // File > Print: the tools pad's page while the pad is shown, else the shown note.
    void PrintCommand();
    CategoryManager* categoryManager() const;
    LinksWindow* linksWindow();
    // Applies the appearance settings to the panes.
    void applyAppearance();
    // The panes show (after a file was opened).
    void showPanes() override;

    // Saves the shown note's edits (if any); false when they could not be saved.
    bool savePendingEdits() override;
    // Before the shown note's unsaved edits would be lost: asks whether to save them `before`
    // what comes ("before Kavrix closes"). Yes saves, No drops them, Cancel stays: false when
    // the caller must not go on.
    bool resolveUnsavedEdits(const QString& before) override;
    // Asked before the program ends: true when it may end (the shown note's unsaved edits were
    // saved or the user chose not to save them), false to keep it open.
    bool ConfirmUnsavedEdits();
    // The exit sequence: stores the window size and the open file, deletes the temporary file
    // when asked (File > Exit), and ends the program.
    void endProgram(bool deleteTempFile) override;

    // ---- Unsaved edits kept across a crash or the end of the session ----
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
    // FileCommandsHost
    QWidget* dialogOwner() override { return this; }
    void passwordAccepted() override;
    void closeMergePane() override;

    // Each action runs its row of the command table.
    void connectCommands();
    void runCommand(const QString& name);
    void printShownNote();
    void wireDocument();
    void wireAttachments();
    void wireCategories();
    void wireMerge();
    void wireOutsideChanges();
    // Conflict copies of the file and of its lists: looked for, merged or told.
    void wireConflictCopies();
    // Marks the search's hits in the shown note while the list shows the search's result, and
    // goes to the first; clears the marks otherwise.
    void markSearchHits();
    // F3's "Open Kavrix File": chooses and opens a source; "Add Note" appends its chosen note.
    void OpenMergeSource();
    void AddMergedNote();
    // The source's notes are listed: the first is chosen, and the category filter follows.
    void sourceListed();
    void showMessage(const QString& text, const QString& title, int icon);
    void setToolbarButton(const char* key, bool enabled);
    // Edit > Undo Delete: available while a deleted note can come back, naming it.
    void showUndoDeleteItem();
    // Disables the commands that would change a file open read-only, and says why.
    void applyReadOnly();
    // The caption names the open file; while the shown note has unsaved edits it carries the
    // desktop's modified mark. The "[*]" placeholder is in the title only while modified, so
    // the title reads exactly as the caption otherwise.
    void showCaption();

    NoteDocument* doc_;
    NoteAttachments* attachments_;
    AttachmentCommands* attachmentCommands_;
    CategoryCommands* categories_;
    NoteMerge* merge_;
    NoteMergeCommands* mergeCommands_;
    FileCommands* files_;
    ExchangeCommands* exchange_;
    OutsideWatch* watch_;
    NoteEdits* edits_;
    Appearance* appearance_;
    TitleListModel* noteModel_;
    TitleListModel* filterModel_;
    MainActions* actions_;
    StatusPanels* panels_;
    // The read-only notice the "Notes" panel was given last (empty: none).
    QString readOnlyNotice_;
    // What arrives on its own is told here, never in a box that would take the keyboard.
    NoticeBar* notices_;
    ClientArea* client_;  // the panes, owned by the client area
    NoteListPane* listPane;
    CategoryPane* categoryPane;
    NoteEditorPane* editorPane;
    MergePane* mergePane;            // the merge pane
    AppearancePane* appearancePane;  // the appearance pane
    // The window size as the settings store it, read at start-up and written at exit.
    StoredWindowSize storedSize_;
    CategoryWindows* categoryWindows_;
    QPointer<LinksWindow> links_;
};

}  // namespace kavrix
