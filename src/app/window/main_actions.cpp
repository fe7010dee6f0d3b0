#include "main_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>
#include <vector>

#include "app/desktop/icons.h"
#include "app/dialogs/help_window.h"
#include "app/panes/layout_rules.h"

namespace kavrix {

namespace {

struct ToolButton {
    const char* key;  // nullptr for a separator; "" for the blank search slot
    const char* tip;
};

// The main toolbar's twenty positions.
constexpr ToolButton MainToolbar[] = {
    {"open", QT_TRANSLATE_NOOP("kavrix::MainActions", "Open Kavrix file")},
    {nullptr, nullptr},
    {"add", QT_TRANSLATE_NOOP("kavrix::MainActions", "Add new note")},
    {"save", QT_TRANSLATE_NOOP("kavrix::MainActions", "Save current note")},
    {"delete", QT_TRANSLATE_NOOP("kavrix::MainActions", "Delete current note")},
    {nullptr, nullptr},
    {"cat", QT_TRANSLATE_NOOP("kavrix::MainActions", "Open category manager")},
    {nullptr, nullptr},
    {"copy", QT_TRANSLATE_NOOP("kavrix::MainActions", "Copy")},
    {"paste", QT_TRANSLATE_NOOP("kavrix::MainActions", "Paste")},
    {nullptr, nullptr},
    {"", nullptr},
    {"find", QT_TRANSLATE_NOOP("kavrix::MainActions", "Search all notes")},
    {"reset", QT_TRANSLATE_NOOP("kavrix::MainActions", "Reset to original list")},
    {nullptr, nullptr},
    {"print", QT_TRANSLATE_NOOP("kavrix::MainActions", "Print")},
    {nullptr, nullptr},
    {"docs", QT_TRANSLATE_NOOP("kavrix::MainActions", "Attach files")},
    {"links", QT_TRANSLATE_NOOP("kavrix::MainActions", "Attach links")},
    {"tools", QT_TRANSLATE_NOOP("kavrix::MainActions", "Kavrix Tools")},
};

// The standard keys of the menu items (the platform's own where Qt knows one).
QList<QKeySequence> standardKey(QKeySequence::StandardKey key, QKeySequence fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys << fallback;  // platforms without a binding (Quit on some)
    return keys;
}

// `first` (the key shown in the menu), then the platform's other keys for the same command.
QList<QKeySequence> withStandardKeys(QKeyCombination first, QKeySequence::StandardKey key) {
    QList<QKeySequence> keys = {QKeySequence(first)};
    for (const QKeySequence& k : QKeySequence::keyBindings(key))
        if (!keys.contains(k)) keys << k;
    return keys;
}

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
        {QStringLiteral("ActFind"), QKeySequence::keyBindings(QKeySequence::Find)},
        {QStringLiteral("ActFindNext"), withStandardKeys(Qt::Key_F3, QKeySequence::FindNext)},
        {QStringLiteral("ActFindPrevious"),
         withStandardKeys(Qt::SHIFT | Qt::Key_F3, QKeySequence::FindPrevious)},
    };
    return keys.value(item);
}

struct MenuItem {
    const char* name;
    const char* caption;  // "-" for a separator line
};

// The toolbar's keys and the commands behind them.
struct KeyCommand {
    const char* key;
    const char* command;
};
constexpr KeyCommand ToolbarCommands[] = {
    {"open", "MnuFileOpen"},      {"add", "MnuEditAdd"},      {"save", "MnuEditSave"},
    {"delete", "ActDeleteAsk"},   {"cat", "MnuEditCat"},      {"copy", "MnuEditCopy"},
    {"paste", "MnuEditPaste"},    {"find", "MnuEditSearch"},  {"reset", "MnuEditReset"},
    {"print", "MnuFilePrint"},    {"docs", "ActAttachFiles"}, {"links", "ActAttachLinks"},
    {"tools", "MnuOptionsTools"},
};

}  // namespace

MainActions::MainActions(QMainWindow* window) : QObject(window) {
    buildMenus(window);
    buildToolbar(window);
}

QAction* MainActions::make(const QString& name, const QString& text) {
    auto* a = new QAction(text, parent());
    a->setObjectName(name);
    a->setIconVisibleInMenu(false);
    actions_.insert(name, a);
    return a;
}

QString MainActions::commandOfKey(const QString& key) {
    for (const KeyCommand& k : ToolbarCommands)
        if (key == QLatin1String(k.key)) return QLatin1String(k.command);
    return QString();
}

QAction* MainActions::toolbarAction(const QString& key) const {
    const QString command = commandOfKey(key);
    return command.isEmpty() ? nullptr : action(command);
}

