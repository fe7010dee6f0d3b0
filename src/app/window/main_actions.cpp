/*
 * Turns the command table into the window's QActions, one per row, and builds the menu bar and
 * main toolbar from them, so a menu item and its toolbar button are the same action, sharing
 * enabled state, text and keys. The constructor's order matters: make first puts every action into
 * actions_, then the maker's site item gets its host, and only then do buildMenus and buildToolbar
 * look the actions up by name and place them. Menus and submenus come from mainMenus, and toolbar
 * buttons come from the rows' button fields, grouped by ToolGroup.
 */
#include "main_actions.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <vector>

#include "app/desktop/icons.h"
#include "app/dialogs/help_window.h"
#include "app/panes/layout_rules.h"
#include "app/window/command_row.h"

namespace kavrix {

namespace {

const CommandMenu* menuNamed(const QString& id) {
    for (const CommandMenu& m : mainMenus())
        if (id == QLatin1StringView(m.id)) return &m;
    return nullptr;
}

}  // namespace

MainActions::MainActions(QMainWindow* window) : QObject(window) {
    for (const Command& c : mainCommands()) make(c);
    // The maker's site item names the site's host.
    QAction* visit = action(QStringLiteral("MnuHelpDalvern"));
    // Appends the host of makerSiteAddress to the translated "&Visit "; with no address set, the
    // host is empty and the item keeps just that text.
    visit->setText(visit->text() + QUrl(makerSiteAddress()).host());
    buildMenus(window);
    buildToolbar(window);
}

QAction* MainActions::make(const Command& command) {
    const QString name = QLatin1String(command.id);
    // tr looks texts up in this class's context, the same context the rows' QT_TRANSLATE_NOOP
    // marks use, so the marked texts are found; a row without text gets an empty one, filled later
    // from its button's tip.
    auto* a = new QAction(command.text ? tr(command.text) : QString(), parent());
    a->setObjectName(name);
    // Only toolbar buttons get icons, and this keeps those icons out of the menus.
    a->setIconVisibleInMenu(false);
    a->setShortcuts(shortcutsOf(command.keys));
    // Its owner makes it available when it may run.
    if (command.readOnly == ReadOnlyRule::DisabledByOwner) a->setEnabled(false);
    actions_.insert(name, a);
    return a;
}

QAction* MainActions::toolbarAction(const QString& key) const {
    const Command* command = commandOfButton(key);
    return command ? action(QLatin1String(command->id)) : nullptr;
}

void MainActions::buildMenus(QMainWindow* window) {
    QHash<QString, QMenu*> menus;
    for (const CommandMenu& m : mainMenus()) {
        if (m.parent) continue;
        QMenu* menu = window->menuBar()->addMenu(tr(m.text));
        menu->setObjectName(QLatin1String(m.id));
        menus.insert(menu->objectName(), menu);
    }
    // A submenu takes its place in its parent when its first command comes.
    const auto submenu = [&](const QString& id) -> QMenu* {
        const CommandMenu* m = menuNamed(id);
        // A submenu is found only if its parent is already in menus; otherwise this yields
        // nullptr, the debug assert below fires and the command is left out of every menu.
        QMenu* parent = m && m->parent ? menus.value(QLatin1String(m->parent)) : nullptr;
        if (!parent) return nullptr;
        if (m->barBefore) parent->addSeparator()->setObjectName(QLatin1String(m->barBefore));
        QMenu* sub = parent->addMenu(tr(m->text));
        sub->setObjectName(id);
        // The menu's own action carries the id too, so its item in the parent menu can be found by
        // the same object name.
        sub->menuAction()->setObjectName(id);
        menus.insert(id, sub);
        return sub;
    };
    for (const Command& c : mainCommands()) {
        if (!c.menu) continue;
        const QString id = QLatin1String(c.menu);
        QMenu* menu = menus.value(id);
        if (!menu) menu = submenu(id);
        Q_ASSERT_X(menu, c.id, "a command in a menu that is not in the menu table");
        if (!menu) continue;
        if (c.barBefore) menu->addSeparator()->setObjectName(QLatin1String(c.barBefore));
        menu->addAction(action(QLatin1String(c.id)));
    }
}

void MainActions::buildToolbar(QMainWindow* window) {
    toolbar_ = new QToolBar(tr("Main toolbar"), window);
    toolbar_->setObjectName(QStringLiteral("asxToolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(20, 20));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar_->layout()->setSpacing(0);
    window->addToolBar(Qt::TopToolBarArea, toolbar_);
    std::vector<const Command*> buttons;
    for (const Command& c : mainCommands())
        if (c.button.key) buttons.push_back(&c);
    // The stable sort compares ToolGroup only, so buttons keep table order within a group, giving:
    // open | add save delete | cat | copy paste | search label and box, find reset | print | docs
    // links tools.
    std::stable_sort(buttons.begin(), buttons.end(), [](const Command* a, const Command* b) {
        return a->button.group < b->button.group;
    });
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ToolButton& b = buttons[i]->button;
        // A separator comes before every group but the first; the search box goes before the first
        // Search button, and the check after the loop adds it at the end when no row is in that
        // group.
        const bool groupStarts = i == 0 || buttons[i - 1]->button.group != b.group;
        if (groupStarts && i > 0) toolbar_->addSeparator();
        if (groupStarts && b.group == ToolGroup::Search) addSearchBox();
        const QString key = QLatin1String(b.key);
        QAction* a = action(QLatin1String(buttons[i]->id));
        a->setData(key);  // the button's key, as the toolbar knows it
        a->setIcon(kavrixIcon(key));
        a->setToolTip(tr(b.tip));
        // The ActAttach rows have no text of their own, so their tip becomes the action's text.
        if (a->text().isEmpty()) a->setText(tr(b.tip));
        toolbar_->addAction(a);
    }
    if (!searchBox_) addSearchBox();
}

// The search label and box, at the start of the toolbar's search group.
void MainActions::addSearchBox() {
    searchLabel_ = new QLabel(tr("Search"), toolbar_);
    searchLabel_->setObjectName(QStringLiteral("Label2"));
    searchLabel_->setContentsMargins(2, 0, 3, 0);
    searchBox_ = new QLineEdit(toolbar_);
    searchBox_->setObjectName(QStringLiteral("Text4"));
    searchBox_->setClearButtonEnabled(true);
    searchBox_->setFixedWidth(twipsToPx(1300) + 8);
    // The label names the box (for screen readers too).
    searchLabel_->setBuddy(searchBox_);
    toolbar_->addWidget(searchLabel_);
    toolbar_->addWidget(searchBox_);
}

}  // namespace kavrix
