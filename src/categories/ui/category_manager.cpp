/*
 * Builds the category control panel and its rename window, both laid out in twips scaled to the
 * screen and the dialog font. The panel writes no file itself: creating, deleting, renaming,
 * saving and refusals leave through its signals. The owner answers with setCategories or
 * reloadCategories, setNotes or refreshNotes, and the end… calls. Selecting a tree node makes it
 * the assign target (assign_). A note picked in the list is held by record number and title, and
 * queueAssignment adds both to pending_, which refreshNotes prunes when the notes move. rename_
 * tracks the one rename window that may be open.
 */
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
    QT_TRANSLATE_NOOP("kavrix::CategoryManager", "Please select a category.");
// Also said when a rename of record 1 or of "All Records" is asked for.
const char* const CannotDeleteDefault =
    QT_TRANSLATE_NOOP("kavrix::CategoryManager", "You cannot delete this default category.");
const char* const PleaseSelectRecord =
    QT_TRANSLATE_NOOP("kavrix::CategoryManager", "Please select a record");
// Said by queueAssignment when the assign target is "All Records".
const char* const AllRecordsIsNoCategory =
    QT_TRANSLATE_NOOP("kavrix::CategoryManager",
                      "\"All Records\" lists every note: it is not a category a note can be "
                      "given. Please select another category.");
// %1 is the trimmed text of the selected node; this is said for nodes that only the notes'
// categories supply, on both delete and rename.
const char* const NotInTheList =
    QT_TRANSLATE_NOOP("kavrix::CategoryManager",
                      "The category %1 is not in the category list: only its notes carry it, "
                      "so it can not be deleted or renamed here. Create a category of that "
                      "name to add it to the list, or assign its notes to another category.");

// The windows are laid out in twips (1/1440 inch). The measures were made for a small 8-point
// interface font, in which "Delete selected category" is about 122 pixels wide at 96 DPI and
// just fits its place; with a wider font everything grows by the same factor so texts fit.
double twipScale(const QWidget* w) {
    // Worked example at 96 DPI with a text width of 122 px: the factor is 1 and the scale is
    // 96/1440 = 1/15, so 1440 twips give 96 px. With a text width of 183 px the factor is 1.5 and
    // 1440 twips give 144 px.
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, or a screen that reports no positive DPI, 96 is used, so the scale never
    // becomes zero.
    const double dpi = s && s->logicalDotsPerInch() > 0 ? s->logicalDotsPerInch() : 96.0;
    const double needed = w->fontMetrics().horizontalAdvance(
        QCoreApplication::translate("kavrix::CategoryManager", "Delete selected category"));
    // qMax keeps the factor at 1 or more: a narrower font never shrinks the layout below its
    // measures.
    const double fontFactor = qMax(1.0, needed / (122.0 * dpi / 96.0));
    return dpi / 1440.0 * fontFactor;
}

// The scale is worked out again on each call from the widget's current font, and rounded to the
// nearest pixel. At 1/15, 375 twips give 25 px.
int px(const QWidget* w, int twips) {
    return int(std::lround(twips * twipScale(w)));
}

// Each of the four measures is rounded on its own, so an edge can be off by one pixel from x plus
// width.
QRect pxRect(const QWidget* w, int x, int y, int width, int height) {
    return {px(w, x), px(w, y), px(w, width), px(w, height)};
}

