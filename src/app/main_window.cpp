#include "main_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QUrl>
#include <vector>

#include "app/category_commands.h"
#include "app/commands.h"
#include "app/editor_events.h"
#include "app/help_window.h"
#include "app/layout_rules.h"
#include "categories/category_pane.h"
#include "app/icons.h"
#include "app/notes.h"
#include "app/panes.h"
#include "app/registry.h"
#include "app/startup.h"
#include "store/app_state.h"
#include "store/note_list_model.h"

namespace kavrix {

namespace {
MDIForm1* theMainForm = nullptr;

double logicalDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

struct ToolButton {
    const char* key;  // nullptr for a separator; "" for the blank search slot
    const char* tip;
};

// The main toolbar's twenty positions.
constexpr ToolButton MainToolbar[] = {
    {"open", "Open Kavrix file"},
    {nullptr, nullptr},
    {"add", "Add new note"},
    {"save", "Save current note"},
    {"delete", "Delete current note"},
    {nullptr, nullptr},
    {"cat", "Open category manager"},
    {nullptr, nullptr},
    {"copy", "Copy"},
    {"paste", "Paste"},
    {nullptr, nullptr},
    {"", nullptr},
    {"find", "Search all notes"},
    {"reset", "Reset to original list"},
    {nullptr, nullptr},
    {"print", "Print"},
    {nullptr, nullptr},
    {"docs", "Attach files"},
    {"links", "Attach links"},
    {"tools", "Kavrix Tools"},
};

struct MenuItem {
    const char* name;
    const char* caption;  // "-" for a separator line
};

}  // namespace

MDIForm1* mainForm() { return theMainForm; }

int twipsToPx(int twips) { return int(std::lround(twips * logicalDpi() / 1440.0)); }
int pxToTwips(int px) { return int(std::lround(px * 1440.0 / logicalDpi())); }

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
    theMainForm = this;
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Kavrix"));
    setWindowIcon(kavrixIcon(QStringLiteral("kavrix")));
    AppState& s = state();
    noteModel = new NoteListModel(&s.NoteTable, this);
    filterModel = new FilterListModel(&s.FilterTable, this);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(client_);
    f1 = new F1(noteModel, filterModel, client_);
    f2 = new F2(client_);
    orvanes = new Orvanes(client_);
    f1->hide();
    f2->hide();
    orvanes->hide();

    buildToolbar();
    buildMenus();
    buildStatusBar();

    new EditorEvents(this);
    connect(orvanes, &Orvanes::frameClicked, this, [this] {
        // A click on the frame or the picture brings back a hidden body box.
        if (!orvanes->Text2->isHidden()) return;
        orvanes->Text2->setPlainText(QStringLiteral(" "));
        orvanes->Text2->show();
        orvanes->layoutEditor();
        orvanes->Text2->setFocus();
    });
    connect(f1, &F1::combo1Clicked, this, [] { Combo1Click(); });
    connect(f1, &F1::list1Clicked, this, [] { List1Click(); });
    connect(f2, &F2::nodeClicked, this, [](int i, const QString& t) { CategoryNodeClick(i, t); });
    connect(f1, &F1::borderDragged, this, [this](int w, int h) { dragListPane(w, h); });
}

MDIForm1::~MDIForm1() {
    if (theMainForm == this) theMainForm = nullptr;
}

