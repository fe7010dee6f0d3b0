/*
 * Builds the note lists and the pane that holds them. A shared row delegate sizes and paints every
 * row, and SimpleCombo stacks a line edit, which echoes the current row, above a list.
 * NoteListPane holds the full list inside a SimpleCombo and a filtered list in the same place,
 * shown one at a time. A change of current row emits a pick signal unless the relevant quiet_ flag
 * is set around a programmatic selection, while clicks emit entryClicked either way. Dragging the
 * pane's right or bottom 6-pixel edge reports a wanted size through borderDragged instead of
 * resizing the pane.
 */
#include "panes.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/desktop/icons.h"
#include "app/panes/layout_rules.h"

namespace kavrix {
// Every row is as wide as the list and one line high, so a list of any length lays out at
// once (uniform sizes) and long titles are cut at the list's edge, not at the first row's.
class ListRowDelegate : public QStyledItemDelegate {
  public:
    explicit ListRowDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}
    // The height is the base hint or the font's line height plus 2, whichever is larger, and the
    // width is the viewport's, never below 1; with uniform sizes this one hint stands for every
    // row.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int h = QStyledItemDelegate::sizeHint(option, index).height();
        return QSize(qMax(1, view_->viewport()->width()), qMax(h, option.fontMetrics.height() + 2));
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        // The row is painted from the viewport's left edge across its full width, whatever rect
        // the view passed in.
        o.rect.setLeft(0);
        o.rect.setWidth(view_->viewport()->width());
        QStyledItemDelegate::paint(painter, o, index);
    }

  private:
    QListView* view_;
};

void setUpNoteList(QListView* list) {
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);  // keeps big lists fast
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The delegate is parented to the list, so it is deleted with it.
    list->setItemDelegate(new ListRowDelegate(list));
}

// ---- SimpleCombo ----------------------------------------------------------------------------

SimpleCombo::SimpleCombo(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Combo1Edit"));
    edit_->setAccessibleName(tr("Chosen note"));
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("Combo1List"));
    list_->setAccessibleName(tr("Notes"));
    setUpNoteList(list_);
    lay->addWidget(edit_);
    // Stretch 1 gives the list all spare height; the edit keeps its own.
    lay->addWidget(list_, 1);
}

int SimpleCombo::listIndex() const {
    const QModelIndex i = list_->currentIndex();
    // -1 when no row is current.
    return i.isValid() ? i.row() : -1;
}

int SimpleCombo::listCount() const {
    return list_->model() ? list_->model()->rowCount() : 0;
}

void SimpleCombo::setListIndex(int index) {
    if (!list_->model()) return;
    // A negative index clears the current row; with no model nothing happens.
    list_->setCurrentIndex(index < 0 ? QModelIndex() : list_->model()->index(index, 0));
}

void SimpleCombo::selectQuietly(int index) {
    // The currentChanged handler in NoteListPane reads quiet_, so picked is not emitted while the
    // edit text still follows the new row.
    quiet_ = true;
    setListIndex(index);
    quiet_ = false;
}

// ---- F1 -------------------------------------------------------------------------------------

NoteListPane::NoteListPane(QAbstractItemModel* full, QAbstractItemModel* filtered, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("F1"));
    setMouseTracking(true);
    fullList = new SimpleCombo(this);
    fullList->setObjectName(QStringLiteral("Combo1"));
    // The model is set before the connection below takes its selectionModel, because setModel
    // replaces the view's selection model.
    fullList->list()->setModel(full);
    filteredList = new QListView(this);
    filteredList->setObjectName(QStringLiteral("List1"));
    filteredList->setAccessibleName(tr("Notes found"));
    filteredList->setModel(filtered);
    setUpNoteList(filteredList);
    filteredList->hide();

    connect(fullList->list()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) {
                fullList->edit()->setText(cur.isValid() ? cur.data().toString() : QString());
                // Cursor at 0 so the start of a long title is what shows.
                fullList->edit()->setCursorPosition(0);
                if (cur.isValid() && !fullList->quiet_) emit fullList->picked(cur.row());
            });
    connect(fullList, &SimpleCombo::picked, this, &NoteListPane::fullListPicked);
    connect(filteredList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) {
                // This list uses the pane's own quiet_, not the combo's.
                if (cur.isValid() && !quiet_) emit filteredListPicked(cur.row());
            });
    for (QListView* list : {fullList->list(), filteredList})
        connect(list, &QListView::clicked, this, [this](const QModelIndex& i) {
            // clicked also fires on the row that is already current, where currentChanged does
            // not.
            if (i.isValid()) emit entryClicked(i.row());
        });
}