// A box frame is the pressed or active look of an icon label, and no frame is its resting look.
void setBorder(QLabel* l, bool on) {
    l->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

// The label keeps its font size. Only the underline, the link colour and the hand cursor are
// added; each caller sets the focus policy.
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
    // pressed is sent on every left press, so that a held icon can show its border at once.
    if (e->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(e);
}

// released is always sent on a left release, so the border goes even when the pointer has left the
// label. clicked is sent only when the release is inside the label, so dragging off cancels the
// click.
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
    // Space, Return or Enter count as a click only for a label that takes focus and only with no
    // modifier. Any other key, such as Shift+Space, goes on to QLabel.
    if (activates && focusPolicy() != Qt::NoFocus && e->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

// The style's focus frame is drawn over the label's own painting while it has focus, so a link
// reached with Tab shows where the focus is.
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

CategoryRenameDialog::CategoryRenameDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Rename"));
    setWindowTitle(tr("Rename Category"));
    // At 96 DPI with a factor of 1, 4260 × 585 twips give 284 × 39 px.
    setFixedSize(px(this, 4260), px(this, 585));
    nameEdit = new CategoryNameBox(this);
    nameEdit->setObjectName(QStringLiteral("Text1"));
    nameEdit->setAccessibleName(tr("New category name"));
    nameEdit->setGeometry(pxRect(this, 120, 120, 2175, 375));
    closeButton = new QPushButton(tr("OK"), this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    closeButton->setGeometry(pxRect(this, 2400, 120, 800, 375));
    // As the default button, it takes Enter typed in the name box. It only emits okClicked; the
    // window stays open until something closes it.
    closeButton->setDefault(true);
    saveButton = new QPushButton(tr("Cancel"), this);
    saveButton->setObjectName(QStringLiteral("Command2"));
    saveButton->setGeometry(pxRect(this, 3360, 120, 800, 375));
    // Without autoDefault, focus on this button does not take Enter away from the default button.
    saveButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &CategoryRenameDialog::okClicked);
    connect(saveButton, &QPushButton::clicked, this, &QWidget::close);
}

// The index and old name are kept for okClicked's receiver. Selecting all lets the first key typed
// replace the old name.
void CategoryRenameDialog::setCategory(int index, const QString& oldName) {
    CategoryIndex = index;
    RenameOldName = oldName;
    nameEdit->setText(oldName);
    nameEdit->selectAll();
}

// Blanks around the name are trimmed; an empty or unchanged name is passed on as it is.
QString CategoryRenameDialog::newName() const {
    return nameEdit->text().trimmed();
}

// ---- CategoryManager ----------------------------------------------------------------------------

CategoryManager::CategoryManager(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("CategoryMgr"));
    setWindowTitle(tr("Categories Control Panel"));
    // Modeless: the window behind the panel stays usable while it is open.
    setModal(false);
    // At 96 DPI with a factor of 1, this is 433 × 400 px.
    setFixedSize(px(this, 6495), px(this, 6000));
    // The frames must be built before the menu below, which adds its shortcuts to categoryTree.
    buildBanner();
    buildCategoryFrame();
    buildAssignFrame();

    saveButton = new QPushButton(tr("Save"), this);
    saveButton->setObjectName(QStringLiteral("Command2"));
    saveButton->setGeometry(pxRect(this, 3600, 5520, 1215, 375));
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("Command1"));
    closeButton->setGeometry(pxRect(this, 5040, 5520, 1215, 375));
    // Enter in a text box must not press Save or Close.
    for (QPushButton* b : {closeButton, saveButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Save only emits saveRequested.
    connect(saveButton, &QPushButton::clicked, this, &CategoryManager::saveRequested);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // The menu holds only Rename. It is shown by the tree's popupRequested handler.
    treeMenu = new QMenu(QStringLiteral("Popup"), this);
    treeMenu->setObjectName(QStringLiteral("MnuPopUp"));
    renameAction = treeMenu->addAction(tr("Rename Category"));
    renameAction->setObjectName(QStringLiteral("MnuPopUpRename"));
    connect(renameAction, &QAction::triggered, this, &CategoryManager::openRenameWindow);
    // The keyboard reaches rename and delete on the selected category: F2 (shown beside the
    // menu item) and Delete, while the tree has the focus.
    renameAction->setShortcut(Qt::Key_F2);
    renameAction->setShortcutContext(Qt::WidgetShortcut);
    // The menu item and the F2 key share one action, so both pass through openRenameWindow's
    // checks. The widget-scope shortcut only works once the action is added to the tree.
    categoryTree->addAction(renameAction);
    // This action is on no menu; it exists only to carry the Delete key to deleteSelected.
    deleteKey_ = new QAction(this);
    deleteKey_->setObjectName(QStringLiteral("DeleteKey"));
    deleteKey_->setShortcut(QKeySequence::Delete);
    deleteKey_->setShortcutContext(Qt::WidgetShortcut);
    categoryTree->addAction(deleteKey_);
    connect(deleteKey_, &QAction::triggered, this, &CategoryManager::deleteSelected);
    // Every way of closing (Close, the close box, Escape) ends here; the queue goes with the
    // window.
    connect(this, &QDialog::finished, this, &CategoryManager::closeRenameWindow);
}

CategoryManager::~CategoryManager() = default;

void CategoryManager::buildBanner() {
    bannerArea = new QWidget(this);
    bannerArea->setObjectName(QStringLiteral("Picture1"));
    bannerArea->setGeometry(pxRect(this, 0, 0, 6525, 1230));
    bannerArea->setAutoFillBackground(true);
    // The white banner is the theme's text-box colours: white on a light desktop, dark on a
    // dark one, always with its readable text colour.
    QPalette p = bannerArea->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    bannerArea->setPalette(p);
    Banner = new QLabel(bannerArea);
    Banner->setObjectName(QStringLiteral("Banner"));
    // The square of 900 twips matches the 900-twip pixmap that setPictures puts in it.
    Banner->setGeometry(pxRect(this, 4785, 165, 900, 900));
    Banner->setAlignment(Qt::AlignCenter);
    instructions = new QLabel(tr("Use the control panel to add, delete, or rename categories "
                                 "and to assign records. Right-click on a selected "
                                 "category to rename. "),
                              bannerArea);
    instructions->setObjectName(QStringLiteral("Label4"));
    // The instructions use their own fixed font, not the dialog font that twipScale measures.
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    instructions->setFont(f);
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    instructions->setGeometry(pxRect(this, 120, 120, 3855, 975));
}

void CategoryManager::buildCategoryFrame() {
    categoryGroup = new QGroupBox(tr("Select Category"), this);
    categoryGroup->setObjectName(QStringLiteral("Frame1"));
    categoryGroup->setGeometry(pxRect(this, 240, 1440, 6015, 1695));

    categoryTree = new CategoryTree(categoryGroup);
    categoryTree->setObjectName(QStringLiteral("TreeView1"));
    categoryTree->setAccessibleName(tr("Categories"));
    categoryTree->setToolTip(tr("Right-click to rename a category"));
    categoryTree->setGeometry(pxRect(this, 240, 360, 2415, 1095));
    // Choosing a node makes it the selection, the name box text and the assign target, through
    // selectCategory.
    connect(categoryTree, &CategoryTree::nodeChosen, this, &CategoryManager::selectCategory);
    connect(categoryTree, &CategoryTree::popupRequested, this,
            [this](QTreeWidgetItem* item, const QPoint& at) {
                // A right-click on a node selects it first, so the menu acts on what is seen.
                if (item) {
                    categoryTree->setCurrentItem(item);
                    selectCategory(item);
                }
                // The menu also opens on empty space. Rename then acts on the current selection
                // and is refused when there is none.
                treeMenu->popup(at);
            });

    createButton = new QToolButton(categoryGroup);
    createButton->setObjectName(QStringLiteral("Command4"));
    createButton->setGeometry(pxRect(this, 2880, 360, 495, 495));
    createButton->setIconSize(QSize(px(this, 330), px(this, 330)));
    createButton->setAutoRaise(false);
    createButton->setAccessibleName(tr("Add the new category"));
    // The button only reports the name box's trimmed text through createRequested.
    connect(createButton, &QToolButton::clicked, this,
            [this] { emit createRequested(nameEdit->text().trimmed()); });

    nameEdit = new CategoryNameBox(categoryGroup);
    nameEdit->setObjectName(QStringLiteral("Text1"));
    nameEdit->setGeometry(pxRect(this, 3600, 360, 2175, 285));
    // While disabled, the box only shows the selected category's name; startCreation enables it
    // for a new one.
    nameEdit->setEnabled(false);
    // Enter in the name box goes the same way as a click on the create button.
    connect(nameEdit, &QLineEdit::returnPressed, createButton, &QToolButton::click);

    createIcon = new ClickLabel(categoryGroup);
    createIcon->setObjectName(QStringLiteral("Image3"));
    createIcon->setGeometry(pxRect(this, 3600, 760, 360, 360));
    createIcon->setAlignment(Qt::AlignCenter);
    createIcon->setCursor(Qt::PointingHandCursor);
    createIcon->setAccessibleName(tr("Create new category"));
    createLink = linkLabel(tr("Create new category"), categoryGroup);
    createLink->setObjectName(QStringLiteral("Label1"));
    createLink->move(px(this, 4080), px(this, 840));
    createLink->adjustSize();
    // The two commands are reached with Tab and run with Space or Enter.
    createLink->setFocusPolicy(Qt::StrongFocus);
    // The icon and the link both start a creation.
    for (ClickLabel* l : {createIcon, createLink})
        connect(l, &ClickLabel::clicked, this, &CategoryManager::startCreation);

    deleteIcon = new ClickLabel(categoryGroup);
    deleteIcon->setObjectName(QStringLiteral("Image4"));
    deleteIcon->setGeometry(pxRect(this, 3600, 1200, 360, 360));
    deleteIcon->setAlignment(Qt::AlignCenter);
    deleteIcon->setCursor(Qt::PointingHandCursor);
    deleteIcon->setAccessibleName(tr("Delete selected category"));
    // Only the delete icon shows a box while held. The create icon's box is toggled by
    // startCreation instead.
    connect(deleteIcon, &ClickLabel::pressed, this, [this] { setBorder(deleteIcon, true); });
    connect(deleteIcon, &ClickLabel::released, this, [this] { setBorder(deleteIcon, false); });
    deleteLink = linkLabel(tr("Delete selected category"), categoryGroup);
    deleteLink->setObjectName(QStringLiteral("Label2"));
    deleteLink->move(px(this, 4080), px(this, 1275));
    deleteLink->adjustSize();
    deleteLink->setFocusPolicy(Qt::StrongFocus);
    for (ClickLabel* l : {deleteIcon, deleteLink})
        connect(l, &ClickLabel::clicked, this, &CategoryManager::deleteSelected);
}

void CategoryManager::buildAssignFrame() {
    assignGroup = new QGroupBox(tr("Assign Record"), this);
    assignGroup->setObjectName(QStringLiteral("Frame2"));
    assignGroup->setGeometry(pxRect(this, 240, 3360, 6015, 2055));

    // Shows the assign target's name, set by showAssignCategory.
    categoryLabel = new QLabel(assignGroup);
    categoryLabel->setObjectName(QStringLiteral("Label3"));
    categoryLabel->setAlignment(Qt::AlignCenter);
    categoryLabel->setGeometry(pxRect(this, 3600, 360, 2175, 255));

    queueButton = new QToolButton(assignGroup);
    queueButton->setObjectName(QStringLiteral("Command3"));
    queueButton->setGeometry(pxRect(this, 3480, 720, 495, 495));
    queueButton->setIconSize(QSize(px(this, 330), px(this, 330)));
    queueButton->setAccessibleName(tr("Queue the selected note for the category"));
    connect(queueButton, &QToolButton::clicked, this, &CategoryManager::queueAssignment);

    queuedList = new QListWidget(assignGroup);
    queuedList->setObjectName(QStringLiteral("List2"));
    queuedList->setAccessibleName(tr("Notes to assign"));
    queuedList->setGeometry(pxRect(this, 4080, 720, 1695, 1035));
    // Display only: its rows are the titles in pending_, in queue order.
    queuedList->setEnabled(false);

    model_ = new ManagerListModel(this);
    noteList = new QTreeView(assignGroup);
    noteList->setObjectName(QStringLiteral("ListView1"));
    noteList->setAccessibleName(tr("Notes"));
    noteList->setGeometry(pxRect(this, 120, 240, 3255, 1695));
    noteList->setModel(model_);
    noteList->setRootIsDecorated(false);
    noteList->setUniformRowHeights(true);  // keeps big files quick
    noteList->setItemsExpandable(false);
    noteList->setAllColumnsShowFocus(true);
    noteList->setSelectionBehavior(QAbstractItemView::SelectRows);
    noteList->setSelectionMode(QAbstractItemView::SingleSelection);
    noteList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Category and Index keep their widths; Subject takes the rest, so no column is cut off.
    QHeaderView* header = noteList->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // Only Subject stretches. Category and Index get the fixed widths set below.
    header->setSectionResizeMode(ManagerListModel::Subject, QHeaderView::Stretch);
    noteList->setColumnWidth(ManagerListModel::Category, px(this, 1440));
    noteList->setColumnWidth(ManagerListModel::Index, px(this, 500));
    // A mouse click and a keyboard move of the current row both pick the note. An invalid current
    // index, as after a model refill, leaves the last pick in place.
    connect(noteList, &QTreeView::clicked, this, &CategoryManager::selectNote);
    connect(noteList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& cur) {
                if (cur.isValid()) selectNote(cur);
            });
}

