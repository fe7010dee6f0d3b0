// Every window worked from the keyboard alone: Tab (Ctrl+Tab where Tab types a tab) walks
// through every control a user can act on and comes back to the first; picture buttons carry
// names a screen reader can speak.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "app/dialogs/help_window.h"
#include "app/dialogs/libname_dialog.h"
#include "app/dialogs/password_dialogs.h"
#include "app/dialogs/password_gate.h"
#include "app/panes/layout_rules.h"
#include "app/window/main_window.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"
#include "window_fixture.h"

using namespace kavrix;
using namespace kavrix::test;

namespace {

// A control the user acts on.
bool isControl(const QWidget* w) {
    // A list's header only sorts or sizes its columns.
    if (qobject_cast<const QHeaderView*>(w)) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QTabBar*>(w);
}

// Where Tab types a tab, Ctrl+Tab moves on.
bool tabTypesTab(const QWidget* w) {
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->tabChangesFocus();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->tabChangesFocus() && !t->isReadOnly();
    return false;
}

QString nameOf(const QWidget* w) {
    QString n = w->objectName();
    for (const QObject* p = w->parent(); p && n.isEmpty(); p = p->parent())
        if (!p->objectName().isEmpty())
            n = QStringLiteral("%1 in %2").arg(w->metaObject()->className(), p->objectName());
    return n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n;
}

// The controls Tab reaches from `start`, in order, until the focus comes back to it.
QList<QWidget*> walk(QWidget* window, QWidget* start) {
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window)) return {};
    start->setFocus(Qt::TabFocusReason);
    QList<QWidget*> seen;
    for (int i = 0; i < 300; ++i) {
        QWidget* f = QApplication::focusWidget();
        if (!f || (i > 0 && f == seen.first())) break;
        if (!seen.contains(f)) seen << f;
        QTest::keyClick(f, Qt::Key_Tab, tabTypesTab(f) ? Qt::ControlModifier : Qt::NoModifier);
    }
    return seen;
}

// Every visible, enabled control of `window` that Tab should reach is reached; every other
// control is one of `mouseFree` (its command has another key, such as a menu item).
void checkWalk(QWidget* window, QWidget* start,
               const std::function<bool(const QWidget*)>& mouseFree = {}) {
    const QList<QWidget*> seen = walk(window, start);
    QVERIFY2(!seen.isEmpty(), "the window took no focus");
    // Back to the first after a round.
    QCOMPARE(QApplication::focusWidget(), seen.first());
    QStringList missed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w) || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (w->window() != window) continue;
        // A viewport's or a composite's part takes the focus through its owner.
        QWidget* owner = w->focusProxy() ? w->focusProxy() : w;
        if (seen.contains(owner)) continue;
        // Tab reaches one button of a group of radio buttons; the arrow keys choose among them.
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && radio->autoExclusive()) {
            const bool groupReached = std::any_of(seen.cbegin(), seen.cend(), [&](QWidget* s) {
                return qobject_cast<QRadioButton*>(s) && s->parentWidget() == w->parentWidget();
            });
            if (groupReached) continue;
        }
        if (mouseFree && mouseFree(w)) continue;
        missed << nameOf(w);
    }
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("not reached with Tab: ") +
                                          missed.join(QStringLiteral(", "))));
}

// Buttons that show only a picture have a name to be spoken.
void checkPictureButtonsAreNamed(QWidget* window) {
    QStringList unnamed;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->icon().isNull() || !b->text().trimmed().isEmpty())
            continue;
        if (b->accessibleName().isEmpty()) unnamed << nameOf(b);
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no accessible name: ") +
                                           unnamed.join(QStringLiteral(", "))));
}

const QList<FixtureNote> Notes = {{"Alpha", "first", "Work"}, {"Beta", "second", ""}};

