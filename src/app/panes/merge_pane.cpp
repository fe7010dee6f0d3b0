/*
 * Builds the merge pane's controls at fixed twip positions, converted to pixels at the primary
 * screen's DPI, and connects the buttons and the title list to the pane's signals. Clicks on the
 * "Add Note" label and picture go through an event filter. The string-list model holds the
 * source's titles: setTitles replaces them and disables adding until a caller enables it again.
 * placeControls later moves the list, band and buttons to pixel rectangles worked out elsewhere,
 * replacing the constructor's starting geometry.
 */
#include "merge_pane.h"

#include <QEvent>
#include <QIcon>
#include <QListView>
#include <QMouseEvent>
#include <QStringListModel>

#include "app/panes/layout_rules.h"
#include "app/panes/panes.h"

namespace kavrix {

namespace {
QFont sansSerif(double points) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(points);
    return f;
}

// Each value is converted on its own; at 96 DPI (15 twips per pixel), twips(1680, 600, 2295, 375)
// gives QRect(112, 40, 153, 25).
QRect twips(int x, int y, int w, int h) {
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h));
}
}  // namespace

MergePane::MergePane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F3"));
    setAutoFillBackground(true);

    headingBand = new QFrame(this);
    headingBand->setObjectName(QStringLiteral("Shape1"));
    headingBand->setFrameShape(QFrame::NoFrame);
    headingBand->setAutoFillBackground(true);
    QPalette band = headingBand->palette();
    band.setColor(QPalette::Window, QColor(255, 255, 128));
    headingBand->setPalette(band);
    headingBand->setGeometry(twips(0, 0, 5535, 495));

    headingLabel = new QLabel(tr("Add notes from another Kavrix file"), this);
    headingLabel->setObjectName(QStringLiteral("Label1"));
    headingLabel->setFont(sansSerif(12));
    headingLabel->setAttribute(Qt::WA_TranslucentBackground);
    headingLabel->move(twipsToPx(120), twipsToPx(100));
    headingLabel->adjustSize();

    openButton = new QPushButton(tr("Open Kavrix File"), this);
    openButton->setObjectName(QStringLiteral("Command3"));
    openButton->setFont(sansSerif(9.75));
    openButton->setToolTip(tr("Open source file"));
    openButton->setGeometry(twips(1680, 600, 2295, 375));

    addNoteIcon = new QLabel(this);
    addNoteIcon->setObjectName(QStringLiteral("Image1"));
    addNoteIcon->setGeometry(twips(120, 960, 480, 480));
    addNoteIcon->setToolTip(tr("Add selected note"));
    addNoteIcon->setCursor(Qt::PointingHandCursor);
    addNoteIcon->installEventFilter(this);

    addNoteLabel = new QLabel(tr("Add Note"), this);
    addNoteLabel->setObjectName(QStringLiteral("Label2"));
    addNoteLabel->setFont(sansSerif(9.75));
    addNoteLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    addNoteLabel->setToolTip(tr("Add selected note"));
    QPalette red = addNoteLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    addNoteLabel->setPalette(red);
    addNoteLabel->setGeometry(twips(165, 1080, 1400, 300));
    addNoteLabel->setCursor(Qt::PointingHandCursor);
    addNoteLabel->installEventFilter(this);

    titles_ = new QStringListModel(this);
    titleList = new SimpleCombo(this);
    titleList->setObjectName(QStringLiteral("Combo1"));
    titleList->setToolTip(tr("Click to select item"));
    titleList->list()->setModel(titles_);
    titleList->edit()->setReadOnly(true);
    titleList->setGeometry(twips(1680, 1080, 2295, 2325));

    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("Command2"));
    closeButton->setFont(sansSerif(9.75));
    closeButton->setToolTip(tr("Close source file"));
    closeButton->setGeometry(twips(1680, 3600, 2295, 375));

    // Adding starts off disabled, so neither a click on "Add Note" nor Enter in the list emits
    // addRequested until setAddEnabled(true) is called.
    setAddEnabled(false);
    connect(openButton, &QPushButton::clicked, this, &MergePane::openRequested);
    connect(closeButton, &QPushButton::clicked, this, &MergePane::closeRequested);
    // The read-only edit mirrors the current row, with the cursor at 0 so the start of a long
    // title shows. An invalid index, as after the selection is cleared, empties the edit and
    // reports no pick.
    connect(titleList->list()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) {
                titleList->edit()->setText(cur.isValid() ? cur.data().toString() : QString());
                titleList->edit()->setCursorPosition(0);
                if (cur.isValid()) emit titlePicked(cur.row());
            });
    // Enter (or a double click) on a title adds it while "Add Note" can be clicked.
    connect(titleList->list(), &QListView::activated, this, [this] {
        if (addEnabled()) emit addRequested();
    });
    // Clicking the entry that is already selected chooses it again (after an addition, say).
    connect(titleList->list(), &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) emit titlePicked(i.row());
    });
}

// The edit is cleared along with the model, so no title from the previous source stays on show.
void MergePane::setTitles(const QStringList& titles) {
    titles_->setStringList(titles);
    titleList->edit()->clear();
    setAddEnabled(false);
}

void MergePane::selectTitle(int pos) {
    titleList->setListIndex(pos);
}

int MergePane::selectedTitle() const {
    return titleList->listIndex();
}

QStringList MergePane::titles() const {
    return titles_->stringList();
}

void MergePane::setAddEnabled(bool enabled) {
    addNoteLabel->setEnabled(enabled);
    addNoteIcon->setEnabled(enabled);
}

void MergePane::focusOpenButton() {
    openButton->setFocus();
}

void MergePane::focusTitles() {
    titleList->list()->setFocus();
}

// The label's enabled state is the one flag that both the event filter and the list's activation
// check read; setAddEnabled keeps the icon in step with it.
bool MergePane::addEnabled() const {
    return addNoteLabel->isEnabled();
}

// The pixmap is rendered once, at the icon label's size at the time of the call; nothing here
// renders it again if the label is resized later.
void MergePane::setPicture(const QIcon& icon) {
    addNoteIcon->setPixmap(icon.pixmap(addNoteIcon->size()));
}

// Only these four controls move; the heading label and the "Add Note" label and icon keep their
// constructor positions.
void MergePane::placeControls(const QRect& list, const QRect& band, const QRect& open,
                              const QRect& close) {
    titleList->setGeometry(list);
    headingBand->setGeometry(band);
    openButton->setGeometry(open);
    closeButton->setGeometry(close);
}

// A left-button release on the label or the icon is consumed even while adding is disabled, so it
// never reaches those widgets. Every other event goes on to the base filter.
bool MergePane::eventFilter(QObject* o, QEvent* e) {
    if ((o == addNoteLabel || o == addNoteIcon) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (addEnabled()) emit addRequested();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace kavrix