void CategoryManager::setPictures(const Pictures& p) {
    // The tree icon is kept for later rebuilds by setCategories and reloadCategories; the nodes
    // that are already there get it below.
    treeIcon_ = p.tree;
    const int big = px(this, 900);
    Banner->setPixmap(p.banner.pixmap(QSize(big, big)));
    createIcon->setPixmap(p.create.pixmap(QSize(px(this, 300), px(this, 300))));
    deleteIcon->setPixmap(p.remove.pixmap(QSize(px(this, 300), px(this, 300))));
    createButton->setIcon(p.confirm);
    queueButton->setIcon(p.queue);
    for (int i = 0; i < categoryTree->topLevelItemCount(); ++i)
        categoryTree->topLevelItem(i)->setIcon(0, treeIcon_);
}

// ---- Categories -----------------------------------------------------------------------------

void CategoryManager::setCategories(const QStringList& names, const QStringList& missing) {
    // A full reset: the rename window, the name box and the assign target go, while the queue in
    // pending_ is left as it is.
    closeRenameWindow();
    categoryTree->setCategories(names, treeIcon_, missing);
    nameEdit->clear();
    nameEdit->setEnabled(false);
    assign_.clear();
    categoryLabel->clear();
    assignGroup->setTitle(tr("Assign Record"));
}

