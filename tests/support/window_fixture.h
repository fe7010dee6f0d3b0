#pragma once
// The main window as the tests build it: in a private home, with every dialog scripted,
// optionally open on a note file of the test's own; and the ways a test reaches the window's
// panes and controls, by their object names as a user's tools would.

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <tuple>

#include "app/window/main_window.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "test_env.h"

namespace kavrix {
class NoteListPane;
class CategoryPane;
class MergePane;
class AppearancePane;
class NoteEditorPane;
}  // namespace kavrix

class QPushButton;

namespace kavrix::test {

// The child of `parent` with this object name and type. A missing one fails the running test
// (its message names the control) and gives nullptr.
template <class T>
T* child(const QObject* parent, const QString& name) {
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control \"%1\" of that kind").arg(name)),
                     __FILE__, __LINE__);
    return found;
}

// The main window's panes.
NoteListPane* listPane(const MainWindow& w);          // the note list
CategoryPane* categoryPane(const MainWindow& w);      // the category tree
NoteEditorPane* editorPane(const MainWindow& w);      // the note editor
MergePane* mergePane(const MainWindow& w);            // notes from another file
AppearancePane* appearancePane(const MainWindow& w);  // the appearance options

// The texts the notice bar inside the window shows, top to bottom (none while it is hidden).
QStringList notices(const MainWindow& w);
// The button of the shown notice whose text starts with `text`; nullptr when none offers one.
QPushButton* noticeButton(const MainWindow& w, const QString& text);

// Asks WindowFixture to start the window as the program starts with no file named on its
// command line: on the file it had open last, else on the temporary file.
inline constexpr struct NoFileNamed {
} noFileNamed{};

// A main window in a private home. The window is built but not loaded; open(), the
// notes-taking constructor or the noFileNamed one loads it. A test takes the parts it works
// with by their usual names:
//     WindowFixture fx({{"Alpha", "a"}});
//     auto [env, prompt, w] = fx.parts();
struct WindowFixture {
    TestEnv env;
    ScriptedPrompt prompt;
    QString path;  // the open note file, once there is one
    MainWindow w;

    WindowFixture() = default;
    // Writes `notes` (header count `count`, or the notes' own when -1) into the library as
    // `fileName` and opens the window on it.
    explicit WindowFixture(const QList<FixtureNote>& notes, qint16 count = -1,
                           const QString& fileName = QStringLiteral("Work.kvx"));
    explicit WindowFixture(NoFileNamed);
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    // Writes the note file as above without opening it; its path.
    QString writeFile(const QList<FixtureNote>& notes, qint16 count = -1,
                      const QString& fileName = QStringLiteral("Work.kvx"));
    // Loads the window on `file` (the start-up with it as the command line).
    void open(const QString& file);

    // The private home, the scripted dialogs and the window.
    std::tuple<TestEnv&, ScriptedPrompt&, MainWindow&> parts() { return {env, prompt, w}; }
    // Shows the window and makes it the active one, as it is when the user types into it;
    // false when it did not become active.
    [[nodiscard]] bool showActive();

    NoteListPane* list() const { return listPane(w); }
    CategoryPane* categories() const { return categoryPane(w); }
    NoteEditorPane* editor() const { return editorPane(w); }
};

}  // namespace kavrix::test
