// The main window's toolbar, menus and status bar: built once, and the panels' texts.

#include "main_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <vector>
#include "app/commands/tools_commands.h"
#include "app/desktop/icons.h"
#include "app/desktop/prompt.h"
#include "app/desktop/topmost.h"
#include "app/dialogs/help_window.h"
#include "app/document/attachment_commands.h"
#include "app/document/category_commands.h"
#include "app/document/merge_commands.h"
#include "app/document/note_document.h"
#include "app/panes/appearance_pane.h"
#include "app/panes/layout_rules.h"
#include "app/panes/merge_pane.h"
#include "app/panes/title_list_model.h"
#include "app/settings/app_state.h"
#include "app/window/startup.h"
#include "attachments/ui/links_window.h"
#include "categories/ui/category_manager.h"
#include "categories/ui/category_pane.h"

namespace kavrix {

namespace {

// Each entry is one toolbar position, read in order by buildToolbar: a null key adds a separator,
// an empty key adds the search label and box, and any other key adds an action named by that key
// whose tip is the source text handed to tr().
struct ToolButton {
    const char* key;  // nullptr for a separator; "" for the blank search slot
    const char* tip;
};

// The main toolbar's twenty positions.
constexpr ToolButton MainToolbar[] = {
    {"open", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Open Kavrix file")},
    {nullptr, nullptr},
    {"add", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Add new note")},
    {"save", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Save current note")},
    {"delete", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Delete current note")},
    {nullptr, nullptr},
    {"cat", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Open category manager")},
    {nullptr, nullptr},
    {"copy", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Copy")},
    {"paste", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Paste")},
    {nullptr, nullptr},
    {"", nullptr},
    {"find", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Search all notes")},
    {"reset", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Reset to original list")},
    {nullptr, nullptr},
    {"print", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Print")},
    {nullptr, nullptr},
    {"docs", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Attach files")},
    {"links", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Attach links")},
    {"tools", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Kavrix Tools")},
};

// The standard keys of the menu items (the platform's own where Qt knows one).
QList<QKeySequence> standardKey(QKeySequence::StandardKey key, QKeySequence fallback) {
    // keyBindings gives every binding the platform has for the standard key, the primary one
    // first, so a menu item may get more than one shortcut.
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys << fallback;  // platforms without a binding (Quit on some)
    return keys;
}

// Built once on the first call, so the platform bindings are read only then. An item not in the
// table gets an empty list from value(), and setShortcuts then leaves it without a key. For
// example, "MnuEditAdd" gets Ctrl+Shift+N and Insert, while "MnuEditCopy" gets none.
QList<QKeySequence> standardShortcuts(const QString& item) {
    static const QHash<QString, QList<QKeySequence>> keys = {
        {QStringLiteral("MnuFileNew"), QKeySequence::keyBindings(QKeySequence::New)},
        {QStringLiteral("MnuFileOpen"), QKeySequence::keyBindings(QKeySequence::Open)},
        {QStringLiteral("MnuFilePrint"), QKeySequence::keyBindings(QKeySequence::Print)},
        {QStringLiteral("MnuFileExit"),
         standardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q))},
        {QStringLiteral("MnuEditAdd"),
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), QKeySequence(Qt::Key_Insert)}},
        {QStringLiteral("MnuEditSave"), QKeySequence::keyBindings(QKeySequence::Save)},
        {QStringLiteral("MnuEditUndo"), QKeySequence::keyBindings(QKeySequence::Undo)},
        {QStringLiteral("MnuHelpNotes"), QKeySequence::keyBindings(QKeySequence::HelpContents)},
    };
    return keys.value(item);
}

// The name becomes the object name of the action or separator, which is how menuAction and
// MenuClick find the item. The caption is untranslated source text until tr() is applied.
struct MenuItem {
    const char* name;
    const char* caption;  // "-" for a separator line
};

}  // namespace

// Builds the fixed main toolbar once. Each action is kept in toolbarActions_ under its key for
// toolbarAction(), and a click on it runs ToolbarClick(key), the same path the command table uses.
void MDIForm1::buildToolbar() {
    asxToolbar1 = new QToolBar(tr("Main toolbar"), this);
    asxToolbar1->setObjectName(QStringLiteral("asxToolbar1"));
    asxToolbar1->setMovable(false);
    asxToolbar1->setFloatable(false);
    asxToolbar1->setIconSize(QSize(20, 20));
    asxToolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Zero layout spacing packs the buttons with no gap between them.
    asxToolbar1->layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, asxToolbar1);
    for (const ToolButton& b : MainToolbar) {
        // This null test must come before *b.key below, which would dereference a null pointer for
        // a separator row.
        if (!b.key) {
            asxToolbar1->addSeparator();
            continue;
        }
        if (!*b.key) {
            // The blank position that holds the search label and box.
            Label2 = new QLabel(tr("Search"), asxToolbar1);
            Label2->setObjectName(QStringLiteral("Label2"));
            Label2->setContentsMargins(2, 0, 3, 0);
            Text4 = new QLineEdit(asxToolbar1);
            Text4->setObjectName(QStringLiteral("Text4"));
            Text4->setClearButtonEnabled(true);
            // A fixed width of 1300 twips in pixels plus 8 keeps the box from stretching or
            // shrinking with the toolbar.
            Text4->setFixedWidth(twipsToPx(1300) + 8);
            // The label names the box (for screen readers too).
            Label2->setBuddy(Text4);
            asxToolbar1->addWidget(Label2);
            asxToolbar1->addWidget(Text4);
            connect(Text4, &QLineEdit::returnPressed, this, &MDIForm1::SearchFromEnter);
            // The window's eventFilter sees the box's events before the box does.
            Text4->installEventFilter(this);
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        // The QT_TRANSLATE_NOOP markers use the context "kavrix::MDIForm1", the class name tr()
        // uses for a Q_OBJECT class in this namespace, so tr(b.tip) finds their translations.
        QAction* a = asxToolbar1->addAction(kavrixIcon(key), tr(b.tip));
        a->setObjectName(key);
        // The key is stored both as object name and as data. The object name also lets menuAction
        // (findChild) find a toolbar action by its key.
        a->setData(key);
        a->setToolTip(tr(b.tip));
        toolbarActions_.insert(key, a);
        // The key is captured by value, so each lambda keeps its own key after the loop moves on.
        // Passing this as context drops the connection when the window is destroyed.
        connect(a, &QAction::triggered, this, [this, key] { ToolbarClick(key); });
    }
}

// Builds the menu bar from the nested table, menus in table order. Each item's action gets the
// item's name as object name and runs MenuClick(name). Separators are named as well, and Import
// and Export become submenus built from their own short lists.
void MDIForm1::buildMenus() {
    struct Menu {
        const char* name;
        const char* caption;
        std::initializer_list<MenuItem> items;
    };
    // The caption is made at run time from the translated prefix and the host part of
    // makerSiteAddress(). The QByteArray must outlive the table below, because the table keeps
    // only a pointer into it. tr() on this text returns it unchanged unless some translation
    // matches it.
    const QByteArray visit = (tr("&Visit ") + QUrl(makerSiteAddress()).host()).toUtf8();
    const std::initializer_list<Menu> menus = {
        {"MnuFile",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&File"),
         {{"MnuFileNew", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&New File")},
          {"MnuFileOpen", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Open File")},
          {"MnuFileSaveAs", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Save File As")},
          {"MnuFileBar1", "-"},
          {"MnuFileInsert",
           QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Add Notes From Another Kavrix File")},
          {"MnuFileMergeCopy", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "Merge &Conflict Copy…")},
          {"MnuFileBar4", "-"},
          {"MnuFileImport", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Import")},
          {"MnuFileExport", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Export")},
          {"MnuFileBar2", "-"},
          {"MnuFilePrint", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Print Current Record")},
          {"MnuFileBar3", "-"},
          {"MnuFileExit", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "E&xit")}}},
        {"MnuEdit",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Edit"),
         {{"MnuEditCat", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Category Manager")},
          {"MnuEditBar1", "-"},
          {"MnuEditAdd", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Add Note")},
          {"MnuEditSave", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Save Note")},
          {"MnuEditDelete", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Delete Note")},
          {"MnuEditUndo", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Undo Delete")},
          {"MnuEditBar2", "-"},
          {"MnuEditCopy", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Copy")},
          {"MnuEditPaste", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Paste")},
          {"MnuEditBar3", "-"},
          {"MnuEditSearch", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Search")},
          {"MnuEditReset", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Reset Search")}}},
        {"MnuOptions",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Security"),
         {{"MnuOptionsPassword", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Set Password")}}},
        {"MnuOptions2",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Options"),
         {{"MnuOptionsTools", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Tools")},
          {"MnuOptionsBar1", "-"},
          {"MnuOptions2Default", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Default Startup Size")},
          {"MnuOptionsView", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Change Appearance")}}},
        {"MnuHelp",
         QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Help"),
         {{"MnuHelpNotes", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Help With Kavrix")},
          {"MnuHelpExample", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Open Example File")},
          {"MnuHelpBar1", "-"},
          {"MnuHelpUpdates", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Check for Updates")},
          {"MnuHelpBar2", "-"},
          {"MnuHelpUninstall", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&Uninstall Instructions")},
          {"MnuHelpLicense", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&View License Agreement")},
          {"MnuHelpDalvern", visit.constData()},
          {"MnuBar3", "-"},
          {"MnuHelpAbout", QT_TRANSLATE_NOOP("kavrix::MDIForm1", "&About Kavrix")}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(tr(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItem& it : m.items) {
            const QString name = QString::fromLatin1(it.name);
            // A separator is recognised by its caption "-" alone, whatever its name.
            if (QLatin1String(it.caption) == QLatin1String("-")) {
                menu->addSeparator()->setObjectName(name);
                continue;
            }
            // The submenu and its menuAction both carry the item's name. findChild<QAction*>(name)
            // therefore returns the submenu's action, and enabling or disabling that action covers
            // the whole submenu.
            if (name == QLatin1String("MnuFileImport") || name == QLatin1String("MnuFileExport")) {
                QMenu* sub = menu->addMenu(tr(it.caption));
                sub->setObjectName(name);
                sub->menuAction()->setObjectName(name);
                const bool imp = name == QLatin1String("MnuFileImport");
                // The submenu entries get no shortcuts, unlike the plain items below.
                const std::vector<MenuItem> subs =
                    imp ? std::vector<MenuItem>{{"MnuFileImportPaste",
                                                 QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                                                                   "&Paste Copied Text")},
                                                {"MnuFileImportTab",
                                                 QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                                                                   "&Import Tab Delimited File")}}
                        : std::vector<MenuItem>{{"MnuFileExportTab",
                                                 QT_TRANSLATE_NOOP("kavrix::MDIForm1",
                                                                   "&Export Tab Delimited File")}};
                for (const MenuItem& s : subs) {
                    const QString sn = QString::fromLatin1(s.name);
                    QAction* a = sub->addAction(tr(s.caption));
                    a->setObjectName(sn);
                    connect(a, &QAction::triggered, this, [this, sn] { MenuClick(sn); });
                }
                continue;
            }
            QAction* a = menu->addAction(tr(it.caption));
            a->setObjectName(name);
            // Items without an entry in standardShortcuts get an empty list here.
            a->setShortcuts(standardShortcuts(name));
            connect(a, &QAction::triggered, this, [this, name] { MenuClick(name); });
        }
    }
    // Undo Delete starts disabled because no deleted note can come back yet. menuAction finds it
    // by the name given above, so renaming the item breaks this line.
    menuAction(QStringLiteral("MnuEditUndo"))->setEnabled(false);

    // Find has no menu item of its own: it puts the cursor into the search box.
    auto* find = new QAction(tr("Find"), this);
    find->setObjectName(QStringLiteral("ActFind"));
    find->setShortcuts(QKeySequence::Find);
    // FocusField is set to SearchField as well, so a following copy or paste acts on the search
    // box, just as if the user had clicked into it.
    connect(find, &QAction::triggered, this, [this] {
        Text4->setFocus(Qt::ShortcutFocusReason);
        Text4->selectAll();
        FocusField = SearchField;
    });
    // Added to the window, the action's default window shortcut context lets the Find keys work
    // wherever the focus is inside it.
    addAction(find);
    // Delete on the note list deletes the shown note, asking first as the toolbar does.
    auto* del = new QAction(tr("Delete Note"), this);
    del->setObjectName(QStringLiteral("ActListDelete"));
    del->setShortcut(QKeySequence::Delete);
    // With this context and the action added to f1, the Delete key fires only while the focus is
    // in f1 or one of its children. Delete in other fields keeps its usual editing meaning.
    del->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(del, &QAction::triggered, this, [this] {
        // With no current record (0), the key does nothing, so the delete prompt never opens for
        // an empty selection.
        if (doc_->CurrentRecord() != 0) ToolbarClick(QStringLiteral("delete"));
    });
    f1->addAction(del);
}

namespace {
// The status bar's panels in order, with their share of its width. "Category" names the
// shown note's category.
struct StatusPanel {
    // The share is the panel's fraction of the bar's width. The five shares sum to 1.00
    // (0.42+0.16+0.14+0.15+0.13).
    const char* key;
    double share;
};
// The array order is the left-to-right order of the labels and also the index order of the widths
// fitStatusPanels returns.
constexpr StatusPanel StatusPanels[] = {
    {"Notes", 0.42}, {"Records", 0.16}, {"Category", 0.14}, {"Date", 0.15}, {"Time", 0.13}};
}  // namespace

// Makes one label per panel, stored in panels_ by key. It starts the clock and fits the widths
// once. setPanelText, showPanelText and resizeStatusPanels all assume these labels exist.
void MDIForm1::buildStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(true);
    for (const StatusPanel& p : StatusPanels) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("Panel") + QLatin1String(p.key));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        // Plain text keeps a category name or other panel text from being read as rich text.
        l->setTextFormat(Qt::PlainText);
        // A zero minimum leaves the width wholly to the setFixedWidth calls in resizeStatusPanels.
        l->setMinimumWidth(0);
        StatusBar1->addWidget(l);
        panels_.insert(QLatin1String(p.key), l);
    }
    panels_[QStringLiteral("Category")]->setAccessibleName(tr("Category"));
    // The date and time panels keep themselves current.
    auto tick = [this] {
        const QLocale loc;
        setPanelText(QStringLiteral("Date"),
                     loc.toString(QDate::currentDate(), QLocale::ShortFormat));
        setPanelText(QStringLiteral("Time"),
                     loc.toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    // The first tick runs at once, so the clock panels are filled before the first timer interval
    // ends and before resizeStatusPanels measures their texts.
    tick();
    auto* clock = new QTimer(this);
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start();
    resizeStatusPanels();
}

void MDIForm1::resizeStatusPanels() {
    // Each panel keeps a width its text needs at least (the clock panels all of it); the
    // panels together never take more than the bar has, and a text too long for its panel is
    // cut with an ellipsis (the whole text in its tool tip).
    const int spacing = 6;
    const int grip = StatusBar1->isSizeGripEnabled() ? 18 : 0;
    // For example, an 800 px window with the size grip gives 800 - 18 - 6*5 - 4 = 748 px for all
    // five panels.
    const int available = width() - grip - spacing * int(std::size(StatusPanels)) - 4;
    std::vector<double> shares;
    std::vector<int> minimums;
    for (const StatusPanel& p : StatusPanels) {
        QLabel* l = panels_[QLatin1String(p.key)];
        const QFontMetrics fm = l->fontMetrics();
        // The frame allowance is 8 px for the label's 4+4 content margins, plus the frame on both
        // sides, plus 4 px more.
        const int frame = 8 + 2 * l->frameWidth() + 4;
        const QString key = QLatin1String(p.key);
        // The extra 2 px give the whole text a little slack so it does not elide at its exact
        // width.
        const int text = fm.horizontalAdvance(panelTexts_.value(key)) + 2;
        int minimum = frame + text;  // the clock panels and the count show whole
        // The Notes minimum ignores its text: ten characters of a wide glyph, with any longer text
        // elided.
        if (key == QLatin1String("Notes"))
            minimum = frame + fm.horizontalAdvance(QStringLiteral("Mmmmmmmmmm"));
        else if (key == QLatin1String("Category"))
            minimum = frame + qMin(text, fm.horizontalAdvance(QStringLiteral("Mmmmm")));
        shares.push_back(p.share);
        minimums.push_back(minimum);
    }
    const std::vector<int> widths = fitStatusPanels(available, shares, minimums);
    for (size_t i = 0; i < widths.size(); ++i) {
        const QString key = QLatin1String(StatusPanels[i].key);
        QLabel* l = panels_[key];
        l->setFixedWidth(widths[i]);
        // Each text is elided again for the panel's new width.
        showPanelText(key);
    }
}

// An unknown key does nothing. Otherwise the stored full text is elided at the right to fit the
// label's inner room. The tool tip carries the full text only when it was cut, and is cleared
// otherwise.
void MDIForm1::showPanelText(const QString& key) {
    QLabel* l = panels_.value(key);
    if (!l) return;
    const QString text = panelTexts_.value(key);
    const int room = l->width() - 2 * l->frameWidth() - 8;
    // qMax keeps the elide width from going negative when a panel is narrower than its frame and
    // margins.
    const QString shown = l->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, room));
    l->setText(shown);
    l->setToolTip(shown == text ? QString() : text);
}

void MDIForm1::setPanelText(const QString& key, const QString& text) {
    if (!panels_.contains(key)) return;
    // Only Records, Category and Date refit, and only when the text's length changes. For example,
    // " 9 Records" becoming " 10 Records" is one character longer, so all panels are fitted again.
    // An equal length only redraws the one panel.
    const bool refit = key != QLatin1String("Notes") && key != QLatin1String("Time") &&
                       panelTexts_.value(key).size() != text.size();
    // The text is stored before the refit, so resizeStatusPanels measures the new text.
    panelTexts_.insert(key, text);
    if (refit)
        resizeStatusPanels();  // a longer count or category may need a wider panel
    else
        showPanelText(key);
}

// This gives the full stored text, never the elided one, and an empty string for an unknown key.
QString MDIForm1::panelText(const QString& key) const {
    return panelTexts_.value(key);
}

void MDIForm1::setRecordsPanel(int count) {
    // The leading space is part of the translatable text.
    setPanelText(QStringLiteral("Records"), tr(" %1 Records").arg(count));
}

// Only toolbar keys are found here. Any other key gives nullptr.
QAction* MDIForm1::toolbarAction(const QString& key) const {
    return toolbarActions_.value(key);
}

// findChild searches the window's children recursively. It finds menu items, submenu actions, the
// Find and list Delete actions, and toolbar actions by their key. It gives nullptr when nothing
// matches, and only one action when two share a name.
QAction* MDIForm1::menuAction(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

}  // namespace kavrix