void CategoryManager::reloadCategories(const QStringList& names, const QStringList& missing) {
    // The selection is taken before the rebuild, while the old nodes still exist.
    const QString before = selectedCategoryName();
    const bool hadSelection = selectedCategoryIndex() > 0 || selectedMissingCategory();
    categoryTree->setCategories(names, treeIcon_, missing, true);
    QTreeWidgetItem* now = categoryTree->currentItem();
    // A current item that is still selected after the rebuild is taken as the category that was
    // selected before.
    if (hadSelection && now && now->isSelected()) {
        // The category is still there, maybe at another record: a rename window open for it
        // renames it where it is now. Left only to its notes, it has no entry to rename.
        if (CategoryTree::isMissingNode(now))
            closeRenameWindow();
        else if (rename_)
            rename_->setCategoryIndex(categoryTree->nodeIndex(now));
        return;
    }
    if (!hadSelection) return;
    // The selected category is gone: nothing may act on it any more. A name being typed for
    // a new category stays.
    closeRenameWindow();
    if (!nameEdit->isEnabled()) nameEdit->clear();
    // The assign target is dropped only when it names the vanished category. Before "Work" with
    // assign_ "Work" clears it; a different assign_ stays.
    if (assign_ == before) {
        assign_.clear();
        categoryLabel->clear();
        assignGroup->setTitle(tr("Assign Record"));
    }
}

