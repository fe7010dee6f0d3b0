// The main toolbar and menu bar: positions, keys, tool tips and captions, and the commands of
// the Help menu and the search box.

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/dialogs/help_window.h"
#include "app/panes/panes.h"
#include "app/settings/registry.h"
#include "app/window/main_window.h"
#include "kavrix_version.h"
#include "note_fixtures.h"
#include "scripted_prompt.h"
#include "test_env.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

// Once it is registered with QDesktopServices::setUrlHandler for "https", it takes the place of
// the desktop's URL opener, so a test can count what would have opened without starting a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Holds every URL handed to open, in the order received. Nothing clears it, so each test makes
    // its own catcher.
    QList<QUrl> opened;
  public slots:
    // setUrlHandler reaches this slot by its name as a string, so renaming it makes the catch stop
    // silently.
    void open(const QUrl& url) { opened << url; }
};

class TestCommands : public QObject {
    Q_OBJECT
  private slots:

    void toolbarPositions() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        QStringList keys, tips;
        // Walks the toolbar's actions in order. A separator becomes "|", the search label and box
        // are named by object name, and every other action by its data key, with its tool tip
        // collected in a second list.
        for (QAction* a : w.findChild<QToolBar*>("asxToolbar1")->actions()) {
            if (a->isSeparator()) {
                keys << "|";
                continue;
            }
            // widgetForAction also returns the tool button of a plain action, so only the label
            // and the text box are picked out, by identity.
            if (QWidget* widget = w.findChild<QToolBar*>("asxToolbar1")->widgetForAction(a)) {
                if (widget == w.findChild<QToolBar*>("asxToolbar1")->findChild<QLabel*>("Label2") ||
                    widget == w.findChild<QLineEdit*>("Text4")) {
                    keys << widget->objectName();
                    continue;
                }
            }
            // Only command buttons add a tip, so the tips list has 13 entries against the 21 keys.
            keys << a->data().toString();
            tips << a->toolTip();
            // Each command button must have an icon; the key in the failure message names the one
            // without.
            QVERIFY2(!a->icon().isNull(), qPrintable(a->data().toString()));
        }
        // Comparing whole lists checks order and separators together, so moving, adding or
        // removing a button fails here.
        QCOMPARE(keys, QStringList({"open",  "|",    "add",   "save", "delete", "|",     "cat",
                                    "|",     "copy", "paste", "|",    "Label2", "Text4", "find",
                                    "reset", "|",    "print", "|",    "docs",   "links", "tools"}));
        QCOMPARE(tips, QStringList({"Open Kavrix file", "Add new note", "Save current note",
                                    "Delete current note", "Open category manager", "Copy", "Paste",
                                    "Search all notes", "Reset to original list", "Print",
                                    "Attach files", "Attach links", "Kavrix Tools"}));
        QCOMPARE(w.findChild<QToolBar*>("asxToolbar1")->findChild<QLabel*>("Label2")->text(),
                 QString("Search"));
    }

    void menuCaptions() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        QStringList menus;
        // The top-level menus in bar order, each caption keeping the & that marks its access key.
        for (QAction* a : w.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&Edit", "&Security", "&Options", "&Help"}));
        const QList<QPair<QString, QString>> items = {
            {"MnuFileNew", "&New File"},
            {"MnuFileOpen", "&Open File"},
            {"MnuFileSaveAs", "&Save File As"},
            {"MnuFileInsert", "&Add Notes From Another Kavrix File"},
            {"MnuFileImportPaste", "&Paste Copied Text"},
            {"MnuFileImportTab", "&Import Tab Delimited File"},
            {"MnuFileExportTab", "&Export Tab Delimited File"},
            {"MnuFilePrint", "&Print Current Record"},
            {"MnuFileExit", "E&xit"},
            {"MnuEditCat", "Category &Manager"},
            {"MnuEditAdd", "&Add Note"},
            {"MnuEditSave", "&Save Note"},
            {"MnuEditDelete", "&Delete Note"},
            {"MnuEditCopy", "&Copy"},
            {"MnuEditPaste", "&Paste"},
            {"MnuEditSearch", "S&earch"},
            {"MnuEditReset", "&Reset Search"},
            {"MnuOptionsPassword", "&Set Password"},
            {"MnuOptionsTools", "&Tools"},
            {"MnuOptions2Default", "&Default Startup Size"},
            {"MnuOptionsView", "&Change Appearance"},
            {"MnuHelpNotes", "&Help With Kavrix"},
            {"MnuHelpExample", "&Open Example File"},
            {"MnuHelpUpdates", "&Check for Updates"},
            {"MnuHelpUninstall", "&Uninstall Instructions"},
            {"MnuHelpLicense", "View &License Agreement"},
            {"MnuHelpAbout", "&About Kavrix"},
        };
        // Each item is looked up by object name through menuAction. A missing item fails with its
        // name before any caption is compared.
        for (const auto& [name, caption] : items) {
            QAction* a = w.menuAction(name);
            QVERIFY2(a, qPrintable(name));
            QCOMPARE(a->text(), caption);
        }
    }

    // Within each menu, and among the menus of the bar, no two items share an access key, so
    // Alt and one letter always reach one item at once.
    void accessKeysAreUnique_data() {
        QTest::addColumn<QString>("menu");  // object name; empty for the menu bar
        // The empty name stands for the menu bar's own top-level entries.
        QTest::newRow("menu bar") << QString();
        for (const char* m : {"MnuFile", "MnuFileImport", "MnuFileExport", "MnuEdit", "MnuOptions",
                              "MnuOptions2", "MnuHelp"})
            QTest::newRow(m) << QString(m);
    }
    void accessKeysAreUnique() {
        QFETCH(QString, menu);
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        QList<QAction*> actions = w.menuBar()->actions();
        if (!menu.isEmpty()) {
            // findChild searches all descendants by default, so submenus such as MnuFileImport are
            // found from the menu bar.
            auto* m = w.menuBar()->findChild<QMenu*>(menu);
            QVERIFY2(m, qPrintable(menu));
            actions = m->actions();
        } else {
            // Every menu of the window is a row of this table.
            QStringList all;
            // std::function lets the lambda call itself, so submenus at any depth add their names.
            std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) {
                for (QAction* a : list)
                    if (QMenu* m = a->menu()) {
                        all << m->objectName();
                        walk(m->actions());
                    }
            };
            walk(actions);
            all.sort();
            QStringList rows = {"MnuEdit", "MnuFile",    "MnuFileExport", "MnuFileImport",
                                "MnuHelp", "MnuOptions", "MnuOptions2"};
            // A menu added to the window without a row in the data table fails here, and the
            // message lists the menus found.
            QVERIFY2(all == rows, qPrintable(all.join(" ")));
        }
        QHash<QKeySequence, QString> seen;
        for (QAction* a : actions) {
            // Hidden items are skipped, so an item hidden at the moment may share a key with a
            // visible one.
            if (a->isSeparator() || !a->isVisible()) continue;
            // QKeySequence::mnemonic gives Alt plus the letter after the single &: "E&xit" yields
            // Alt+X. A caption without & yields an empty sequence.
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(a->text() + " has no access key"));
            // seen maps each key to the first caption that took it, so the message names both
            // items.
            QVERIFY2(!seen.contains(key),
                     qPrintable(a->text() + " and " + seen.value(key) + " share an access key"));
            seen.insert(key, a->text());
        }
        // Keeps a row from passing with nothing checked when every item is hidden or a separator.
        QVERIFY(seen.size() >= 1);
    }

    // The help shows its topic beside the main window, which stays as it was (minimised, it
    // could seem gone under a desktop without a task bar), also after the help closes.
    void helpOpensTopicAndKeepsTheWindow_data() {
        QTest::addColumn<QString>("item");  // a menu item, or "F1" for the key
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("help") << "MnuHelpNotes"
                              << "kavrix.html" << false;
        QTest::newRow("F1") << "F1"
                            << "kavrix.html" << false;
        QTest::newRow("F1, maximised") << "F1"
                                       << "kavrix.html" << true;
        QTest::newRow("uninstall") << "MnuHelpUninstall"
                                   << "uninstalling.html" << false;
        QTest::newRow("license") << "MnuHelpLicense"
                                 << "copyright.html" << false;
    }
    void helpOpensTopicAndKeepsTheWindow() {
        QFETCH(QString, item);
        QFETCH(QString, page);
        QFETCH(bool, maximised);
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        // Maximising before showActive makes `before` hold the maximised state, which must survive
        // the help.
        if (maximised) w.showMaximized();
        QVERIFY(fx.showActive());
        // Recorded only after the window is shown and active, so the later comparisons measure the
        // help command alone.
        const Qt::WindowStates before = w.windowState();
        if (item == "F1")
            QTest::keyClick(&w, Qt::Key_F1);
        else
            w.menuAction(item)->trigger();
        HelpWindow* h = helpWindow();
        QVERIFY(h->isVisible());
        // Only the file name of the shown source is compared, not the folder it came from.
        QCOMPARE(child<QTextBrowser>(h, "HelpBrowser")->source().fileName(), page);
        // The page must have loaded with some text, not merely been named as the source.
        QVERIFY(!child<QTextBrowser>(h, "HelpBrowser")->toPlainText().trimmed().isEmpty());
        QCOMPARE(w.windowState(), before);
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
        h->close();
        // Lets the close and any state change it causes go through before the window is checked
        // again.
        QApplication::processEvents();
        QCOMPARE(w.windowState(), before);
        QVERIFY(w.isVisible());
    }

    // A page in the user's language when its folder has one; English otherwise.
    void helpPageInTheUsersLanguage_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("page");
        // "pt-BR" finds the folder pt_BR, so the region is tried before the language and the
        // hyphen becomes an underscore. "de-AT" has no folder of its own, so it falls back to de.
        QTest::newRow("region first") << QStringList{"pt-BR", "pt"} << "pt_BR/kavrix.html";
        QTest::newRow("language alone") << QStringList{"de-AT", "de"} << "de/kavrix.html";
        QTest::newRow("no such folder") << QStringList{"fi-FI", "fi"} << "kavrix.html";
        // fr exists but holds only index.html, so the English page is chosen.
        QTest::newRow("page missing there") << QStringList{"fr"} << "kavrix.html";
        // Languages are tried in the order given; English comes first here, so the base page wins
        // over de.
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "kavrix.html";
        // Names with path parts are refused rather than followed out of, or back into, the help
        // folder.
        QTest::newRow("a path is no language") << QStringList{"../de", "de/.."} << "kavrix.html";
        QTest::newRow("none") << QStringList{} << "kavrix.html";
    }
    void helpPageInTheUsersLanguage() {
        QFETCH(QStringList, languages);
        QFETCH(QString, page);
        QTemporaryDir dir;
        // The files stay empty, since only the returned path is compared.
        for (const char* f :
             {"kavrix.html", "de/kavrix.html", "pt_BR/kavrix.html", "fr/index.html"}) {
            const QString path = dir.filePath(f);
            // The language folder is made first, because QFile does not create folders.
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(localizedHelpPage(dir.path(), "kavrix.html", languages), dir.filePath(page));
    }

    void aboutShowsVersionAndClosesOnClick() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        w.menuAction("MnuHelpAbout")->trigger();
        auto* about = w.findChild<AboutWindow*>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        // "Version " KAVRIX_VERSION joins two adjacent string literals, so the macro must expand
        // to a string literal.
        QCOMPARE(child<QLabel>(about, "Label2")->text(), QString("Version " KAVRIX_VERSION));
        QCOMPARE(child<QLabel>(about, "Label1")->text(), QString("Kavrix"));
        QVERIFY(!child<QLabel>(about, "Image1")->pixmap().isNull());
        // QPointer turns null if the about window is deleted, so the final check holds whether the
        // click hides it or destroys it.
        QPointer<AboutWindow> guard(about);
        QTest::mouseClick(child<QLabel>(about, "Image1"), Qt::LeftButton);
        // QTRY_VERIFY polls until its timeout, since the close may go through the event loop.
        QTRY_VERIFY(!guard || !guard->isVisible());
    }

    void updatesWithoutUpdaterExplain() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        w.menuAction("MnuHelpUpdates")->trigger();
        // ScriptedPrompt records the message instead of showing a box; lastText is the latest one.
        QVERIFY(prompt.lastText().contains("package manager"));
        // The trailing ". " pins the version as a whole, so a longer version sharing the same
        // prefix would not match.
        QVERIFY(prompt.lastText().contains("Kavrix " KAVRIX_VERSION ". "));
        QVERIFY(prompt.lastText().contains(".deb"));
    }

    // The Help menu starts no program, whatever lies beside this one (a program named "update"
    // here), and leaves the working folder as it was; Check for Updates tells the version and
    // that updates come with the package manager, and leaves the window as it is.
    void helpStartsNoProgramAndKeepsTheWorkingFolder_data() {
        QTest::addColumn<QString>("item");  // a menu item, or "F1" for the key
        QTest::newRow("help") << "MnuHelpNotes";
        QTest::newRow("F1") << "F1";
        QTest::newRow("uninstall") << "MnuHelpUninstall";
        QTest::newRow("license") << "MnuHelpLicense";
        QTest::newRow("updates") << "MnuHelpUpdates";
        QTest::newRow("web site") << "MnuHelpDalvern";
    }
    void helpStartsNoProgramAndKeepsTheWorkingFolder() {
        QFETCH(QString, item);
        WindowFixture fx;
        TestEnv& env = fx.env;
        ScriptedPrompt& prompt = fx.prompt;
        UrlCatcher catcher;
        // The catcher takes any https address the web site row opens, so no browser starts.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        const QString marker = env.path("update-ran");
        // The fake program sits beside the test binary under the name "update".
        const QString updater = QCoreApplication::applicationDirPath() + "/update";
        // The test refuses to run over an existing file, which the guard would otherwise delete.
        QVERIFY(!QFile::exists(updater));
        {
            QFile script(updater);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // When run, the script writes the marker into the test environment; the marker's path
            // is single-quoted for the shell.
            script.write("#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n");
        }
        // Without the owner execute bit, a started script would fail and leave no marker, and the
        // row would pass for the wrong reason.
        QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString workingFolder = QDir::currentPath();
        // The guard restores the working folder, removes the script, drops the handler and hides
        // the help, even when a QVERIFY returns early.
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(workingFolder);
            QFile::remove(updater);
            QDesktopServices::unsetUrlHandler("https");
            helpWindow()->hide();
        });

        MainWindow& w = fx.w;
        w.load(QString());
        // Taken after load, so only a change made by the command itself is caught.
        const QString here = QDir::currentPath();
        if (item == "F1") {
            QVERIFY(fx.showActive());
            QTest::keyClick(&w, Qt::Key_F1);
            QVERIFY(helpWindow()->isVisible());
        } else {
            w.menuAction(item)->trigger();
        }
        // Time for a program, had one been started, to leave its mark.
        QTest::qWait(500);
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(QDir::currentPath(), here);
        if (item == "MnuHelpUpdates") {
            QVERIFY(prompt.lastText().contains("Kavrix " KAVRIX_VERSION ". "));
            QVERIFY(prompt.lastText().contains("package manager"));
            QVERIFY(!(w.windowState() & Qt::WindowMinimized));
        }
    }

    // The maker's web site is offered only when one is set; no stand-in address is shown.
    void webSiteItemOnlyWhenASiteIsSet_data() {
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none set") << QString() << false << QString();
        QTest::newRow("blank") << QString("  ") << false << QString();
        QTest::newRow("set") << QString("https://notes.example.org/kavrix/") << true
                             << QString("&Visit notes.example.org");
    }
    void webSiteItemOnlyWhenASiteIsSet() {
        QFETCH(QString, site);
        QFETCH(bool, shown);
        QFETCH(QString, caption);
        TestEnv env;
        // The blank row's two spaces are not empty, so they are written and must count as unset.
        if (!site.isEmpty())
            QVERIFY(WriteRegValue(HKEY_CURRENT_USER, "Software\\Kavrix\\Maker", "Site", site));
        ScriptedPrompt prompt;
        // The value is written before the window is made and loaded.
        MainWindow w;
        w.load(QString());
        QAction* visit = w.menuAction("MnuHelpDalvern");
        QVERIFY(visit);
        QCOMPARE(visit->isVisible(), shown);
        if (shown) QCOMPARE(visit->text(), caption);
        // Asked anyway (a script, a stale shortcut), no site opens nothing and leaves the window.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        // QAction::trigger still emits triggered for an enabled action that is hidden, so this
        // reaches the handler as a script would.
        visit->trigger();
        QDesktopServices::unsetUrlHandler("https");
        // One URL when a site is set, none otherwise.
        QCOMPARE(catcher.opened.size(), shown ? 1 : 0);
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
    }

    void webSiteOpensOnlyTheWebAddress() {
        WindowFixture fx;
        QVERIFY(WriteRegValue(HKEY_CURRENT_USER, "Software\\Kavrix\\Maker", "Site",
                              "https://www.example.com/kavrix/"));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        MainWindow& w = fx.w;
        w.load(QString());
        w.menuAction("MnuHelpDalvern")->trigger();
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.opened.size(), 1);
        // Only the host is compared; the path of the opened URL is not checked.
        QCOMPARE(catcher.opened.first().host(), QString("www.example.com"));
        // The window stays as it is while the browser shows the site.
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));
    }

    void openExampleFile() {
        WindowFixture fx(noFileNamed);
        MainWindow& w = fx.w;
        w.menuAction("MnuHelpExample")->trigger();
        QCOMPARE(w.windowTitle(), QString("Kavrix - Example.kvx"));
        // More than three entries shows that the full example file was opened.
        QVERIFY(listPane(w)->findChild<SimpleCombo*>("Combo1")->listCount() > 3);
    }

    void openExampleFileWhenRemovedCreatesIt() {
        WindowFixture fx(noFileNamed);
        auto [env, prompt, w] = fx.parts();
        // The example is removed from the library so that the command has to write it anew.
        QFile::remove(env.library() + "Example.kvx");
        w.menuAction("MnuHelpExample")->trigger();
        QCOMPARE(w.windowTitle(), QString("Kavrix - Example.kvx"));
        QVERIFY(QFile::exists(env.library() + "Example.kvx"));
        // The file written anew lists exactly one entry.
        QCOMPARE(listPane(w)->findChild<SimpleCombo*>("Combo1")->listCount(), 1);
    }
};

// QTEST_MAIN makes the QApplication the widgets need and runs each private slot. The moc include
// supplies the Q_OBJECT code for both classes defined in this file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
