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

QRect twips(int x, int y, int w, int h) {
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h));
}
}  // namespace

F3::F3(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F3"));
    setAutoFillBackground(true);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::NoFrame);
    Shape1->setAutoFillBackground(true);
    QPalette band = Shape1->palette();
    band.setColor(QPalette::Window, QColor(255, 255, 128));
    Shape1->setPalette(band);
    Shape1->setGeometry(twips(0, 0, 5535, 495));

    Label1 = new QLabel(tr("Add notes from another Kavrix file"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(sansSerif(12));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->move(twipsToPx(120), twipsToPx(100));
    Label1->adjustSize();

    Command3 = new QPushButton(tr("Open Kavrix File"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setFont(sansSerif(9.75));
    Command3->setToolTip(tr("Open source file"));
    Command3->setGeometry(twips(1680, 600, 2295, 375));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twips(120, 960, 480, 480));
    Image1->setToolTip(tr("Add selected note"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);

    Label2 = new QLabel(tr("Add Note"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(sansSerif(9.75));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setToolTip(tr("Add selected note"));
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(red);
    Label2->setGeometry(twips(165, 1080, 1400, 300));
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->installEventFilter(this);

    titles_ = new QStringListModel(this);
    Combo1 = new SimpleCombo(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(tr("Click to select item"));
    Combo1->list()->setModel(titles_);
    Combo1->edit()->setReadOnly(true);
    Combo1->setGeometry(twips(1680, 1080, 2295, 2325));

    Command2 = new QPushButton(tr("Close"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(sansSerif(9.75));
    Command2->setToolTip(tr("Close source file"));
    Command2->setGeometry(twips(1680, 3600, 2295, 375));

    setAddEnabled(false);
    connect(Command3, &QPushButton::clicked, this, &F3::openRequested);
    connect(Command2, &QPushButton::clicked, this, &F3::closeRequested);
    connect(Combo1->list()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) {
                Combo1->edit()->setText(cur.isValid() ? cur.data().toString() : QString());
                Combo1->edit()->setCursorPosition(0);
                if (cur.isValid()) emit titlePicked(cur.row());
            });
    // Enter (or a double click) on a title adds it while "Add Note" can be clicked.
    connect(Combo1->list(), &QListView::activated, this, [this] {
        if (addEnabled()) emit addRequested();
    });
    // Clicking the entry that is already selected chooses it again (after an addition, say).
    connect(Combo1->list(), &QListView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) emit titlePicked(i.row());
    });
}

void F3::setTitles(const QStringList& titles) {
    titles_->setStringList(titles);
    Combo1->edit()->clear();
    setAddEnabled(false);
}

void F3::selectTitle(int pos) {
    Combo1->setListIndex(pos);
}

int F3::selectedTitle() const {
    return Combo1->listIndex();
}

QStringList F3::titles() const {
    return titles_->stringList();
}

void F3::setAddEnabled(bool enabled) {
    Label2->setEnabled(enabled);
    Image1->setEnabled(enabled);
}

void F3::focusOpenButton() {
    Command3->setFocus();
}

void F3::focusTitles() {
    Combo1->list()->setFocus();
}

bool F3::addEnabled() const {
    return Label2->isEnabled();
}

void F3::setPicture(const QIcon& icon) {
    Image1->setPixmap(icon.pixmap(Image1->size()));
}

void F3::placeControls(const QRect& combo1, const QRect& shape1, const QRect& command3,
                       const QRect& command2) {
    Combo1->setGeometry(combo1);
    Shape1->setGeometry(shape1);
    Command3->setGeometry(command3);
    Command2->setGeometry(command2);
}

bool F3::eventFilter(QObject* o, QEvent* e) {
    if ((o == Label2 || o == Image1) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (addEnabled()) emit addRequested();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace kavrix
