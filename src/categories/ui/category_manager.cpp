#include "category_manager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "categories/category_file.h"

namespace kavrix {

namespace {

// The refusals, translated when they are said.
const char* const PleaseSelectCategory =
    QT_TRANSLATE_NOOP("kavrix::CategoryMgr", "Please select a category.");
const char* const CannotDeleteDefault =
    QT_TRANSLATE_NOOP("kavrix::CategoryMgr", "You cannot delete this default category.");
const char* const PleaseSelectRecord =
    QT_TRANSLATE_NOOP("kavrix::CategoryMgr", "Please select a record");
const char* const AllRecordsIsNoCategory =
    QT_TRANSLATE_NOOP("kavrix::CategoryMgr",
                      "\"All Records\" lists every note: it is not a category a note can be "
                      "given. Please select another category.");
const char* const NotInTheList =
    QT_TRANSLATE_NOOP("kavrix::CategoryMgr",
                      "The category %1 is not in the category list: only its notes carry it, "
                      "so it can not be deleted or renamed here. Create a category of that "
                      "name to add it to the list, or assign its notes to another category.");

// The windows are laid out in twips (1/1440 inch). The measures were made for a small 8-point
// interface font, in which "Delete selected category" is about 122 pixels wide at 96 DPI and
// just fits its place; with a wider font everything grows by the same factor so texts fit.
double twipScale(const QWidget* w) {
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s && s->logicalDotsPerInch() > 0 ? s->logicalDotsPerInch() : 96.0;
    const double needed = w->fontMetrics().horizontalAdvance(
        QCoreApplication::translate("kavrix::CategoryMgr", "Delete selected category"));
    const double fontFactor = qMax(1.0, needed / (122.0 * dpi / 96.0));
    return dpi / 1440.0 * fontFactor;
}

int px(const QWidget* w, int twips) {
    return int(std::lround(twips * twipScale(w)));
}

QRect pxRect(const QWidget* w, int x, int y, int width, int height) {
    return {px(w, x), px(w, y), px(w, width), px(w, height)};
}

void setBorder(QLabel* l, bool on) {
    l->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

ClickLabel* linkLabel(const QString& text, QWidget* parent) {
    auto* l = new ClickLabel(text, parent);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    // The desktop's link colour (dark blue on a light theme) stays readable on a dark one.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

// ---- ClickLabel -----------------------------------------------------------------------------

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        emit released();
        if (rect().contains(e->position().toPoint())) emit clicked();
    }
    QLabel::mouseReleaseEvent(e);
}

void ClickLabel::keyPressEvent(QKeyEvent* e) {
    const bool activates =
        e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (activates && focusPolicy() != Qt::NoFocus && e->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &painter, this);
}

// ---- Rename ---------------------------------------------------------------------------------

Rename::Rename(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Rename"));
    setWindowTitle(tr("Rename Category"));
    setFixedSize(px(this, 4260), px(this, 585));
    Text1 = new CategoryNameBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("New category name"));
    Text1->setGeometry(pxRect(this, 120, 120, 2175, 375));
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(pxRect(this, 2400, 120, 800, 375));
    Command1->setDefault(true);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(pxRect(this, 3360, 120, 800, 375));
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Rename::okClicked);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

void Rename::setCategory(int index, const QString& oldName) {
    CategoryIndex = index;
    RenameOldName = oldName;
    Text1->setText(oldName);
    Text1->selectAll();
}

QString Rename::newName() const {
    return Text1->text().trimmed();
}

// ---- CategoryMgr ----------------------------------------------------------------------------

CategoryMgr::CategoryMgr(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("CategoryMgr"));
    setWindowTitle(tr("Categories Control Panel"));
    setModal(false);
    setFixedSize(px(this, 6495), px(this, 6000));
    buildBanner();
    buildCategoryFrame();
    buildAssignFrame();

