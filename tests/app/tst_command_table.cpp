// The command table against the window built from it: every row is one action, standing in
// the menu and on the toolbar its row names, with its row's text, keys and tip, and a file
// open read-only disables it exactly when its row says so.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "app/document/note_document.h"
#include "app/window/command_row.h"
#include "app/window/main_window.h"
#include "store/note_file_lock.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// The menu each action of the menu bar stands in (by object name), walking from the bar down.
QHash<QAction*, QString> menuPlaces(const MainWindow& w) {
    QHash<QAction*, QString> places;
    std::function<void(const QList<QAction*>&, const QString&)> walk =
        [&](const QList<QAction*>& actions, const QString& menu) {
            for (QAction* a : actions) {
                places.insert(a, menu);
                if (QMenu* sub = a->menu()) walk(sub->actions(), sub->objectName());
            }
        };
    walk(w.menuBar()->actions(), QString());
    return places;
}

// The item before `a` in its menu; nullptr when `a` comes first.
QAction* itemBefore(const QMenu* menu, const QAction* a) {
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(a);
    return at > 0 ? items.at(at - 1) : nullptr;
}

QToolBar* mainToolbar(const MainWindow& w) {
    return child<QToolBar>(&w, QStringLiteral("asxToolbar1"));
}

void addRowPerCommand() {
    QTest::addColumn<QString>("id");
    for (const Command& c : mainCommands()) QTest::newRow(c.id) << QString::fromLatin1(c.id);
}

// Whether each command's action is enabled, and its status tip.
struct CommandStates {
    QHash<QString, bool> enabled;
    QHash<QString, QString> tips;
};
CommandStates statesOf(const MainWindow& w) {
    CommandStates s;
    for (const Command& c : mainCommands()) {
        QAction* a = w.menuAction(QLatin1String(c.id));
        if (!a) continue;
        s.enabled.insert(c.id, a->isEnabled());
        s.tips.insert(c.id, a->statusTip());
    }
    return s;
}

}  // namespace

class TestCommandTable : public QObject {
    Q_OBJECT
    // One window, open on a note file, for the rows to be looked up in.
    std::unique_ptr<WindowFixture> fx_;

  private slots:
    void initTestCase() {
        fx_ = std::make_unique<WindowFixture>(QList<FixtureNote>{{"First", "one"}});
        QVERIFY(fx_->w.document().CurrentRecord() > 0);
    }

    void rowStandsWhereItSays_data() { addRowPerCommand(); }
    void rowStandsWhereItSays() {
        QFETCH(QString, id);
        const MainWindow& w = fx_->w;
        const Command* c = commandNamed(id);
        QVERIFY(c);
        const QList<QAction*> found = w.findChildren<QAction*>(id);
        QCOMPARE(found.size(), 1);
        QAction* a = found.first();
        QCOMPARE(w.menuAction(id), a);

        // Its menu, reached from the menu bar, or none.
        const QHash<QAction*, QString> places = menuPlaces(w);
        QCOMPARE(places.value(a), QString::fromLatin1(c->menu));
        if (c->menu) {
            const QAction* before = itemBefore(w.menuBar()->findChild<QMenu*>(c->menu), a);
            const bool bar = before && before->isSeparator();
            QCOMPARE(bar, c->barBefore != nullptr);
            if (bar) QCOMPARE(before->objectName(), QString::fromLatin1(c->barBefore));
        }

        // Its button, or none.
        QToolBar* toolbar = mainToolbar(w);
        QCOMPARE(toolbar->actions().contains(a), c->button.key != nullptr);
        if (c->button.key) {
            const QString key = QString::fromLatin1(c->button.key);
            QCOMPARE(w.toolbarAction(key), a);
            QCOMPARE(a->data().toString(), key);
            QCOMPARE(a->toolTip(), QString::fromUtf8(c->button.tip));
            QVERIFY(!a->icon().isNull());
            QVERIFY(toolbar->widgetForAction(a));
        }

        // Its text (the button's tip when the row has none), and its keys: its own first, the
        // first the one its menu item shows.
        QCOMPARE(a->text(), QString::fromUtf8(c->text ? c->text : c->button.tip));
        QVERIFY(!a->text().isEmpty());
        QCOMPARE(a->shortcuts(), shortcutsOf(c->keys));
        if (c->keys.own[0].key() != Qt::Key_unknown)
            QCOMPARE(a->shortcut(), QKeySequence(c->keys.own[0]));
        // A row runs something, unless its action is another owner's.
        QVERIFY(c->run || c->readOnly == ReadOnlyRule::DisabledByOwner);
    }

    // The menus of the table are the window's: each once, with its text, in its parent (the
    // menu bar's in the table's order), after its separator line.
    void menusStandWhereTheySay() {
        const MainWindow& w = fx_->w;
        const QHash<QAction*, QString> places = menuPlaces(w);
        QStringList bar;
        for (const CommandMenu& m : mainMenus()) {
            const QList<QMenu*> found = w.menuBar()->findChildren<QMenu*>(m.id);
            QVERIFY2(found.size() == 1, m.id);
            QMenu* menu = found.first();
            QCOMPARE(menu->title(), QString::fromUtf8(m.text));
            // A submenu's item is named as the submenu is.
            if (m.parent) QCOMPARE(menu->menuAction()->objectName(), QString::fromLatin1(m.id));
            QCOMPARE(places.value(menu->menuAction(), QStringLiteral("?")),
                     QString::fromLatin1(m.parent));
            if (!m.parent) bar << m.id;
            if (m.barBefore) {
                const QAction* before =
                    itemBefore(w.menuBar()->findChild<QMenu*>(m.parent), menu->menuAction());
                QVERIFY2(before && before->isSeparator(), m.id);
                QCOMPARE(before->objectName(), QString::fromLatin1(m.barBefore));
            }
        }
        QStringList shown;
        for (QAction* a : w.menuBar()->actions()) shown << a->menu()->objectName();
        QCOMPARE(shown, bar);
    }

