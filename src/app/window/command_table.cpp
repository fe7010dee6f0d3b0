// The table of the main window's commands: every menu item and toolbar button, one row each
// (what a row holds: command_row.h).
// Rows stand in the order of the menus; a command without a menu item (a toolbar button of its
// own) stands beside the command it goes with. The texts keep the translation context of the
// actions that show them ("kavrix::MainActions").

#include "app/window/command_row.h"

#include "app/commands/attachment_commands.h"
#include "app/commands/exchange_commands.h"
#include "app/commands/file_commands.h"
#include "app/desktop/topmost.h"
#include "app/dialogs/help_window.h"
#include "app/dialogs/password_dialogs.h"
#include "app/settings/appearance.h"
#include "app/window/main_window.h"
#include "exchange/markup_export.h"

namespace kavrix {

namespace {

using enum ReadOnlyRule;
using enum ToolGroup;

// Top-level menus (parent nullptr) go onto the menu bar in this order; a submenu row is placed
// only when buildMenus reaches the first command that lists it. So MnuFileImport lands after Merge
// Conflict Copy, with separator MnuFileBar4 before it, and MnuFileExport follows it. A submenu's
// parent must come earlier in this table, because the lookup only finds parents already built.
constexpr CommandMenu Menus[] = {
    {"MnuFile", nullptr, QT_TRANSLATE_NOOP("kavrix::MainActions", "&File")},
    {"MnuFileImport", "MnuFile", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Import"),
     "MnuFileBar4"},
    {"MnuFileExport", "MnuFile", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Export")},
    {"MnuEdit", nullptr, QT_TRANSLATE_NOOP("kavrix::MainActions", "&Edit")},
    {"MnuOptions", nullptr, QT_TRANSLATE_NOOP("kavrix::MainActions", "&Security")},
    {"MnuOptions2", nullptr, QT_TRANSLATE_NOOP("kavrix::MainActions", "&Options")},
    {"MnuHelp", nullptr, QT_TRANSLATE_NOOP("kavrix::MainActions", "&Help")},
};

// Each run is a lambda without captures, which lets it convert to the plain function pointer
// Command::run and keeps the whole table constexpr; a capturing lambda would not compile here. Row
// order is also menu item order and, through a stable sort, button order inside each toolbar
// group. Rows marked Disabled are switched off by applyReadOnly while the file is read-only;
// DisabledByOwner rows only get their status tip there. A row with neither .own nor .standard keys
// gets no shortcut unless it sets .fallback.
constexpr Command Commands[] = {
    // ---- File ----
    {.id = "MnuFileNew",
     .menu = "MnuFile",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&New File"),
     .keys = {.standard = QKeySequence::New},
     .run = [](MainWindow& w) { w.files().NewFileCommand(); }},
    {.id = "MnuFileOpen",
     .menu = "MnuFile",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Open File"),
     .keys = {.standard = QKeySequence::Open},
     .button = {"open", File, QT_TRANSLATE_NOOP("kavrix::MainActions", "Open Kavrix file")},
     .run = [](MainWindow& w) { w.files().OpenFileCommand(); }},
    {.id = "MnuFileSaveAs",
     .menu = "MnuFile",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Save File As"),
     .run = [](MainWindow& w) { w.files().SaveFileAsCommand(); }},
    {.id = "MnuFileInsert",
     .menu = "MnuFile",
     .barBefore = "MnuFileBar1",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Add Notes From Another Kavrix File"),
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.showRightPane(RightPane::Merge); }},
    // Run by ConflictMerge, which also says when it is available.
    {.id = "MnuFileMergeCopy",
     .menu = "MnuFile",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "Merge &Conflict Copy…"),
     .readOnly = DisabledByOwner},
    {.id = "MnuFileImportPaste",
     .menu = "MnuFileImport",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Paste Copied Text"),
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.exchange().ImportPastedText(); }},
    {.id = "MnuFileImportTab",
     .menu = "MnuFileImport",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Import Tab Delimited File"),
     .run = [](MainWindow& w) { w.exchange().ImportTabFileCommand(); }},
    {.id = "MnuFileExportTab",
     .menu = "MnuFileExport",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Export Tab Delimited File"),
     .run = [](MainWindow& w) { w.exchange().ExportTabFile(); }},
    {.id = "MnuFileExportMarkdown",
     .menu = "MnuFileExport",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Markdown folder…"),
     .run = [](MainWindow& w) { w.exchange().ExportMarkupFolder(MarkupFormat::Markdown); }},
    {.id = "MnuFileExportHtml",
     .menu = "MnuFileExport",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&HTML folder…"),
     .run = [](MainWindow& w) { w.exchange().ExportMarkupFolder(MarkupFormat::Html); }},
    {.id = "MnuFilePrint",
     .menu = "MnuFile",
     .barBefore = "MnuFileBar2",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Print Current Record"),
     .keys = {.standard = QKeySequence::Print},
     .button = {"print", Print, QT_TRANSLATE_NOOP("kavrix::MainActions", "Print")},
     .run = [](MainWindow& w) { w.PrintCommand(); }},
    {.id = "MnuFileExit",
     .menu = "MnuFile",
     .barBefore = "MnuFileBar3",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "E&xit"),
     .keys = {.standard = QKeySequence::Quit, .fallback = Qt::CTRL | Qt::Key_Q},
     .run = [](MainWindow& w) { w.files().ExitCommand(); }},

    // ---- Edit ----
    {.id = "MnuEditCat",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "Category &Manager"),
     .button = {"cat", Categories,
                QT_TRANSLATE_NOOP("kavrix::MainActions", "Open category manager")},
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.OpenCategoryManager(); }},
    {.id = "MnuEditAdd",
     .menu = "MnuEdit",
     .barBefore = "MnuEditBar1",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Add Note"),
     .keys = {.own = {Qt::CTRL | Qt::SHIFT | Qt::Key_N, Qt::Key_Insert}},
     .button = {"add", Note, QT_TRANSLATE_NOOP("kavrix::MainActions", "Add new note")},
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.AddNote(); }},
    {.id = "MnuEditSave",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Save Note"),
     .keys = {.standard = QKeySequence::Save},
     .button = {"save", Note, QT_TRANSLATE_NOOP("kavrix::MainActions", "Save current note")},
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.SaveNote(); }},
    // The menu item deletes at once; the toolbar's button asks first.
    {.id = "MnuEditDelete",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Delete Note"),
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.DeleteNote(); }},
    {.id = "ActDeleteAsk",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "Delete Note"),
     .button = {"delete", Note, QT_TRANSLATE_NOOP("kavrix::MainActions", "Delete current note")},
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.DeleteNoteAfterAsking(); }},
    {.id = "MnuEditUndo",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Undo Delete"),
     .keys = {.standard = QKeySequence::Undo},
     .readOnly = DisabledByOwner,
     .run = [](MainWindow& w) { w.UndoDelete(); }},
    {.id = "MnuEditCopy",
     .menu = "MnuEdit",
     .barBefore = "MnuEditBar2",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Copy"),
     .button = {"copy", Clipboard, QT_TRANSLATE_NOOP("kavrix::MainActions", "Copy")},
     .run =
         [](MainWindow& w) {
             // CopyText runs first.
             w.CopyText();
             // After that, and only while the appearance setting stayOnTop is on, MakeTopmost is
             // applied to the window again; with the setting off, Copy leaves the window's
             // stacking alone.
             if (w.appearance().settings().stayOnTop) MakeTopmost(&w);
         }},
    {.id = "MnuEditPaste",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Paste"),
     .button = {"paste", Clipboard, QT_TRANSLATE_NOOP("kavrix::MainActions", "Paste")},
     .readOnly = Disabled,
     .run = [](MainWindow& w) { w.PasteText(); }},
    {.id = "ActFind",
     .menu = "MnuEdit",
     .barBefore = "MnuEditBar3",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Find"),
     .keys = {.standard = QKeySequence::Find},
     .run = [](MainWindow& w) { w.GoToSearchBox(); }},
    {.id = "MnuEditSearch",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "S&earch"),
     .button = {"find", Search, QT_TRANSLATE_NOOP("kavrix::MainActions", "Search all notes")},
     .run = [](MainWindow& w) { w.SearchFromCommand(); }},
    {.id = "MnuEditReset",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Reset Search"),
     .button = {"reset", Search,
                QT_TRANSLATE_NOOP("kavrix::MainActions", "Reset to original list")},
     .run = [](MainWindow& w) { w.ResetSearch(); }},
    {.id = "ActFindNext",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "Find &Next"),
     .keys = {.own = {Qt::Key_F3}, .standard = QKeySequence::FindNext},
     .run = [](MainWindow& w) { w.FindHit(true); }},
    {.id = "ActFindPrevious",
     .menu = "MnuEdit",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "Find Pre&vious"),
     .keys = {.own = {Qt::SHIFT | Qt::Key_F3}, .standard = QKeySequence::FindPrevious},
     .run = [](MainWindow& w) { w.FindHit(false); }},
    // The attachment areas of the shown note, opened from the toolbar only.
    {.id = "ActAttachFiles",
     .button = {"docs", AttachAndTools, QT_TRANSLATE_NOOP("kavrix::MainActions", "Attach files")},
     .run = [](MainWindow& w) { w.attachmentCommands().OpenFilesArea(); }},
    {.id = "ActAttachLinks",
     .button = {"links", AttachAndTools, QT_TRANSLATE_NOOP("kavrix::MainActions", "Attach links")},
     .run = [](MainWindow& w) { w.attachmentCommands().OpenLinksArea(); }},

    // ---- Security ----
    {.id = "MnuOptionsPassword",
     .menu = "MnuOptions",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Set Password"),
     .readOnly = Disabled,
     .run =
         [](MainWindow& w) {
             // The callback captures w by reference, which is allowed because only the outer
             // lambda must be capture-free; when SetPasswordCommand calls it, the pane already in
             // the right-hand slot is passed to showRightPane again instead of switching panes.
             SetPasswordCommand(&w, w.document(), [&w] { w.showRightPane(w.rightPane()); });
         }},

    // ---- Options ----
    {.id = "MnuOptionsTools",
     .menu = "MnuOptions2",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Tools"),
     .button = {"tools", AttachAndTools, QT_TRANSLATE_NOOP("kavrix::MainActions", "Kavrix Tools")},
     .run =
         [](MainWindow& w) {
             // Toggles: with Tools in the slot the editor comes back, and Editor, Merge or
             // Appearance are replaced by the tools pad, so a second click closes the pad.
             w.showRightPane(w.rightPane() == RightPane::Tools ? RightPane::Editor
                                                               : RightPane::Tools);
         }},
    {.id = "MnuOptions2Default",
     .menu = "MnuOptions2",
     .barBefore = "MnuOptionsBar1",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Default Startup Size"),
     .run = [](MainWindow& w) { w.DefaultStartupSize(); }},
    {.id = "MnuOptionsView",
     .menu = "MnuOptions2",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Change Appearance"),
     .run = [](MainWindow& w) { w.showRightPane(RightPane::Appearance); }},

    // ---- Help ----
    {.id = "MnuHelpNotes",
     .menu = "MnuHelp",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Help With Kavrix"),
     .keys = {.standard = QKeySequence::HelpContents},
     .run = [](MainWindow& w) { ShowHelp(&w, QStringLiteral("Kavrix")); }},
    {.id = "MnuHelpExample",
     .menu = "MnuHelp",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Open Example File"),
     .run = [](MainWindow& w) { w.files().OpenExampleFile(); }},
    {.id = "MnuHelpUpdates",
     .menu = "MnuHelp",
     .barBefore = "MnuHelpBar1",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Check for Updates"),
     .run = [](MainWindow& w) { CheckForUpdates(&w); }},
    {.id = "MnuHelpUninstall",
     .menu = "MnuHelp",
     .barBefore = "MnuHelpBar2",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Uninstall Instructions"),
     .run = [](MainWindow& w) { ShowHelp(&w, QStringLiteral("uninstalling Kavrix")); }},
    {.id = "MnuHelpLicense",
     .menu = "MnuHelp",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "View &License Agreement"),
     .run = [](MainWindow& w) { ShowHelp(&w, QStringLiteral("Copyright")); }},
    // The text is followed by the host of the maker's site ("&Visit example.org").
    {.id = "MnuHelpDalvern",
     .menu = "MnuHelp",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&Visit "),
     .run = [](MainWindow& w) { VisitMakerSite(&w); }},
    {.id = "MnuHelpAbout",
     .menu = "MnuHelp",
     .barBefore = "MnuBar3",
     .text = QT_TRANSLATE_NOOP("kavrix::MainActions", "&About Kavrix"),
     .run = [](MainWindow& w) { ShowAbout(&w); }},
};

}  // namespace