    Command2 = new QPushButton(tr("Save"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(pxRect(this, 3600, 5520, 1215, 375));
    Command1 = new QPushButton(tr("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(pxRect(this, 5040, 5520, 1215, 375));
    // Enter in a text box must not press Save or Close.
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(Command2, &QPushButton::clicked, this, &CategoryMgr::saveRequested);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    MnuPopUp = new QMenu(QStringLiteral("Popup"), this);
    MnuPopUp->setObjectName(QStringLiteral("MnuPopUp"));
    MnuPopUpRename = MnuPopUp->addAction(tr("Rename Category"));
    MnuPopUpRename->setObjectName(QStringLiteral("MnuPopUpRename"));
    connect(MnuPopUpRename, &QAction::triggered, this, &CategoryMgr::openRenameWindow);
    // The keyboard reaches rename and delete on the selected category: F2 (shown beside the
    // menu item) and Delete, while the tree has the focus.
    MnuPopUpRename->setShortcut(Qt::Key_F2);
    MnuPopUpRename->setShortcutContext(Qt::WidgetShortcut);
    TreeView1->addAction(MnuPopUpRename);
    deleteKey_ = new QAction(this);
    deleteKey_->setObjectName(QStringLiteral("DeleteKey"));
    deleteKey_->setShortcut(QKeySequence::Delete);
    deleteKey_->setShortcutContext(Qt::WidgetShortcut);
    TreeView1->addAction(deleteKey_);
    connect(deleteKey_, &QAction::triggered, this, &CategoryMgr::deleteSelected);
    // Every way of closing (Close, the close box, Escape) ends here; the queue goes with the
    // window.
    connect(this, &QDialog::finished, this, &CategoryMgr::closeRenameWindow);
}

CategoryMgr::~CategoryMgr() = default;

void CategoryMgr::buildBanner() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(pxRect(this, 0, 0, 6525, 1230));
    Picture1->setAutoFillBackground(true);
    // The white banner is the theme's text-box colours: white on a light desktop, dark on a
    // dark one, always with its readable text colour.
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    Picture1->setPalette(p);
    Banner = new QLabel(Picture1);
    Banner->setObjectName(QStringLiteral("Banner"));
    Banner->setGeometry(pxRect(this, 4785, 165, 900, 900));
    Banner->setAlignment(Qt::AlignCenter);
    Label4 = new QLabel(tr("Use the control panel to add, delete, or rename categories "
                           "and to assign records. Right-click on a selected "
                           "category to rename. "),
                        Picture1);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    Label4->setFont(f);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setGeometry(pxRect(this, 120, 120, 3855, 975));
}

void CategoryMgr::buildCategoryFrame() {
    Frame1 = new QGroupBox(tr("Select Category"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(pxRect(this, 240, 1440, 6015, 1695));

    TreeView1 = new CategoryTree(Frame1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setAccessibleName(tr("Categories"));
    TreeView1->setToolTip(tr("Right-click to rename a category"));
    TreeView1->setGeometry(pxRect(this, 240, 360, 2415, 1095));
    connect(TreeView1, &CategoryTree::nodeChosen, this, &CategoryMgr::selectCategory);
    connect(TreeView1, &CategoryTree::popupRequested, this,
            [this](QTreeWidgetItem* item, const QPoint& at) {
                // A right-click on a node selects it first, so the menu acts on what is seen.
                if (item) {
                    TreeView1->setCurrentItem(item);
                    selectCategory(item);
                }
                MnuPopUp->popup(at);
            });

    Command4 = new QToolButton(Frame1);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setGeometry(pxRect(this, 2880, 360, 495, 495));
    Command4->setIconSize(QSize(px(this, 330), px(this, 330)));
    Command4->setAutoRaise(false);
    Command4->setAccessibleName(tr("Add the new category"));
    connect(Command4, &QToolButton::clicked, this,
            [this] { emit createRequested(Text1->text().trimmed()); });

    Text1 = new CategoryNameBox(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(pxRect(this, 3600, 360, 2175, 285));
    Text1->setEnabled(false);
    connect(Text1, &QLineEdit::returnPressed, Command4, &QToolButton::click);

    Image3 = new ClickLabel(Frame1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(pxRect(this, 3600, 760, 360, 360));
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->setAccessibleName(tr("Create new category"));
    Label1 = linkLabel(tr("Create new category"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(px(this, 4080), px(this, 840));
    Label1->adjustSize();
    // The two commands are reached with Tab and run with Space or Enter.
    Label1->setFocusPolicy(Qt::StrongFocus);
    for (ClickLabel* l : {Image3, Label1})
        connect(l, &ClickLabel::clicked, this, &CategoryMgr::startCreation);

    Image4 = new ClickLabel(Frame1);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setGeometry(pxRect(this, 3600, 1200, 360, 360));
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setCursor(Qt::PointingHandCursor);
    Image4->setAccessibleName(tr("Delete selected category"));
    connect(Image4, &ClickLabel::pressed, this, [this] { setBorder(Image4, true); });
    connect(Image4, &ClickLabel::released, this, [this] { setBorder(Image4, false); });
    Label2 = linkLabel(tr("Delete selected category"), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(px(this, 4080), px(this, 1275));
    Label2->adjustSize();
    Label2->setFocusPolicy(Qt::StrongFocus);
    for (ClickLabel* l : {Image4, Label2})
        connect(l, &ClickLabel::clicked, this, &CategoryMgr::deleteSelected);
}

void CategoryMgr::buildAssignFrame() {
    Frame2 = new QGroupBox(tr("Assign Record"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(pxRect(this, 240, 3360, 6015, 2055));

    Label3 = new QLabel(Frame2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setGeometry(pxRect(this, 3600, 360, 2175, 255));

    Command3 = new QToolButton(Frame2);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(pxRect(this, 3480, 720, 495, 495));
    Command3->setIconSize(QSize(px(this, 330), px(this, 330)));
    Command3->setAccessibleName(tr("Queue the selected note for the category"));
    connect(Command3, &QToolButton::clicked, this, &CategoryMgr::queueAssignment);

    List2 = new QListWidget(Frame2);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(tr("Notes to assign"));
    List2->setGeometry(pxRect(this, 4080, 720, 1695, 1035));
    List2->setEnabled(false);

    model_ = new ManagerListModel(this);
    ListView1 = new QTreeView(Frame2);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(tr("Notes"));
    ListView1->setGeometry(pxRect(this, 120, 240, 3255, 1695));
    ListView1->setModel(model_);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);  // keeps big files quick
    ListView1->setItemsExpandable(false);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Category and Index keep their widths; Subject takes the rest, so no column is cut off.
    QHeaderView* header = ListView1->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(ManagerListModel::Subject, QHeaderView::Stretch);
    ListView1->setColumnWidth(ManagerListModel::Category, px(this, 1440));
    ListView1->setColumnWidth(ManagerListModel::Index, px(this, 500));
    connect(ListView1, &QTreeView::clicked, this, &CategoryMgr::selectNote);
    connect(ListView1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                if (cur.isValid()) selectNote(cur);
            });
}

void CategoryMgr::setPictures(const Pictures& p) {
    treeIcon_ = p.tree;
    const int big = px(this, 900);
    Banner->setPixmap(p.banner.pixmap(QSize(big, big)));
    Image3->setPixmap(p.create.pixmap(QSize(px(this, 300), px(this, 300))));
    Image4->setPixmap(p.remove.pixmap(QSize(px(this, 300), px(this, 300))));
    Command4->setIcon(p.confirm);
    Command3->setIcon(p.queue);
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        TreeView1->topLevelItem(i)->setIcon(0, treeIcon_);
}

// ---- Categories -----------------------------------------------------------------------------

void CategoryMgr::setCategories(const QStringList& names, const QStringList& missing) {
    closeRenameWindow();
    TreeView1->setCategories(names, treeIcon_, missing);
    Text1->clear();
    Text1->setEnabled(false);
    assign_.clear();
    Label3->clear();
    Frame2->setTitle(tr("Assign Record"));
}

void CategoryMgr::reloadCategories(const QStringList& names, const QStringList& missing) {
    const QString before = selectedCategoryName();
    const bool hadSelection = selectedCategoryIndex() > 0 || selectedMissingCategory();
    TreeView1->setCategories(names, treeIcon_, missing, true);
    QTreeWidgetItem* now = TreeView1->currentItem();
    if (hadSelection && now && now->isSelected()) {
        // The category is still there, maybe at another record: a rename window open for it
        // renames it where it is now. Left only to its notes, it has no entry to rename.
        if (CategoryTree::isMissingNode(now))
            closeRenameWindow();
        else if (rename_)
            rename_->setCategoryIndex(TreeView1->nodeIndex(now));
        return;
    }
    if (!hadSelection) return;
    // The selected category is gone: nothing may act on it any more. A name being typed for
    // a new category stays.
    closeRenameWindow();
    if (!Text1->isEnabled()) Text1->clear();
    if (assign_ == before) {
        assign_.clear();
        Label3->clear();
        Frame2->setTitle(tr("Assign Record"));
    }
}

bool CategoryMgr::selectedMissingCategory() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    return item && item->isSelected() && CategoryTree::isMissingNode(item);
}

int CategoryMgr::selectedCategoryIndex() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    return item && item->isSelected() ? TreeView1->nodeIndex(item) : 0;
}

QString CategoryMgr::selectedCategoryName() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    return item && item->isSelected() ? item->text(0).trimmed() : QString();
}

void CategoryMgr::selectCategory(QTreeWidgetItem* item) {
    if (!item) return;
    item->setSelected(true);
    const QString t = item->text(0).trimmed();
    const int index = TreeView1->nodeIndex(item);
    // A rename window opened for another category would act on what is no longer selected.
    if (rename_ && rename_->categoryIndex() != index) closeRenameWindow();
    Text1->setText(t);
    Text1->setEnabled(false);
    showAssignCategory(t);
}

void CategoryMgr::showAssignCategory(const QString& t) {
    assign_ = t;
    Frame2->setTitle(tr("Assign records to %1").arg(t));
    Label3->setText(t);
}

void CategoryMgr::startCreation() {
    setBorder(Image3, Image3->frameShape() == QFrame::NoFrame);
    Text1->setEnabled(true);
    Text1->clear();
    Text1->setFocus();
}

void CategoryMgr::endCreation() {
    setBorder(Image3, false);
    Text1->clear();
    Text1->setEnabled(false);
}

void CategoryMgr::deleteSelected() {
    setBorder(Image3, false);
    const int index = selectedCategoryIndex();
    const QString name = selectedCategoryName();
    if (selectedMissingCategory()) {
        emit refused(tr(NotInTheList).arg(name));
        return;
    }
    if (index <= 0) {
        emit refused(tr(PleaseSelectCategory));
        return;
    }
    if (index == 1 || name == QLatin1String(AllRecordsName)) {
        emit refused(tr(CannotDeleteDefault));
        return;
    }
    emit deleteRequested(index, name);
}

void CategoryMgr::endDeletion() {
    Text1->clear();
    Text1->setEnabled(false);
    assign_.clear();
    Frame2->setTitle(QString());
    Label3->clear();
}

// ---- Notes and the queue --------------------------------------------------------------------

void CategoryMgr::setNotes(const NoteRows& table) {
    clearQueue();
    model_->fill(table);
}

void CategoryMgr::refreshNotes(const NoteRows& table) {
    model_->fill(table);
    // A queued note is known by its record number and title; after a deletion moved the
    // notes, or a new title, the record no longer names the note that was queued.
    QHash<qint16, QByteArray> titles;
    for (const NoteRow& r : table.rows) titles.insert(r.Record, r.Title);
    const auto before = pending_.size();
    pending_.removeIf([&](const CategoryAssignment& a) {
        return !titles.contains(a.Record) || titles.value(a.Record) != a.Title;
    });
    if (pending_.size() != before) rebuildList2();
    if (SelectedRecordNumber && titles.value(SelectedRecordNumber) != SelectedRecordTitle) {
        SelectedRecordNumber = 0;
        SelectedRecordTitle.clear();
    }
}

void CategoryMgr::selectNote(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The note is found through its "Index" entry, not through its position.
    const int i = model_->index(index.row(), ManagerListModel::Index).data().toInt();
    if (const ManagerRow* r = model_->entry(i)) {
        SelectedRecordNumber = r->Record;
        SelectedRecordTitle = r->Title;
    }
}

void CategoryMgr::queueAssignment() {
    if (assign_.isEmpty()) {
        emit refused(tr(PleaseSelectCategory));
        return;
    }
    if (isAllRecords(assign_)) {
        emit refused(tr(AllRecordsIsNoCategory));
        return;
    }
    if (SelectedRecordNumber < 2) {
        emit refused(tr(PleaseSelectRecord));
        return;
    }
    pending_ << CategoryAssignment{SelectedRecordNumber, SelectedRecordTitle, assign_.toUtf8()};
    List2->addItem(QString::fromUtf8(SelectedRecordTitle));
}

void CategoryMgr::clearQueue() {
    pending_.clear();
    List2->clear();
}

void CategoryMgr::rebuildList2() {
    List2->clear();
    for (const CategoryAssignment& a : pending_) List2->addItem(QString::fromUtf8(a.Title));
}

void CategoryMgr::endAssignment() {
    assign_.clear();
    Label3->clear();
    Frame2->setTitle(tr("Assign Record"));
}

// ---- Renaming and closing -------------------------------------------------------------------

void CategoryMgr::openRenameWindow() {
    const int index = selectedCategoryIndex();
    const QString old = selectedCategoryName();
    if (selectedMissingCategory()) {
        emit refused(tr(NotInTheList).arg(old));
        return;
    }
    if (index <= 0 || old.isEmpty()) {
        emit refused(tr(PleaseSelectCategory));
        return;
    }
    if (index == 1 || old == QLatin1String(AllRecordsName)) {
        emit refused(tr(CannotDeleteDefault));
        return;
    }
    closeRenameWindow();
    auto* r = new Rename(this);
    r->setAttribute(Qt::WA_DeleteOnClose);
    r->setCategory(index, old);
    connect(r, &Rename::okClicked, this,
            [this, r] { emit renameRequested(r->categoryIndex(), r->oldName(), r->newName()); });
    rename_ = r;
    r->show();
    emit renameWindowShown(r);
}

void CategoryMgr::closeRenameWindow() {
    if (rename_) rename_->close();
    rename_ = nullptr;
}

}  // namespace kavrix
