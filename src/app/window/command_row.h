#pragma once
// What a row of the command table is. The table (command_table.cpp) holds every command of the
// main window, one row each: the object name of its action (settings, tests and a user's
// automation know the command by it), its text, keys, place in the menus and on the toolbar,
// whether a file open read-only disables it, and what it runs. MainActions builds the actions,
// the menus and the toolbar from the rows; MainWindow runs them. A new command is one row
// there and its handler.

#include <QKeySequence>
#include <QStringView>
#include <span>

namespace kavrix {

class MainWindow;

// A command's keys: its own (the first is the one its menu item shows), then the platform's
// standard keys for `standard` that are not among them; `fallback` when that leaves none.
struct CommandKeys {
    QKeyCombination own[2] = {};
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    QKeyCombination fallback = {};
};

// The groups of buttons on the main toolbar, left to right, with a separator between two
// groups. The search group opens with the search label and box.
enum class ToolGroup { File, Note, Categories, Clipboard, Search, Print, AttachAndTools };

struct ToolButton {
    // The button's key (ToolbarClick("add")), which also names its icon; nullptr: no button.
    const char* key = nullptr;
    ToolGroup group = ToolGroup::File;  // within its group the buttons keep the rows' order
    const char* tip = nullptr;          // its tool tip; also its text when the row has none
};

enum class ReadOnlyRule {
    Runs,      // a file open read-only leaves the command as it is
    Disabled,  // disabled while the file is read-only, its status tip saying why
    // Disabled while read-only by what also decides when else it is available (Undo Delete:
    // while a deleted note can come back); it starts disabled, and the window gives it the
    // status tip that says why.
    DisabledByOwner,
};

struct Command {
    const char* id;                   // the action's object name ("MnuEditSave")
    const char* menu = nullptr;       // the menu it stands in, by object name; nullptr: none
    const char* barBefore = nullptr;  // the separator line before it in its menu (object name)
    // Its text, marked as QT_TRANSLATE_NOOP("kavrix::MainActions", "...") to be translated.
    const char* text = nullptr;
    CommandKeys keys = {};
    ToolButton button = {};
    ReadOnlyRule readOnly = ReadOnlyRule::Runs;
    // What it runs; nullptr when another owner takes the action (Merge Conflict Copy).
    void (*run)(MainWindow&) = nullptr;
};

// A menu of the menu bar (`parent` nullptr), or a submenu, which takes its place in its parent
// where the first command in it comes in the table.
struct CommandMenu {
    const char* id;
    const char* parent;
    const char* text;  // QT_TRANSLATE_NOOP("kavrix::MainActions", "...")
    const char* barBefore = nullptr;
};

// Every command of the main window, in the order of its menus (and within each group of the
// toolbar), and the menus, the menu bar's from left to right.
std::span<const Command> mainCommands();
std::span<const CommandMenu> mainMenus();

// The row with this object name, or with this toolbar key; nullptr when there is none.
const Command* commandNamed(QStringView id);
const Command* commandOfButton(QStringView key);
// A row's keys on this platform, the one its menu item shows first.
QList<QKeySequence> shortcutsOf(const CommandKeys& keys);

}  // namespace kavrix