void MDIForm1::buildToolbar() {
    asxToolbar1 = new QToolBar(QStringLiteral("Main toolbar"), this);
    asxToolbar1->setObjectName(QStringLiteral("asxToolbar1"));
    asxToolbar1->setMovable(false);
    asxToolbar1->setFloatable(false);
    asxToolbar1->setIconSize(QSize(20, 20));
    asxToolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    asxToolbar1->layout()->setSpacing(0);
    addToolBar(Qt::TopToolBarArea, asxToolbar1);
    for (const ToolButton& b : MainToolbar) {
        if (!b.key) {
            asxToolbar1->addSeparator();
            continue;
        }
        if (!*b.key) {
            // The blank position that holds the search label and box.
            Label2 = new QLabel(QStringLiteral("Search"), asxToolbar1);
            Label2->setObjectName(QStringLiteral("Label2"));
            Label2->setContentsMargins(2, 0, 3, 0);
            Text4 = new QLineEdit(asxToolbar1);
            Text4->setObjectName(QStringLiteral("Text4"));
            Text4->setClearButtonEnabled(true);
            Text4->setFixedWidth(twipsToPx(1300) + 8);
            asxToolbar1->addWidget(Label2);
            asxToolbar1->addWidget(Text4);
            connect(Text4, &QLineEdit::returnPressed, this, [] { SearchFromEnter(); });
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* a = asxToolbar1->addAction(kavrixIcon(key), QString::fromLatin1(b.tip));
        a->setObjectName(key);
        a->setData(key);
        a->setToolTip(QString::fromLatin1(b.tip));
        toolbarActions_.insert(key, a);
        connect(a, &QAction::triggered, this, [key] { ToolbarClick(key); });
    }
}

void MDIForm1::buildMenus() {
    struct Menu {
        const char* name;
        const char* caption;
        std::initializer_list<MenuItem> items;
    };
    const QByteArray visit = (QStringLiteral("&Visit ") + QUrl(makerSiteAddress()).host()).toUtf8();
    const std::initializer_list<Menu> menus = {
        {"MnuFile",
         "&File",
         {{"MnuFileNew", "&New File"},
          {"MnuFileOpen", "&Open File"},
          {"MnuFileSaveAs", "&Save File As"},
          {"MnuFileBar1", "-"},
          {"MnuFileInsert", "&Add Notes From Another Kavrix File"},
          {"MnuFileBar4", "-"},
          {"MnuFileImport", "&Import"},
          {"MnuFileExport", "&Export"},
          {"MnuFileBar2", "-"},
          {"MnuFilePrint", "&Print Current Record"},
          {"MnuFileBar3", "-"},
          {"MnuFileExit", "E&xit"}}},
        {"MnuEdit",
         "&Edit",
         {{"MnuEditCat", "&Category Manager"},
          {"MnuEditBar1", "-"},
          {"MnuEditAdd", "&Add Note"},
          {"MnuEditSave", "&Save Note"},
          {"MnuEditDelete", "&Delete Note"},
          {"MnuEditBar2", "-"},
          {"MnuEditCopy", "&Copy"},
          {"MnuEditPaste", "&Paste"},
          {"MnuEditBar3", "-"},
          {"MnuEditSearch", "&Search"},
          {"MnuEditReset", "&Reset Search"}}},
        {"MnuOptions", "&Security", {{"MnuOptionsPassword", "&Set Password"}}},
        {"MnuOptions2",
         "&Options",
         {{"MnuOptionsTools", "&Tools"},
          {"MnuOptionsBar1", "-"},
          {"MnuOptions2Default", "&Default Startup Size"},
          {"MnuOptionsView", "&Change Appearance"}}},
        {"MnuHelp",
         "&Help",
         {{"MnuHelpNotes", "&Help With Kavrix"},
          {"MnuHelpExample", "&Open Example File"},
          {"MnuHelpBar1", "-"},
          {"MnuHelpUpdates", "&Check for Updates"},
          {"MnuHelpBar2", "-"},
          {"MnuHelpUninstall", "&Uninstall Instructions"},
          {"MnuHelpLicense", "&View License Agreement"},
          {"MnuHelpDalvern", visit.constData()},
          {"MnuBar3", "-"},
          {"MnuHelpAbout", "&About Kavrix"}}},
    };
    for (const Menu& m : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItem& it : m.items) {
            const QString name = QString::fromLatin1(it.name);
            if (QLatin1String(it.caption) == QLatin1String("-")) {
                menu->addSeparator()->setObjectName(name);
                continue;
            }
            if (name == QLatin1String("MnuFileImport") || name == QLatin1String("MnuFileExport")) {
                QMenu* sub = menu->addMenu(QString::fromUtf8(it.caption));
                sub->setObjectName(name);
                sub->menuAction()->setObjectName(name);
                const bool imp = name == QLatin1String("MnuFileImport");
                const std::vector<MenuItem> subs =
                    imp ? std::vector<MenuItem>{{"MnuFileImportPaste", "&Paste Copied Text"},
                                                {"MnuFileImportTab", "&Import Tab Delimited File"}}
                        : std::vector<MenuItem>{{"MnuFileExportTab", "&Export Tab Delimited File"}};
                for (const MenuItem& s : subs) {
                    const QString sn = QString::fromLatin1(s.name);
                    QAction* a = sub->addAction(QString::fromUtf8(s.caption));
                    a->setObjectName(sn);
                    connect(a, &QAction::triggered, this, [sn] { MenuClick(sn); });
                }
                continue;
            }
            QAction* a = menu->addAction(QString::fromUtf8(it.caption));
            a->setObjectName(name);
            connect(a, &QAction::triggered, this, [name] { MenuClick(name); });
        }
    }
}

