/*
 * Builds the main window's three panes and their controls. F1 shows either the full note list
 * (Combo1) or the filtered list (List1) and turns a change of current entry into combo1Clicked or
 * list1Clicked; dragging its right or bottom border only emits borderDragged and leaves the
 * resizing to the pane's owner. Orvanes hosts the title, body, picture, trees and toolbars inside
 * Frame1 and places them in layoutEditor, which measures the frame in twips, passes the
 * measurements to editorLayout and converts the result back to pixels. Both note lists share one
 * row delegate that makes each row as wide as the viewport.
 */
#include "panes.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/layout_rules.h"
#include "icons.h"
#include "store/note_list_model.h"

namespace kavrix {

// Every row is as wide as the list and one line high, so a list of any length lays out at
// once (uniform sizes) and long titles are cut at the list's edge, not at the first row's.
class ListRowDelegate : public QStyledItemDelegate {
public:
    explicit ListRowDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Height is the style's hint or the font's line height plus 2, whichever is larger; width
        // follows the viewport, at least 1 so an unshown view still gives a valid size.
        const int h = QStyledItemDelegate::sizeHint(option, index).height();
        return QSize(qMax(1, view_->viewport()->width()), qMax(h, option.fontMetrics.height() + 2));
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The painted rect is widened to the whole viewport from x = 0, so highlight and text span
        // the row whatever rect the view passed.
        QStyleOptionViewItem o(option);
        o.rect.setLeft(0);
        o.rect.setWidth(view_->viewport()->width());
        QStyledItemDelegate::paint(painter, o, index);
    }

private:
    // Not owned: the delegate is the view's child and is deleted with it.
    QListView* view_;
};

void setUpNoteList(QListView* list) {
    // Read-only lists with one entry selected at a time.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);  // keeps big lists fast
    // No horizontal scrolling: rows are viewport-wide and long titles are cut instead.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Parented to the list, which owns it.
    list->setItemDelegate(new ListRowDelegate(list));
}

// ---- SimpleCombo ----------------------------------------------------------------------------

SimpleCombo::SimpleCombo(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    // Edit field directly above the list; the list takes all extra height.
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Combo1Edit"));
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("Combo1List"));
    setUpNoteList(list_);
    lay->addWidget(edit_);
    lay->addWidget(list_, 1);
}

int SimpleCombo::listIndex() const {
    const QModelIndex i = list_->currentIndex();
    // No current entry gives -1.
    return i.isValid() ? i.row() : -1;
}

// Without a model the list counts as empty.
int SimpleCombo::listCount() const { return list_->model() ? list_->model()->rowCount() : 0; }

void SimpleCombo::setListIndex(int index) {
    if (!list_->model()) return;
    // A negative index clears the current entry; F1's handler then empties the edit field without
    // emitting a click.
    if (index < 0) {
        list_->setCurrentIndex(QModelIndex());
        return;
    }
    list_->setCurrentIndex(list_->model()->index(index, 0));
}

// ---- F1 -------------------------------------------------------------------------------------

F1::F1(NoteListModel* full, FilterListModel* filtered, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F1"));
    // Mouse tracking lets mouseMoveEvent change the cursor over the border without a button held.
    setMouseTracking(true);
    Combo1 = new SimpleCombo(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->list()->setModel(full);
    List1 = new QListView(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setModel(filtered);
    setUpNoteList(List1);
    // The filtered list starts hidden; showFilteredList swaps it in.
    List1->hide();

    // The edit field mirrors the current entry's text, scrolled to its start; only a valid entry
    // counts as a click.
    connect(Combo1->list()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) {
                Combo1->edit()->setText(cur.isValid() ? cur.data().toString() : QString());
                Combo1->edit()->setCursorPosition(0);
                if (cur.isValid()) emit combo1Clicked();
            });
    // A cleared selection in the filtered list emits nothing.
    connect(List1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) {
                if (cur.isValid()) emit list1Clicked();
            });
}

void F1::showFullList() {
    List1->hide();
    Combo1->show();
}

void F1::showFilteredList() {
    Combo1->hide();
    List1->show();
}