// A missing node is a category that the notes carry but the list does not hold.
bool CategoryManager::selectedMissingCategory() const {
    QTreeWidgetItem* item = categoryTree->currentItem();
    return item && item->isSelected() && CategoryTree::isMissingNode(item);
}

// 0 means no selection. The current item is checked for isSelected as well, since a current item
// need not be selected.
int CategoryManager::selectedCategoryIndex() const {
    QTreeWidgetItem* item = categoryTree->currentItem();
    return item && item->isSelected() ? categoryTree->nodeIndex(item) : 0;
}

QString CategoryManager::selectedCategoryName() const {
    QTreeWidgetItem* item = categoryTree->currentItem();
    return item && item->isSelected() ? item->text(0).trimmed() : QString();
}

void CategoryManager::selectCategory(QTreeWidgetItem* item) {
    if (!item) return;
    item->setSelected(true);
    const QString t = item->text(0).trimmed();
    const int index = categoryTree->nodeIndex(item);
    // A rename window opened for another category would act on what is no longer selected.
    if (rename_ && rename_->categoryIndex() != index) closeRenameWindow();
    // The name box shows the name read-only, which also ends a creation being typed.
    nameEdit->setText(t);
    nameEdit->setEnabled(false);
    showAssignCategory(t);
}

void CategoryManager::showAssignCategory(const QString& t) {
    // assign_ is the category that queueAssignment gives to the notes.
    assign_ = t;
    assignGroup->setTitle(tr("Assign records to %1").arg(t));
    categoryLabel->setText(t);
}

void CategoryManager::startCreation() {
    // Each call flips the create icon's box (on, then off), but the name box is enabled and
    // emptied every time.
    setBorder(createIcon, createIcon->frameShape() == QFrame::NoFrame);
    nameEdit->setEnabled(true);
    nameEdit->clear();
    nameEdit->setFocus();
}

// Called once a creation has been handled: the icon box is removed and the name box goes back to
// showing only.
void CategoryManager::endCreation() {
    setBorder(createIcon, false);
    nameEdit->clear();
    nameEdit->setEnabled(false);
}