// A span over the static table; it stays valid for the whole run and keeps the table's order.
std::span<const Command> mainCommands() {
    return Commands;
}

// The menus' span in Menus order: top-level menus left to right, each submenu after its parent.
std::span<const CommandMenu> mainMenus() {
    return Menus;
}

// Linear scan with an exact, case-sensitive comparison against each Latin-1 id, where the first
// matching row wins; "MnuEditSave" returns the Save Note row and "mnueditsave" returns nullptr.
const Command* commandNamed(QStringView id) {
    for (const Command& c : Commands)
        if (id == QLatin1StringView(c.id)) return &c;
    return nullptr;
}

// Rows without a button have key nullptr and are skipped before comparing; "add" yields the
// MnuEditAdd row, and "delete" yields ActDeleteAsk, not MnuEditDelete.
const Command* commandOfButton(QStringView key) {
    for (const Command& c : Commands)
        if (c.button.key && key == QLatin1StringView(c.button.key)) return &c;
    return nullptr;
}

// The order of the three steps decides which key the menu item shows: own keys first, then
// standard bindings not yet in the list, then the fallback only if the list is still empty.
QList<QKeySequence> shortcutsOf(const CommandKeys& keys) {
    QList<QKeySequence> out;
    // An unset own slot is a default QKeyCombination whose key is Qt::Key_unknown, so rows with
    // one or no own key add no empty sequence.
    for (QKeyCombination k : keys.own)
        if (k.key() != Qt::Key_unknown) out << QKeySequence(k);
    // Example for Find Next (own F3, standard FindNext): if the platform binds FindNext to F3 and
    // Ctrl+G, F3 is already present and skipped, giving F3, Ctrl+G. UnknownKey has no bindings, so
    // rows without .standard add nothing here.
    for (const QKeySequence& k : QKeySequence::keyBindings(keys.standard))
        if (!out.contains(k)) out << k;
    // Exit has standard Quit and fallback Ctrl+Q: where the platform gives Quit no binding the
    // list is only Ctrl+Q, and where it gives one the fallback is left out.
    if (out.isEmpty() && keys.fallback.key() != Qt::Key_unknown) out << QKeySequence(keys.fallback);
    return out;
}

}  // namespace kavrix