// The main toolbar's buttons repeat menu items, which the keyboard reaches through the menus.
bool inMainToolbar(const QWidget* w) {
    return w->parent() && w->parent()->objectName() == QLatin1String("asxToolbar1") &&
           qobject_cast<const QToolButton*>(w);
}

}  // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT
  private slots:

    void mainWindowWithEachRightPane_data() {
        QTest::addColumn<int>("pane");
        QTest::newRow("editor") << int(RightPane::Editor);
        QTest::newRow("merge pane") << int(RightPane::Merge);
        QTest::newRow("appearance") << int(RightPane::Appearance);
        QTest::newRow("tools pad") << int(RightPane::Tools);
    }
    void mainWindowWithEachRightPane() {
        QFETCH(int, pane);
        WindowFixture f(Notes);
        f.w.showRightPane(RightPane(pane));
        // The tools pad's keys are typed on the keyboard, its buttons only repeat them.
        auto typedKey = [](const QWidget* w) {
            const QWidget* p = w->parentWidget();
            return qobject_cast<const QToolButton*>(w) && p &&
                   p->objectName() == QLatin1String("CalcFrame1");
        };
        checkWalk(&f.w, child<QWidget>(&f.w, "Text4"),
                  [&](const QWidget* w) { return inMainToolbar(w) || typedKey(w); });
        checkPictureButtonsAreNamed(&f.w);
    }

    // Ctrl+Tab and Ctrl+Shift+Tab leave the body; Tab types a tab there.
    void ctrlTabLeavesTheBody() {
        WindowFixture f(Notes);
        QVERIFY(f.showActive());
        auto* body = child<QPlainTextEdit>(&f.w, "Text2");
        body->setFocus();
        body->moveCursor(QTextCursor::End);
        QTest::keyClick(body, Qt::Key_Tab);
        QCOMPARE(body->toPlainText(), QString("first\t"));
        QVERIFY(body->hasFocus());
        QTest::keyClick(body, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(!body->hasFocus());
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next);
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(body->hasFocus());
        QTest::keyClick(body, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!body->hasFocus());
        QCOMPARE(body->toPlainText(), QString("first\t"));
    }

    void categoryManager() {
        WindowFixture f(Notes);
        f.w.OpenCategoryManager();
        CategoryManager* m = f.w.categoryManager();
        QVERIFY(m);
        checkWalk(m, child<QWidget>(m, "TreeView1"));
        checkPictureButtonsAreNamed(m);
    }

    void linksWindow() {
        WindowFixture f(Notes);
        LinksWindow* links = f.w.linksWindow();
        QVERIFY(links);
        checkWalk(links, child<QWidget>(links, "Text1"));
        checkPictureButtonsAreNamed(links);
    }

    void dialogs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("first");
        QTest::newRow("library name") << "libname"
                                      << "Text1";
        QTest::newRow("set password") << "security"
                                      << "";
        QTest::newRow("password") << "password"
                                  << "";
        QTest::newRow("help") << "help"
                              << "";
    }
    void dialogs() {
        QFETCH(QString, kind);
        QFETCH(QString, first);
        TestEnv env;
        std::unique_ptr<QWidget> dialog;
        if (kind == "libname")
            dialog = std::make_unique<LibraryNameDialog>();
        else if (kind == "security")
            dialog = std::make_unique<PasswordSetupDialog>();
        else if (kind == "password")
            dialog = std::make_unique<PasswordPrompt>();
        else
            dialog = std::make_unique<HelpWindow>();
        dialog->show();
        QWidget* start = first.isEmpty() ? nullptr : child<QWidget>(dialog.get(), first);
        if (!start) {
            dialog->setFocus();
            start = dialog->nextInFocusChain();
            while (start && !(start->focusPolicy() & Qt::TabFocus))
                start = start->nextInFocusChain();
        }
        QVERIFY(start);
        checkWalk(dialog.get(), start);
        checkPictureButtonsAreNamed(dialog.get());
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboard_walk.moc"