void NoteListPane::selectEntry(int pos) {
    // Selects in whichever list is shown without emitting its pick signal.
    if (filteredListShowing()) {
        quiet_ = true;
        setFilteredListIndex(pos);
        quiet_ = false;
    } else {
        fullList->selectQuietly(pos);
    }
}

void NoteListPane::setListFont(const QFont& f) {
    fullList->setFont(f);
    filteredList->setFont(f);
}

void NoteListPane::showFullList() {
    filteredList->hide();
    fullList->show();
}

void NoteListPane::showFilteredList() {
    fullList->hide();
    filteredList->show();
}

int NoteListPane::filteredListIndex() const {
    const QModelIndex i = filteredList->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void NoteListPane::setFilteredListIndex(int index) {
    // Unlike setListIndex this has no model check; it relies on the model set in the constructor.
    filteredList->setCurrentIndex(index < 0 ? QModelIndex()
                                            : filteredList->model()->index(index, 0));
}

void NoteListPane::focusShownList() {
    QListView* list = filteredListShowing() ? filteredList : fullList->list();
    list->setFocus(Qt::OtherFocusReason);
}

void NoteListPane::resizeEvent(QResizeEvent*) {
    // Room for the draggable border on the right and at the bottom.
    const QRect r = rect().adjusted(2, 2, -6, -6);
    // Both lists get the same rect because only one is shown at a time.
    fullList->setGeometry(r);
    filteredList->setGeometry(r);
    // The rows take the new width.
    fullList->list()->doItemsLayout();
    filteredList->doItemsLayout();
}

int NoteListPane::edgeAt(const QPoint& p) const {
    int e = None;
    // For a width of 200, x from 194 to 199 is Right; the bits combine, so the corner gives Right
    // | Bottom.
    if (p.x() >= width() - 6) e |= Right;
    if (p.y() >= height() - 6) e |= Bottom;
    return e;
}

void NoteListPane::mousePressEvent(QMouseEvent* e) {
    // dragging_ keeps the edge bits found at the press; 0 means an ordinary press, passed to the
    // base class.
    dragging_ = edgeAt(e->pos());
    // Global positions keep the delta steady while the pane is resized under the cursor.
    dragStart_ = e->globalPosition().toPoint();
    sizeAtStart_ = size();
    if (!dragging_) QWidget::mousePressEvent(e);
}

void NoteListPane::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) {
        const QPoint d = e->globalPosition().toPoint() - dragStart_;
        // The axis not dragged keeps the current size; from width 300, moving 260 left gives 40,
        // raised to 60.
        const int w = (dragging_ & Right) ? qMax(60, sizeAtStart_.width() + d.x()) : width();
        const int h = (dragging_ & Bottom) ? qMax(60, sizeAtStart_.height() + d.y()) : height();
        emit borderDragged(w, h);
        return;
    }
    const int edge = edgeAt(e->pos());
    // The hover cursor shows which edge a press would drag; it is set only while no drag is under
    // way.
    setCursor(edge == (Right | Bottom) ? Qt::SizeFDiagCursor
              : edge == Right          ? Qt::SizeHorCursor
              : edge == Bottom         ? Qt::SizeVerCursor
                                       : Qt::ArrowCursor);
}

void NoteListPane::mouseReleaseEvent(QMouseEvent* e) {
    // Any release ends a drag.
    dragging_ = None;
    QWidget::mouseReleaseEvent(e);
}

}  // namespace kavrix