    // Each menu's items and separator lines, top to bottom, by object name.
    void menusKeepTheirItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "MnuFile"
                              << QStringList{"MnuFileNew",  "MnuFileOpen",   "MnuFileSaveAs",
                                             "MnuFileBar1", "MnuFileInsert", "MnuFileMergeCopy",
                                             "MnuFileBar4", "MnuFileImport", "MnuFileExport",
                                             "MnuFileBar2", "MnuFilePrint",  "MnuFileBar3",
                                             "MnuFileExit"};
        QTest::newRow("File > Import")
            << "MnuFileImport" << QStringList{"MnuFileImportPaste", "MnuFileImportTab"};
        QTest::newRow("File > Export")
            << "MnuFileExport"
            << QStringList{"MnuFileExportTab", "MnuFileExportMarkdown", "MnuFileExportHtml"};
        QTest::newRow("Edit") << "MnuEdit"
                              << QStringList{"MnuEditCat",   "MnuEditBar1",   "MnuEditAdd",
                                             "MnuEditSave",  "MnuEditDelete", "MnuEditUndo",
                                             "MnuEditBar2",  "MnuEditCopy",   "MnuEditPaste",
                                             "MnuEditBar3",  "ActFind",       "MnuEditSearch",
                                             "MnuEditReset", "ActFindNext",   "ActFindPrevious"};
        QTest::newRow("Security") << "MnuOptions" << QStringList{"MnuOptionsPassword"};
        QTest::newRow("Options") << "MnuOptions2"
                                 << QStringList{"MnuOptionsTools", "MnuOptionsBar1",
                                                "MnuOptions2Default", "MnuOptionsView"};
        QTest::newRow("Help") << "MnuHelp"
                              << QStringList{"MnuHelpNotes",   "MnuHelpExample", "MnuHelpBar1",
                                             "MnuHelpUpdates", "MnuHelpBar2",    "MnuHelpUninstall",
                                             "MnuHelpLicense", "MnuHelpDalvern", "MnuBar3",
                                             "MnuHelpAbout"};
    }
    void menusKeepTheirItems() {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QMenu* m = fx_->w.menuBar()->findChild<QMenu*>(menu);
        QVERIFY(m);
        QStringList shown;
        for (QAction* a : m->actions()) shown << a->objectName();
        QCOMPARE(shown, items);
    }

    // No key runs two commands.
    void everyKeyRunsOneCommand() {
        QHash<QKeySequence, QString> owner;
        for (const Command& c : mainCommands())
            for (const QKeySequence& k : fx_->w.menuAction(QLatin1String(c.id))->shortcuts()) {
                QVERIFY2(!owner.contains(k), qPrintable(k.toString() + " runs " + owner.value(k) +
                                                        " and " + QLatin1String(c.id)));
                owner.insert(k, QLatin1String(c.id));
            }
    }

    // The same notes open for changes, then read-only (another window holds the file), then
    // for changes again: a row that a read-only file disables is disabled, and says why, exactly
    // while the file is read-only; every other row is as it was with the file open for changes.
    void readOnlyDisablesWhatTheRowSays() {
        WindowFixture fx;
        MainWindow& w = fx.w;
        const QList<FixtureNote> notes = {{"First", "one"}, {"Second", "two"}};
        fx.open(fx.writeFile(notes, -1, QStringLiteral("Mine.kvx")));
        QVERIFY(!w.document().readOnly());
        QVERIFY(w.document().CurrentRecord() > 0);
        const CommandStates writable = statesOf(w);

        const QString busy = fx.writeFile(notes, -1, QStringLiteral("Busy.kvx"));
        auto otherWindow = NoteFileLock::acquireExclusive(busy);
        QVERIFY(otherWindow);
        fx.prompt.answers = {PromptAnswer::Yes};
        fx.prompt.fileNames = {busy};
        w.menuAction(QStringLiteral("MnuFileOpen"))->trigger();
        QVERIFY(w.document().readOnly());
        QVERIFY(w.document().CurrentRecord() > 0);
        QTest::qWait(0);  // the owners that are told once the window has settled
        const CommandStates readOnly = statesOf(w);

        otherWindow.reset();
        fx.prompt.fileNames = {busy};
        w.menuAction(QStringLiteral("MnuFileOpen"))->trigger();
        QVERIFY(!w.document().readOnly());
        QTest::qWait(0);
        const CommandStates again = statesOf(w);

        for (const Command& c : mainCommands()) {
            const QString id = QLatin1String(c.id);
            QVERIFY2(readOnly.enabled.contains(id), c.id);
            if (c.readOnly == ReadOnlyRule::Runs) {
                QVERIFY2(readOnly.enabled.value(id) == writable.enabled.value(id), c.id);
                QVERIFY2(readOnly.tips.value(id).isEmpty(), c.id);
            } else {
                QVERIFY2(!readOnly.enabled.value(id), c.id);
                QVERIFY2(readOnly.tips.value(id).startsWith(QLatin1String("Read-only: ")),
                         qPrintable(id + ": " + readOnly.tips.value(id)));
            }
            if (c.readOnly == ReadOnlyRule::Disabled) QVERIFY2(writable.enabled.value(id), c.id);
            QVERIFY2(again.enabled.value(id) == writable.enabled.value(id), c.id);
            QVERIFY2(again.tips.value(id).isEmpty(), c.id);
        }
    }

    void cleanupTestCase() { fx_.reset(); }
};

QTEST_MAIN(TestCommandTable)
#include "tst_command_table.moc"
