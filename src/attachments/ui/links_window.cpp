/*
 * Builds the "Attach links" tool window, placing every widget at fixed twip coordinates that are
 * converted to pixels and scaled up when the caption font needs more room. The window stores
 * nothing itself: each Attach button emits attachRequested with kind 1 (web) or 2 (e-mail) and the
 * blank-free text, and the owner does the writing and may call clearEntry afterwards. The two
 * boxes are watched through eventFilter, so focusing one trims and selects its text. Close and
 * Escape both hide the window and emit closed.
 */
#include "links_window.h"

#include <utility>

#include <QKeyEvent>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>

namespace kavrix {

namespace {
// Twips (1/1440 inch) to pixels at the widget's logical resolution, times `scale`.
int px(const QWidget* w, int twips, double scale) {
    // A zero or negative logical DPI falls back to 96, so the conversion always has a usable
    // resolution.
    const double dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96.0;
    // Adding 0.5 rounds to the nearest pixel; at 96 dpi and scale 1, 1335 twips give exactly 89
    // pixels.
    return int(twips * scale * dpi / 1440.0 + 0.5);
}

// The window is laid out in twips for the system font of its design; a larger font scales the
// whole window so that the captions fit beside their boxes.
double layoutScale(const QWidget* w) {
    // The caption is measured in the user's language, plus 8 pixels of margin.
    const int needed = w->fontMetrics().horizontalAdvance(QCoreApplication::translate(
                           "kavrix::LinksWindow", "Internet Hyperlink")) +
                       8;
    // 1335 twips is the label column's width; the scale never drops below 1, so the window only
    // grows. At 96 dpi the column is 89 pixels, and a caption needing 107 gives a scale of about
    // 1.2.
    return qMax(1.0, double(needed) / px(w, 1335, 1.0));
}
}  // namespace

LinksWindow::LinksWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Links"));
    setWindowTitle(tr("Attach links"));
    const double scale = layoutScale(this);
    // Binds this widget and the one scale, so every twip value below is converted alike.
    auto px = [this, scale](int twips) { return kavrix::px(this, twips, scale); };
    auto rectTwips = [px](int left, int top, int width, int height) {
        return QRect(px(left), px(top), px(width), px(height));
    };
    // At 96 dpi and scale 1 the fixed size is 429 by 222 pixels.
    setFixedSize(px(6435), px(3330));

    bannerFrame = new QFrame(this);
    bannerFrame->setObjectName(QStringLiteral("Picture1"));
    // 6525 twips is wider than the window, so the banner covers its whole width.
    bannerFrame->setGeometry(rectTwips(0, 0, 6525, 1230));
    bannerFrame->setAutoFillBackground(true);
    // The white banner in the theme's text-box colours, so a dark desktop keeps it readable.
    QPalette pal = bannerFrame->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
    bannerFrame->setPalette(pal);
    auto* banner = new QHBoxLayout(bannerFrame);
    banner->setContentsMargins(px(240), px(120), px(240), px(120));
    banner->setSpacing(px(200));
    bannerPicture_ = new QLabel(bannerFrame);
    bannerPicture_->setObjectName(QStringLiteral("Picture1Image"));
    // The picture stays 48 pixels at any scale, matching the pixmap size in setPictures.
    bannerPicture_->setFixedSize(48, 48);
    explanation = new QLabel(tr("Assign an unlimited number of internet links and e-mail "
                                "addresses to the current record."),
                             bannerFrame);
    explanation->setObjectName(QStringLiteral("Label1"));
    explanation->setWordWrap(true);
    banner->addWidget(bannerPicture_, 0, Qt::AlignVCenter);
    banner->addWidget(explanation, 1);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // Uses width() after setFixedSize, so the rule spans the window along the banner's lower edge.
    rule->setGeometry(0, px(1230), width(), 2);