int F1::list1Index() const {
    const QModelIndex i = List1->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void F1::setList1Index(int index) {
    // A negative index clears the current entry.
    List1->setCurrentIndex(index < 0 ? QModelIndex() : List1->model()->index(index, 0));
}

void F1::resizeEvent(QResizeEvent*) {
    // Room for the draggable border on the right and at the bottom.
    const QRect r = rect().adjusted(2, 2, -6, -6);
    // Both lists take the same inset rect, only one being visible at a time.
    Combo1->setGeometry(r);
    List1->setGeometry(r);
    // The rows take the new width.
    Combo1->list()->doItemsLayout();
    List1->doItemsLayout();
}

int F1::edgeAt(const QPoint& p) const {
    // A 6-pixel strip along the right and bottom edges: in a 200-pixel-wide pane x 194 to 199
    // counts as Right, and the corner gives Right | Bottom.
    int e = None;
    if (p.x() >= width() - 6) e |= Right;
    if (p.y() >= height() - 6) e |= Bottom;
    return e;
}

void F1::mousePressEvent(QMouseEvent* e) {
    // The grabbed edges, the pointer in screen coordinates and the pane size are kept for the
    // drag; presses away from the border go on to QWidget.
    dragging_ = edgeAt(e->pos());
    dragStart_ = e->globalPosition().toPoint();
    sizeAtStart_ = size();
    if (!dragging_) QWidget::mousePressEvent(e);
}

void F1::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) {
        // New size is the start size plus the pointer's travel, each side at least 60: width 200
        // moved by +30 gives 230, by -180 gives 60; an edge not grabbed keeps the present size.
        const QPoint d = e->globalPosition().toPoint() - dragStart_;
        const int w = (dragging_ & Right) ? qMax(60, sizeAtStart_.width() + d.x()) : width();
        const int h = (dragging_ & Bottom) ? qMax(60, sizeAtStart_.height() + d.y()) : height();
        // Only reported; the pane does not resize itself here.
        emit borderDragged(w, h);
        return;
    }
    const int edge = edgeAt(e->pos());
    // Without a drag, the cursor shows which border the pointer is over.
    setCursor(edge == (Right | Bottom) ? Qt::SizeFDiagCursor
              : edge == Right          ? Qt::SizeHorCursor
              : edge == Bottom         ? Qt::SizeVerCursor
                                       : Qt::ArrowCursor);
}

void F1::mouseReleaseEvent(QMouseEvent* e) {
    // Any release ends a drag.
    dragging_ = None;
    QWidget::mouseReleaseEvent(e);
}

// ---- Orvanes --------------------------------------------------------------------------------

