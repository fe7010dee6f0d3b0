/*
 * Turns the main window's toolbar keys and menu item names into the program's commands, and runs
 * the search box. ToolbarClick picks its command through a chain of key tests, while MenuClick
 * looks the item up in a fixed table and ignores names it lacks. The search commands read the main
 * window's search box, store the key in the shared application state and then call SearchNotes,
 * which reads it from there.
 */
#include "commands.h"

#include <QApplication>
#include <QHash>
#include <functional>

#include "app/appearance.h"
#include "app/attachment_commands.h"
#include "app/category_commands.h"
#include "app/file_commands.h"
#include "app/help_window.h"
#include "app/later_commands.h"
#include "app/main_window.h"
#include "app/search_commands.h"
#include "app/password_dialogs.h"
#include "app/notes.h"
#include "app/panes.h"
#include "app/prompt.h"
#include "app/startup.h"
#include "app/topmost.h"
#include "store/app_state.h"
#include "store/codec.h"

namespace kavrix {

void SearchFromCommand() {
    MDIForm1* w = mainForm();
    if (!w) return;
    // Blanks are trimmed through the UTF-8 bytes; the box itself keeps its text as typed.
    state().SearchKey = QString::fromUtf8(trimBlanks(w->Text4->text().toUtf8()));
    SearchNotes();
}

void SearchFromEnter() {
    MDIForm1* w = mainForm();
    if (!w) return;
    QString t = w->Text4->text();
    // Drops the CR LF pairs an Enter may leave, and writes the text back so the box shows exactly
    // the stored key; nothing is trimmed on this path.
    t.remove(QStringLiteral("\r\n"));
    w->Text4->setText(t);
    state().SearchKey = t;
    SearchNotes();
}

void ResetSearch() {
    MDIForm1* w = mainForm();
    if (!w) return;
    // Shows the whole list again, sets the combo to its first entry and empties the box; SearchKey
    // keeps its last value.
    w->f1->showFullList();
    w->f1->Combo1->setListIndex(0);
    w->Text4->clear();
}

void ToolbarClick(const QString& key) {
    MDIForm1* w = mainForm();
    if (key == QLatin1String("open")) {
        OpenFileCommand();
    } else if (key == QLatin1String("add")) {
        AddNote();
    } else if (key == QLatin1String("save")) {
        SaveNote();
    } else if (key == QLatin1String("delete")) {
        // Only the toolbar asks before deleting; the menu's MnuEditDelete deletes at once.
        if (prompt().message(w, QStringLiteral("Click OK to delete this record. Cancel to abort."),
                             QStringLiteral("Warning! Confirm Delete..."), PromptButtons::OkCancel,
                             PromptIcon::Warning) == PromptAnswer::Ok)
            DeleteNote();
    } else if (key == QLatin1String("cat")) {
        OpenCategoryManager();
    } else if (key == QLatin1String("copy")) {
        CopyText();
        // w is not checked at the top of ToolbarClick, so it is tested here. The window is raised
        // again only when StayOnTopFlag is 1.
        if (state().StayOnTopFlag.toInt() == 1 && w) MakeTopmost(w);
    } else if (key == QLatin1String("paste")) {
        PasteText();
    } else if (key == QLatin1String("print")) {
        // Prints the tools pad page while the pad is visible, otherwise the shown note.
        if (ToolsPadVisible())
            PrintToolsPadPage();
        else
            PrintCurrentNote();
    } else if (key == QLatin1String("find")) {
        SearchFromCommand();
    } else if (key == QLatin1String("reset")) {
        ResetSearch();
    } else if (key == QLatin1String("docs")) {
        OpenFilesArea();
    } else if (key == QLatin1String("links")) {
        OpenLinksArea();
    } else if (key == QLatin1String("tools")) {
        // The "tools" key toggles the pad rather than only showing it, unlike MnuOptionsTools.
        if (ToolsPadVisible())
            HideToolsPad();
        else
            ShowToolsPad();
    }
}

void MenuClick(const QString& item) {
    // Built once, on the first call, and shared by every later call.
    static const QHash<QString, std::function<void()>> actions = {
        {"MnuFileNew", NewFileCommand},
        {"MnuFileOpen", OpenFileCommand},
        {"MnuFileSaveAs", SaveFileAsCommand},
        {"MnuFileInsert", ShowMergePane},
        {"MnuFileImportPaste", ImportPastedText},
        {"MnuFileImportTab", ImportTabFile},
        {"MnuFileExportTab", ExportTabFile},
        {"MnuFilePrint", PrintCurrentNote},
        {"MnuFileExit", [] { if (ConfirmUnsavedEdits()) ExitSequence(true); }},
        {"MnuEditCat", OpenCategoryManager},
        {"MnuEditAdd", AddNote},
        {"MnuEditSave", SaveNote},
        {"MnuEditDelete", DeleteNote},  // the menu does not ask first
        {"MnuEditCopy", CopyText},
        {"MnuEditPaste", PasteText},
        {"MnuEditSearch", SearchFromCommand},
        {"MnuEditReset", ResetSearch},
        {"MnuOptionsPassword", SetPasswordCommand},
        {"MnuOptionsTools", ShowToolsPad},
        {"MnuOptions2Default", DefaultStartupSize},
        {"MnuOptionsView", ShowAppearancePane},
        {"MnuHelpNotes", [] { ShowHelp(QStringLiteral("Kavrix")); }},
        {"MnuHelpExample", OpenExampleFile},
        {"MnuHelpUpdates", CheckForUpdates},
        {"MnuHelpUninstall", [] { ShowHelp(QStringLiteral("uninstalling Kavrix")); }},
        {"MnuHelpLicense", [] { ShowHelp(QStringLiteral("Copyright")); }},
        {"MnuHelpDalvern", VisitMakerSite},
        {"MnuHelpAbout", ShowAbout},
    };
    auto it = actions.find(item);
    // An item name absent from the table does nothing.
    if (it != actions.end()) it.value()();
}

void OpenExampleFile() {
    AppState& s = state();
    s.CurrentFileName = QStringLiteral("Example.kvx");
    // LibraryRoot and the file name are joined with no separator between them, so LibraryRoot must
    // end with its separator.
    s.CurrentFilePath = s.LibraryRoot + QStringLiteral("Example.kvx");
    OpenNoteFile();
}

}  // namespace kavrix