void MDIForm1::buildStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(true);
    for (const char* key : {"Notes", "Records", "Date", "Time"}) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QStringLiteral("Panel") + QLatin1String(key));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        StatusBar1->addWidget(l);
        panels_.insert(QLatin1String(key), l);
    }
    // The date and time panels keep themselves current.
    auto tick = [this] {
        const QLocale loc;
        panels_[QStringLiteral("Date")]->setText(loc.toString(QDate::currentDate(), QLocale::ShortFormat));
        panels_[QStringLiteral("Time")]->setText(loc.toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    tick();
    auto* clock = new QTimer(this);
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start();
    resizeStatusPanels();
}

void MDIForm1::resizeStatusPanels() {
    const int w = width();
    const int pct[] = {52, 20, 15, 13};
    int i = 0;
    for (const char* key : {"Notes", "Records", "Date", "Time"}) {
        QLabel* l = panels_[QLatin1String(key)];
        // Date and time always fit; the other panels take their share of the width.
        const int want = w * pct[i++] / 100 - 8;
        const bool clock = l == panels_[QStringLiteral("Date")] || l == panels_[QStringLiteral("Time")];
        l->setFixedWidth(qMax(clock ? l->sizeHint().width() + 8 : 20, want));
    }
}

void MDIForm1::setPanelText(const QString& key, const QString& text) {
    if (QLabel* l = panels_.value(key)) l->setText(text);
}

QString MDIForm1::panelText(const QString& key) const {
    QLabel* l = panels_.value(key);
    return l ? l->text() : QString();
}

void MDIForm1::setRecordsPanel(int count) {
    setPanelText(QStringLiteral("Records"), QStringLiteral(" %1 Records").arg(count));
}

QAction* MDIForm1::toolbarAction(const QString& key) const { return toolbarActions_.value(key); }

QAction* MDIForm1::menuAction(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

int MDIForm1::widthTwips() const { return pxToTwips(width()); }
int MDIForm1::heightTwips() const { return pxToTwips(height()); }

void MDIForm1::resizeTwips(int w, int h) { resize(twipsToPx(w), twipsToPx(h)); }

void MDIForm1::load() {
    const QStringList args = QCoreApplication::arguments();
    load(args.size() > 1 ? args.at(1) : QString());
}

void MDIForm1::load(const QString& commandLine) {
    hide();
    state().RecordLength = 12400;
    setPanelText(QStringLiteral("Notes"), QString());
    StartUp(commandLine);
}

void MDIForm1::layoutPanes() {
    const double dpi = logicalDpiX();
    MainWindowSize size;
    size.W = pixelsToTwips(width(), dpi);
    size.H = pixelsToTwips(height(), dpi);
    size.CW = pixelsToTwips(client_->width(), dpi);
    size.CH = pixelsToTwips(client_->height(), dpi);
    QWidget* f4 =
        centralWidget()->findChild<QWidget*>(QStringLiteral("F4"), Qt::FindDirectChildrenOnly);
    const bool f4Shown = f4 && !f4->isHidden();
    const MainLayout l = mainLayout(size, f4Shown ? RightPane::F4 : RightPane::Orvanes);
    f1->setGeometry(twipsToPixels(l.F1, dpi));
    f2->setGeometry(twipsToPixels(l.F2, dpi));
    orvanes->setGeometry(twipsToPixels(l.Orvanes, dpi));
    if (f4Shown && l.rightPane) f4->setGeometry(twipsToPixels(*l.rightPane, dpi));
}

void MDIForm1::dragListPane(int widthPx, int heightPx) {
    const double dpi = logicalDpiX();
    const int ch = client_->height();
    const QSize f1t = pixelsToTwips(QSize(qMin(widthPx, client_->width() - 40), qMin(heightPx, ch - 20)), dpi);
    QWidget* f4 =
        centralWidget()->findChild<QWidget*>(QStringLiteral("F4"), Qt::FindDirectChildrenOnly);
    const bool f4Shown = f4 && !f4->isHidden();
    const ListPaneDrag d =
        kavrix::dragListPane(f1t, pixelsToTwips(width(), dpi), pixelsToTwips(ch, dpi),
                             f4Shown ? RightPane::F4 : RightPane::Orvanes);
    f1->resize(twipsToPixels(f1t, dpi));
    f2->setGeometry(twipsToPixels(d.F2, dpi));
    orvanes->setGeometry(twipsToPixels(QRect(d.orvanesLeft, 0, d.orvanesWidth, pixelsToTwips(ch, dpi)), dpi));
    if (f4Shown && d.rightPane) f4->setGeometry(twipsToPixels(*d.rightPane, dpi));
}

void MDIForm1::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layoutPanes();
    resizeStatusPanels();
}

void MDIForm1::closeEvent(QCloseEvent* e) {
    if (exiting) {
        e->accept();
        return;
    }
    e->ignore();
    if (!ConfirmUnsavedEdits()) return;
    ExitSequence(false);
}

}  // namespace kavrix