Orvanes::Orvanes(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Orvanes"));
    // Frame1 holds every control and fills the pane (see resizeEvent), with its background filled.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QPlainTextEdit(Frame1);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setToolTip(QStringLiteral("Double-click on a word to copy"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The pixmap is scaled to whatever geometry layoutEditor gives the label.
    Image1->setScaledContents(true);
    Image1->hide();
    TreeView1 = new QTreeWidget(Frame1);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView2 = new QTreeWidget(Frame1);
    TreeView2->setObjectName(QStringLiteral("TreeView2"));
    for (QTreeWidget* t : {TreeView1, TreeView2}) {
        t->setHeaderHidden(true);
        t->setRootIsDecorated(false);
        t->hide();
    }
    Label1 = new QLabel(QStringLiteral("Files"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(QStringLiteral("Links"), Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    asxToolbar2 = new QToolBar(Frame1);
    asxToolbar2->setObjectName(QStringLiteral("asxToolbar2"));
    asxToolbar3 = new QToolBar(Frame1);
    asxToolbar3->setObjectName(QStringLiteral("asxToolbar3"));
    for (QToolBar* tb : {asxToolbar2, asxToolbar3}) {
        tb->setOrientation(Qt::Vertical);
        tb->setIconSize(QSize(16, 16));
    }
    Line3 = new QFrame(Frame1);
    Line3->setObjectName(QStringLiteral("Line3"));
    Line3->setFrameShape(QFrame::HLine);
    Line3->setFrameShadow(QFrame::Sunken);
    // Labels, toolbars and the line stay hidden until layoutEditor shows them for visible trees.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label3, asxToolbar2, asxToolbar3, Line3})
        w->hide();
    // Presses on the frame or the picture are watched so frameClicked can be emitted.
    Frame1->installEventFilter(this);
    Image1->installEventFilter(this);
}

void Orvanes::showNote(const QString& title, const QString& body) {
    // The title gets one trailing blank and its modified flag is cleared, so titleEdited starts
    // false; cursor 0 shows a long title from its start.
    Text1->setText(title + QLatin1Char(' '));
    Text1->setModified(false);
    Text1->setCursorPosition(0);
    Text2->setPlainText(body);
}

void Orvanes::clearNote() {
    Text1->clear();
    Text1->setModified(false);
    Text2->clear();
}

void Orvanes::layoutEditor() {
    // Sizes go to editorLayout in twips at the pane's logical horizontal DPI and come back as
    // pixels.
    const double dpi = logicalDpiX();
    EditorInput in;
    in.FW = pixelsToTwips(Frame1->width(), dpi);
    in.FH = pixelsToTwips(Frame1->height(), dpi);
    in.filesShown = !TreeView1->isHidden();
    in.linksShown = !TreeView2->isHidden();
    // A picture counts only when Image1 is visible and a picture has been set.
    in.pictureShown = !Image1->isHidden() && !picture_.isNull();
    in.pictureSize = picture_.size();
    in.bodyHasText = !Text2->toPlainText().isEmpty();
    in.filesToolbarWidth = pixelsToTwips(asxToolbar2->sizeHint().width(), dpi);
    const EditorLayout l = editorLayout(in);
    auto px = [dpi](const QRect& r) { return twipsToPixels(r, dpi); };
    Text1->setGeometry(px(l.Text1));
    Text2->setGeometry(px(l.Text2));
    Text2->setVisible(l.text2Visible);
    TreeView1->setGeometry(px(l.TreeView1));
    TreeView2->setGeometry(px(l.TreeView2));
    Label1->move(twipsToPixels(l.Label1, dpi));
    Label3->move(twipsToPixels(l.Label3, dpi));
    Label1->setVisible(in.filesShown);
    Label3->setVisible(in.linksShown);
    asxToolbar2->move(twipsToPixels(l.asxToolbar2, dpi));
    asxToolbar3->move(twipsToPixels(l.asxToolbar3, dpi));
    // Toolbars keep their own hinted size; the layout only places them.
    asxToolbar2->resize(asxToolbar2->sizeHint());
    asxToolbar3->resize(asxToolbar3->sizeHint());
    asxToolbar2->setVisible(in.filesShown);
    asxToolbar3->setVisible(in.linksShown);
    // Line3 is a 3-pixel-high sunken frame centred on the line's y, as wide as the line and never
    // negative.
    const QPoint p1 = twipsToPixels(l.Line3.p1(), dpi), p2 = twipsToPixels(l.Line3.p2(), dpi);
    Line3->setGeometry(p1.x(), p1.y() - 1, qMax(0, p2.x() - p1.x()), 3);
    Line3->setVisible(l.line3Visible);
    // Image1's geometry and visibility are touched only while a picture is shown.
    if (in.pictureShown) {
        Image1->setGeometry(px(l.Image1));
        Image1->setVisible(l.image1Visible);
    }
    // The ratio changes only when the layout measured one; otherwise the previous value stays.
    if (l.PictureAspectRatio) PictureAspectRatio = *l.PictureAspectRatio;
}

void Orvanes::showPicture(const QPixmap& picture) {
    picture_ = picture;
    Image1->setPixmap(picture);
    // A null pixmap hides the picture; either way the editor is laid out again.
    Image1->setVisible(!picture.isNull());
    layoutEditor();
}

void Orvanes::hidePicture() {
    Image1->hide();
    layoutEditor();
}

void Orvanes::resizeEvent(QResizeEvent*) {
    // Frame1 fills the pane before the controls inside it are placed.
    Frame1->setGeometry(rect());
    layoutEditor();
}

bool Orvanes::eventFilter(QObject* o, QEvent* e) {
    // The press is still passed on; frameClicked only reports it.
    if ((o == Frame1 || o == Image1) && e->type() == QEvent::MouseButtonPress) emit frameClicked();
    return QWidget::eventFilter(o, e);
}

}  // namespace kavrix