    // Label, paste button, box and Attach button of a row share one top in twips, so a row stays
    // aligned at any scale.
    auto makeLabel = [this, rectTwips](const char* name, const char* text, int top) {
        // The texts passed in are marked with QT_TR_NOOP and translated here at run time.
        auto* l = new QLabel(tr(text), this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(rectTwips(480, top, 1335, 300));
        return l;
    };
    auto makePaste = [this, rectTwips](const char* name, const char* tip, int top) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tr(tip));
        b->setAutoRaise(true);
        b->setGeometry(rectTwips(120, top, 320, 320));
        return b;
    };
    auto makeBox = [this, rectTwips](const char* name, int top) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QLatin1String(name));
        t->setGeometry(rectTwips(1920, top, 3615, 295));
        // Focus-ins of both boxes reach eventFilter through this filter.
        t->installEventFilter(this);
        return t;
    };
    // Buttons take a finished rectangle, so each caller converts its own twips.
    auto makeButton = [this](const char* name, const char* text, const char* tip, QRect r) {
        auto* b = new QPushButton(tr(text), this);
        b->setObjectName(QLatin1String(name));
        if (tip) b->setToolTip(tr(tip));
        b->setGeometry(r);
        return b;
    };

    hyperlinkLabel = makeLabel("Hyp", QT_TR_NOOP("Internet Hyperlink"), 1680);
    pasteHyperlinkButton = makePaste("Command4", QT_TR_NOOP("Paste hyperlink"), 1680);
    hyperlinkEdit = makeBox("Text1", 1680);
    attachHyperlinkButton =
        makeButton("Command1", QT_TR_NOOP("Attach"), QT_TR_NOOP("Add hyperlink to list"),
                   rectTwips(5640, 1680, 735, 320));
    emailLabel = makeLabel("Label2", QT_TR_NOOP("E-mail"), 2280);
    pasteEmailButton = makePaste("Command5", QT_TR_NOOP("Paste e-mail address"), 2280);
    emailEdit = makeBox("Text2", 2280);
    attachEmailButton =
        makeButton("Command2", QT_TR_NOOP("Attach"), QT_TR_NOOP("Add e-mail to list"),
                   rectTwips(5640, 2280, 735, 320));
    closeButton = makeButton("Command3", QT_TR_NOOP("Close"), QT_TR_NOOP("Close Link module"),
                             rectTwips(4920, 2880, 1215, 375));
    // Names for screen readers: the boxes by their labels, the picture buttons by their tips.
    hyperlinkLabel->setBuddy(hyperlinkEdit);
    emailLabel->setBuddy(emailEdit);
    pasteHyperlinkButton->setAccessibleName(pasteHyperlinkButton->toolTip());
    pasteEmailButton->setAccessibleName(pasteEmailButton->toolTip());

    // The boxes are a little shorter than the buttons beside them: centre them on the buttons.
    for (QLineEdit* t : {hyperlinkEdit, emailEdit}) {
        // The taller of the set height and the size hint is kept and centred on the 320-twip
        // button height: at 96 dpi the button is 21 pixels, and a hint of 24 moves the box up by
        // (21 - 24) / 2 = -1 pixel.
        const int h = qMax(t->height(), t->sizeHint().height());
        t->setGeometry(t->x(), t->y() + (px(320) - h) / 2, t->width(), h);
    }
    // A button whose word is longer in the user's language takes the room from its box.
    for (auto [button, box] : {std::pair{attachHyperlinkButton, hyperlinkEdit},
                               std::pair{attachEmailButton, emailEdit}}) {
        // 180 twips of padding beyond the text, 12 pixels at 96 dpi and scale 1.
        const int need = button->fontMetrics().horizontalAdvance(button->text()) + px(180);
        const int more = need - button->width();
        if (more <= 0) continue;
        // The button grows to the left so its right edge stays put, and its box gives up the same
        // width, never going below zero.
        button->setGeometry(button->x() - more, button->y(), need, button->height());
        box->resize(qMax(0, box->width() - more), box->height());
    }

    // Kinds 1 and 2 are the web and e-mail kinds of the link list.
    connect(attachHyperlinkButton, &QPushButton::clicked, this,
            [this] { attach(1, hyperlinkEdit); });
    connect(attachEmailButton, &QPushButton::clicked, this, [this] { attach(2, emailEdit); });
    connect(pasteHyperlinkButton, &QToolButton::clicked, this, [this] { paste(hyperlinkEdit); });
    connect(pasteEmailButton, &QToolButton::clicked, this, [this] { paste(emailEdit); });
    connect(closeButton, &QPushButton::clicked, this, [this] {
        // Hiding keeps the window and its typed text for the next time it is shown; closed tells
        // the owner.
        hide();
        emit closed();
    });
}

// Fixed sample texts that fillSamples places in the two boxes.
QString LinksWindow::sampleWebAddress() {
    return QStringLiteral("https://www.example.com");
}
QString LinksWindow::sampleEmailAddress() {
    return QStringLiteral("name@example.com");
}

void LinksWindow::fillSamples() {
    hyperlinkEdit->setText(sampleWebAddress());
    emailEdit->setText(sampleEmailAddress());
}

// Centres on the owner's top-level window while it is visible, otherwise on the primary screen's
// available area; with neither, the window stays where it is.
void LinksWindow::centreOnOwner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void LinksWindow::setPictures(const QIcon& banner, const QIcon& pasteIcon) {
    // The banner is drawn at 48 by 48 to fit its fixed label; one paste icon serves both paste
    // buttons.
    bannerPicture_->setPixmap(banner.pixmap(48, 48));
    pasteHyperlinkButton->setIcon(pasteIcon);
    pasteEmailButton->setIcon(pasteIcon);
}

// Same kinds as attach: 1 clears the web box, 2 the e-mail box, any other number nothing.
void LinksWindow::clearEntry(int kind) {
    if (kind == 1)
        hyperlinkEdit->clear();
    else if (kind == 2)
        emailEdit->clear();
}

QString LinksWindow::removeBlanks(QLineEdit* box) {
    QString text = box->text();
    text.remove(QLatin1Char(' '));
    box->setText(text);
    return text;
}

void LinksWindow::attach(int kind, QLineEdit* box) {
    const QString text = removeBlanks(box);
    // A text that is empty once its blanks are gone emits nothing.
    if (!text.isEmpty()) emit attachRequested(kind, text);
}

void LinksWindow::paste(QLineEdit* box) {
    // Replaces the whole text rather than inserting at the cursor; a clipboard without text leaves
    // the box empty.
    box->setText(QGuiApplication::clipboard()->text());
}

bool LinksWindow::eventFilter(QObject* o, QEvent* e) {
    // On each focus-in the text loses its leading and trailing whitespace and is selected whole,
    // so typing replaces it.
    if (e->type() == QEvent::FocusIn && (o == hyperlinkEdit || o == emailEdit)) {
        auto* box = static_cast<QLineEdit*>(o);
        box->setText(box->text().trimmed());
        box->selectAll();
        // A mouse click places the cursor after the focus arrives; select again once it has.
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    // The event is always passed on, so the box still handles its focus as usual.
    return QWidget::eventFilter(o, e);
}

void LinksWindow::keyPressEvent(QKeyEvent* e) {
    // Escape goes through the Close button's click, so it hides the window and emits closed
    // exactly as the button does.
    if (e->key() == Qt::Key_Escape)
        closeButton->click();
    else
        QWidget::keyPressEvent(e);
}

}  // namespace kavrix