void MainActions::buildMenus(QMainWindow* window) {
    struct Menu {
        const char* name;
        const char* caption;
        std::initializer_list<MenuItem> items;
    };
    const QByteArray visit = (tr("&Visit ") + QUrl(makerSiteAddress()).host()).toUtf8();
    const std::initializer_list<Menu> menus = {
        {"MnuFile",
         QT_TRANSLATE_NOOP("kavrix::MainActions", "&File"),
         {{"MnuFileNew", QT_TRANSLATE_NOOP("kavrix::MainActions", "&New File")},
          {"MnuFileOpen", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Open File")},
          {"MnuFileSaveAs", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Save File As")},
          {"MnuFileBar1", "-"},
          {"MnuFileInsert",
           QT_TRANSLATE_NOOP("kavrix::MainActions", "&Add Notes From Another Kavrix File")},
          {"MnuFileMergeCopy", QT_TRANSLATE_NOOP("kavrix::MainActions", "Merge &Conflict Copy…")},
          {"MnuFileBar4", "-"},
          {"MnuFileImport", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Import")},
          {"MnuFileExport", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Export")},
          {"MnuFileBar2", "-"},
          {"MnuFilePrint", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Print Current Record")},
          {"MnuFileBar3", "-"},
          {"MnuFileExit", QT_TRANSLATE_NOOP("kavrix::MainActions", "E&xit")}}},
        {"MnuEdit",
         QT_TRANSLATE_NOOP("kavrix::MainActions", "&Edit"),
         {{"MnuEditCat", QT_TRANSLATE_NOOP("kavrix::MainActions", "Category &Manager")},
          {"MnuEditBar1", "-"},
          {"MnuEditAdd", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Add Note")},
          {"MnuEditSave", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Save Note")},
          {"MnuEditDelete", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Delete Note")},
          {"MnuEditUndo", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Undo Delete")},
          {"MnuEditBar2", "-"},
          {"MnuEditCopy", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Copy")},
          {"MnuEditPaste", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Paste")},
          {"MnuEditBar3", "-"},
          {"ActFind", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Find")},
          {"MnuEditSearch", QT_TRANSLATE_NOOP("kavrix::MainActions", "S&earch")},
          {"MnuEditReset", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Reset Search")},
          {"ActFindNext", QT_TRANSLATE_NOOP("kavrix::MainActions", "Find &Next")},
          {"ActFindPrevious", QT_TRANSLATE_NOOP("kavrix::MainActions", "Find Pre&vious")}}},
        {"MnuOptions",
         QT_TRANSLATE_NOOP("kavrix::MainActions", "&Security"),
         {{"MnuOptionsPassword", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Set Password")}}},
        {"MnuOptions2",
         QT_TRANSLATE_NOOP("kavrix::MainActions", "&Options"),
         {{"MnuOptionsTools", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Tools")},
          {"MnuOptionsBar1", "-"},
          {"MnuOptions2Default", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Default Startup Size")},
          {"MnuOptionsView", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Change Appearance")}}},
        {"MnuHelp",
         QT_TRANSLATE_NOOP("kavrix::MainActions", "&Help"),
         {{"MnuHelpNotes", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Help With Kavrix")},
          {"MnuHelpExample", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Open Example File")},
          {"MnuHelpBar1", "-"},
          {"MnuHelpUpdates", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Check for Updates")},
          {"MnuHelpBar2", "-"},
          {"MnuHelpUninstall", QT_TRANSLATE_NOOP("kavrix::MainActions", "&Uninstall Instructions")},
          {"MnuHelpLicense", QT_TRANSLATE_NOOP("kavrix::MainActions", "View &License Agreement")},
          {"MnuHelpDalvern", visit.constData()},
          {"MnuBar3", "-"},
          {"MnuHelpAbout", QT_TRANSLATE_NOOP("kavrix::MainActions", "&About Kavrix")}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = window->menuBar()->addMenu(tr(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItem& it : m.items) {
            const QString name = QString::fromLatin1(it.name);
            if (QLatin1String(it.caption) == QLatin1String("-")) {
                menu->addSeparator()->setObjectName(name);
                continue;
            }
            if (name == QLatin1String("MnuFileImport") || name == QLatin1String("MnuFileExport")) {
                QMenu* sub = menu->addMenu(tr(it.caption));
                sub->setObjectName(name);
                sub->menuAction()->setObjectName(name);
                const bool imp = name == QLatin1String("MnuFileImport");
                const std::vector<MenuItem> subs =
                    imp ? std::vector<MenuItem>{{"MnuFileImportPaste",
                                                 QT_TRANSLATE_NOOP("kavrix::MainActions",
                                                                   "&Paste Copied Text")},
                                                {"MnuFileImportTab",
                                                 QT_TRANSLATE_NOOP("kavrix::MainActions",
                                                                   "&Import Tab Delimited File")}}
                        : std::vector<MenuItem>{
                              {"MnuFileExportTab", QT_TRANSLATE_NOOP("kavrix::MainActions",
                                                                     "&Export Tab Delimited File")},
                              {"MnuFileExportMarkdown",
                               QT_TRANSLATE_NOOP("kavrix::MainActions", "&Markdown folder…")},
                              {"MnuFileExportHtml",
                               QT_TRANSLATE_NOOP("kavrix::MainActions", "&HTML folder…")}};
                for (const MenuItem& s : subs)
                    sub->addAction(make(QString::fromLatin1(s.name), tr(s.caption)));
                continue;
            }
            QAction* a = make(name, tr(it.caption));
            a->setShortcuts(standardShortcuts(name));
            menu->addAction(a);
        }
    }
    action(QStringLiteral("MnuEditUndo"))->setEnabled(false);
    // The commands only the toolbar offers.
    make(QStringLiteral("ActDeleteAsk"), tr("Delete Note"));
    make(QStringLiteral("ActAttachFiles"), QString());
    make(QStringLiteral("ActAttachLinks"), QString());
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
    for (const ToolButton& b : MainToolbar) {
        if (!b.key) {
            toolbar_->addSeparator();
            continue;
        }
        if (!*b.key) {
            // The blank position that holds the search label and box.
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
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* a = toolbarAction(key);
        a->setData(key);  // the button's key, as the toolbar knows it
        a->setIcon(kavrixIcon(key));
        a->setToolTip(tr(b.tip));
        if (a->text().isEmpty()) a->setText(tr(b.tip));
        toolbar_->addAction(a);
    }
}

}  // namespace kavrix