void CategoryManager::deleteSelected() {
    // Starting a delete ends any creation look.
    setBorder(createIcon, false);
    const int index = selectedCategoryIndex();
    const QString name = selectedCategoryName();
    // The checks run in order: a missing category, then no selection, then the default entry,
    // which is refused by record 1 or by the name "All Records". Only a selection that passes all
    // three is emitted.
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

void CategoryManager::endDeletion() {
    // Clears the name box and the assign target, and leaves the frame title empty.
    nameEdit->clear();
    nameEdit->setEnabled(false);
    assign_.clear();
    assignGroup->setTitle(QString());
    categoryLabel->clear();
}

// ---- Notes and the queue --------------------------------------------------------------------

void CategoryManager::setNotes(const NoteRows& table) {
    // A new note table starts with an empty queue and no queued titles shown.
    clearQueue();
    model_->fill(table);
}

void CategoryManager::refreshNotes(const NoteRows& table) {
    model_->fill(table);
    // A queued note is known by its record number and title; after a deletion moved the
    // notes, or a new title, the record no longer names the note that was queued.
    QHash<qint16, QByteArray> titles;
    // Maps each record number in the new table to the title it now holds.
    for (const NoteRow& r : table.rows) titles.insert(r.Record, r.Title);
    const auto before = pending_.size();
    // Example: queued record 5 "Groceries" is dropped when record 5 now holds "Taxes" or no longer
    // exists.
    pending_.removeIf([&](const CategoryAssignment& a) {
        return !titles.contains(a.Record) || titles.value(a.Record) != a.Title;
    });
    // The shown list is rebuilt only when an entry was dropped.
    if (pending_.size() != before) rebuildQueuedList();
    // The selected note is forgotten in the same cases, so that queueing cannot use a record that
    // now holds another note.
    if (SelectedRecordNumber && titles.value(SelectedRecordNumber) != selectedRecordTitle_) {
        SelectedRecordNumber = 0;
        selectedRecordTitle_.clear();
    }
}

void CategoryManager::selectNote(const QModelIndex& index) {
    if (!index.isValid()) return;
    // The note is found through its "Index" entry, not through its position.
    const int i = model_->index(index.row(), ManagerListModel::Index).data().toInt();
    // An Index with no entry leaves the previous pick unchanged.
    if (const ManagerRow* r = model_->entry(i)) {
        SelectedRecordNumber = r->Record;
        selectedRecordTitle_ = r->Title;
    }
}

void CategoryManager::queueAssignment() {
    // The checks run in order: an assign target, a target other than "All Records", then a note
    // from record 2 on, where 0 means none was picked.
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
    // Queuing one note twice keeps both entries, and assignNoteCategories lets the later one win.
    // The category is stored as UTF-8 bytes.
    pending_ << CategoryAssignment{SelectedRecordNumber, selectedRecordTitle_, assign_.toUtf8()};
    queuedList->addItem(QString::fromUtf8(selectedRecordTitle_));
}

void CategoryManager::clearQueue() {
    pending_.clear();
    queuedList->clear();
}

// Shows pending_'s titles again, in queue order.
void CategoryManager::rebuildQueuedList() {
    queuedList->clear();
    for (const CategoryAssignment& a : pending_) queuedList->addItem(QString::fromUtf8(a.Title));
}

// Drops the assign target only; the queue stays.
void CategoryManager::endAssignment() {
    assign_.clear();
    categoryLabel->clear();
    assignGroup->setTitle(tr("Assign Record"));
}

// ---- Renaming and closing -------------------------------------------------------------------

void CategoryManager::openRenameWindow() {
    const int index = selectedCategoryIndex();
    const QString old = selectedCategoryName();
    if (selectedMissingCategory()) {
        emit refused(tr(NotInTheList).arg(old));
        return;
    }
    // Beyond deleteSelected's checks, a selected node with empty text is also refused.
    if (index <= 0 || old.isEmpty()) {
        emit refused(tr(PleaseSelectCategory));
        return;
    }
    if (index == 1 || old == QLatin1String(AllRecordsName)) {
        emit refused(tr(CannotDeleteDefault));
        return;
    }
    // Any earlier window is closed first, so at most one is open at a time.
    closeRenameWindow();
    auto* r = new CategoryRenameDialog(this);
    // The window deletes itself when closed; closeRenameWindow resets rename_ after closing it.
    r->setAttribute(Qt::WA_DeleteOnClose);
    r->setCategory(index, old);
    connect(r, &CategoryRenameDialog::okClicked, this,
            [this, r] { emit renameRequested(r->categoryIndex(), r->oldName(), r->newName()); });
    rename_ = r;
    r->show();
    emit renameWindowShown(r);
}

// Closes the tracked rename window if there is one and always resets rename_ to null.
void CategoryManager::closeRenameWindow() {
    if (rename_) rename_->close();
    rename_ = nullptr;
}

}  // namespace kavrix
